#include "Listbox.h"

#include "ToolTip.h"
#include "framework/runtime/MainThread.h"

#include <QAbstractListModel>
#include <QListView>
#include <QPainter>

#include <vector>

namespace fw {

// The rows of a list box with the cells that each row was given; the first cell shows. A row
// costs its cells' bytes and nothing more until it shows.
class ListboxRows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(rows_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        const QString shown = QString::fromStdString(rows_[size_t(index.row())].front());
        switch (role) {
        case Qt::DisplayRole:
            return shown;
        // A name too long for the row is read whole here.
        case Qt::ToolTipRole:
            return wrappingToolTip(shown);
        default:
            return {};
        }
    }

    void append(std::span<const std::string> cells) {
        int row = int(rows_.size());
        beginInsertRows({}, row, row);
        if (cells.empty())
            rows_.emplace_back(1);
        else
            rows_.emplace_back(cells.begin(), cells.end());
        endInsertRows();
    }

    void clear() {
        beginResetModel();
        rows_.clear();
        endResetModel();
    }

    std::string cell(int32_t row, int32_t column) const {
        if (row < 0 || size_t(row) >= rows_.size() || column < 0)
            return {};
        const std::vector<std::string>& cells = rows_[size_t(row)];
        return size_t(column) < cells.size() ? cells[size_t(column)] : std::string();
    }

private:
    std::vector<std::vector<std::string>> rows_;
};

// The list's view. Its current row shows where the focus is; with no row, the view outlines its
// whole inside in the highlight colour while it has the focus, so the focus is never hidden.
class ListboxView : public QListView {
public:
    using QListView::QListView;

protected:
    void paintEvent(QPaintEvent* event) override {
        QListView::paintEvent(event);
        if (!hasFocus() || model()->rowCount() > 0)
            return;
        QPen mark(palette().color(QPalette::Highlight), focusMarkWidth);
        mark.setJoinStyle(Qt::MiterJoin);
        QPainter painter(viewport());
        painter.setPen(mark);
        painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
    }

private:
    static constexpr int focusMarkWidth = 2;
};

const ClassTable& Listbox::lookup() {
    static const ClassTable& table = []() -> const ClassTable& {
        ClassBuilder builder("Listbox", &RectControl::lookup());
        builder.event("Change");
        // Change nothing here: the list's view is framed, one column without heading, hierarchy,
        // grid lines, dragging or resizable columns, with rows of the font's height, one
        // selectable at a time or none, a vertical scroll bar where the rows need one and never
        // a horizontal one; these are the values that the records give.
        for (const char* name :
             {"Border", "HasHeading", "UseFocusRing", "ScrollBarHorizontal", "ScrollBarVertical",
              "Hierarchical", "EnableDrag", "EnableDragReorder", "RequiresSelection",
              "ColumnsResizable", "AutoHideScrollbars"})
            builder.property(storedProperty(name, ValueType::Boolean));
        for (const char* name :
             {"ColumnCount", "HeadingIndex", "GridLinesHorizontal", "GridLinesVertical",
              "DefaultRowHeight", "_ScrollWidth", "SelectionType"})
            builder.property(storedProperty(name, ValueType::Int32));
        // Change nothing here: the records give no column widths and no initial rows.
        for (const char* name : {"ColumnWidths", "InitialValue"})
            builder.property(storedProperty(name, ValueType::String));
        return builder.build();
    }();
    return table;
}

QWidget* Listbox::createWidget(QWidget* parent) {
    auto* list = new ListboxView(parent);
    rows_ = new ListboxRows(list);
    list->setModel(rows_);
    list->setUniformItemSizes(true);
    // A new row makes the view lay out all its rows again. In batches, the rows that show are
    // laid out at once and the rest in later turns of the event loop; laid out whole, a walk
    // that adds a row at every step would lay out every row again at each paint.
    list->setLayoutMode(QListView::Batched);
    list->setBatchSize(256);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, list,
                     [this] { raiseBoundEvent("Change"); });
    return list;
}

void Listbox::AddRow(std::span<const std::string> cells) {
    uiTrap();
    rows_->append(cells);
}

void Listbox::DeleteAllRows() {
    uiTrap();
    rows_->clear();
}

int32_t Listbox::ListCount() const {
    uiTrap();
    return int32_t(rows_->rowCount());
}

std::string Listbox::cell(int32_t row, int32_t column) const {
    return rows_->cell(row, column);
}

} // namespace fw

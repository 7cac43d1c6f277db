#include "Listbox.h"

#include "Accessibility.h"
#include "ToolTip.h"
#include "framework/runtime/MainThread.h"

#include <QAbstractListModel>
#include <QListView>
#include <QPainter>

#include <utility>
#include <vector>

namespace fw {

// The rows of a list box with the cells that each row was given; the first cell shows. A row
// costs its cells' bytes and nothing more until it shows. The view learns of new rows when it
// asks for them (ListboxView); the list's count and cells are current at once.
class ListboxRows : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : shownRows_;
    }

    // As the base class's, without its calls of rowCount and columnCount: the view asks for
    // every row's index each time it lays out its rows.
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        if (parent.isValid() || column != 0 || row < 0 || row >= shownRows_)
            return {};
        return createIndex(row, 0);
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
        if (cells.empty())
            rows_.emplace_back(1);
        else
            rows_.emplace_back(cells.begin(), cells.end());
    }

    void showNewRows() {
        const int added = int(rows_.size());
        if (added == shownRows_)
            return;
        beginInsertRows({}, shownRows_, added - 1);
        shownRows_ = added;
        endInsertRows();
    }

    void clear() {
        beginResetModel();
        rows_.clear();
        shownRows_ = 0;
        endResetModel();
    }

    int32_t count() const { return int32_t(rows_.size()); }

    std::string cell(int32_t row, int32_t column) const {
        if (row < 0 || size_t(row) >= rows_.size() || column < 0)
            return {};
        const std::vector<std::string>& cells = rows_[size_t(row)];
        return size_t(column) < cells.size() ? cells[size_t(column)] : std::string();
    }

private:
    std::vector<std::vector<std::string>> rows_;
    // The first rows, of which the view was told.
    int shownRows_ = 0;
};

// The list's view. It is told of the rows added since it was told last at its next paint or at
// the event loop's next turn, whichever comes first: a walk that adds a row at every step and
// gives the event loop one turn per display frame tells the view (and through it the
// accessibility layer) once per frame, not once per row. Its current row shows where the focus
// is; with no row, the view outlines its whole inside in the highlight colour while it has the
// focus, so the focus is never hidden.
class ListboxView : public QListView {
public:
    using QListView::QListView;

    void rowAdded() {
        // The rows lie in the viewport, which a repaint of the list alone leaves as it was.
        if (!std::exchange(paintAsked_, true))
            viewport()->update();
        reportAtNextTurn(this, showAsked_, [this] { showNewRows(); });
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        paintAsked_ = false;
        showNewRows();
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
    // A new row makes a list view forget where its rows lie until it lays them out again,
    // which it would do only after its next paint.
    void showNewRows() {
        static_cast<ListboxRows*>(model())->showNewRows();
        executeDelayedItemsLayout();
    }

    static constexpr int focusMarkWidth = 2;
    bool paintAsked_ = false;
    bool showAsked_ = false;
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
    // The rows are laid out whole, at most once per frame during a walk (ListboxView). Laid out
    // in batches, a paint that came while the later batches waited would find no row laid out.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, list,
                     [this] { raiseBoundEvent("Change"); });
    return list;
}

void Listbox::AddRow(std::span<const std::string> cells) {
    uiTrap();
    rows_->append(cells);
    static_cast<ListboxView*>(widget())->rowAdded();
}

void Listbox::DeleteAllRows() {
    uiTrap();
    rows_->clear();
}

int32_t Listbox::ListCount() const {
    uiTrap();
    return rows_->count();
}

std::string Listbox::cell(int32_t row, int32_t column) const {
    return rows_->cell(row, column);
}

} // namespace fw

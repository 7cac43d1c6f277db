#include "Listbox.h"

#include "framework/runtime/MainThread.h"

#include <QListWidget>

namespace fw {

namespace {
// Cells after the first are kept with the row's item, under this role.
constexpr int furtherCellsRole = Qt::UserRole;
} // namespace

const ClassTable& Listbox::lookup() {
    static const ClassTable& table = []() -> const ClassTable& {
        ClassBuilder builder("Listbox", &RectControl::lookup());
        builder.event("Change");
        for (const char* name :
             {"Border", "HasHeading", "UseFocusRing", "ScrollBarHorizontal", "ScrollBarVertical",
              "Hierarchical", "EnableDrag", "EnableDragReorder", "RequiresSelection",
              "ColumnsResizable", "AutoHideScrollbars"})
            builder.property(storedProperty(name, ValueType::Boolean));
        for (const char* name :
             {"ColumnCount", "HeadingIndex", "GridLinesHorizontal", "GridLinesVertical",
              "DefaultRowHeight", "_ScrollWidth", "SelectionType"})
            builder.property(storedProperty(name, ValueType::Int32));
        for (const char* name : {"ColumnWidths", "InitialValue"})
            builder.property(storedProperty(name, ValueType::String));
        return builder.build();
    }();
    return table;
}

QWidget* Listbox::createWidget(QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setUniformItemSizes(true);
    // A new row makes the view lay out all its rows again. In batches, the rows that show are
    // laid out at once and the rest in later turns of the event loop; laid out whole, a walk
    // that adds a row at every step would lay out every row again at each paint.
    list->setLayoutMode(QListView::Batched);
    list->setBatchSize(256);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(list, &QListWidget::currentRowChanged, list, [this] { raiseEvent("Change"); });
    return list;
}

QListWidget* Listbox::list() const {
    return static_cast<QListWidget*>(widget());
}

void Listbox::AddRow(std::span<const std::string> cells) {
    uiTrap();
    auto* item = new QListWidgetItem(cells.empty() ? QString() : QString::fromStdString(cells[0]));
    if (cells.size() > 1) {
        QStringList further;
        for (const std::string& cell : cells.subspan(1))
            further << QString::fromStdString(cell);
        item->setData(furtherCellsRole, further);
    }
    list()->addItem(item);
}

void Listbox::DeleteAllRows() {
    uiTrap();
    list()->clear();
}

int32_t Listbox::ListCount() const {
    uiTrap();
    return int32_t(list()->count());
}

std::string Listbox::cell(int32_t row, int32_t column) const {
    QListWidgetItem* item = list()->item(row);
    if (!item)
        return {};
    if (column == 0)
        return item->text().toStdString();
    QStringList further = item->data(furtherCellsRole).toStringList();
    return column - 1 < further.size() ? further[column - 1].toStdString() : std::string();
}

} // namespace fw

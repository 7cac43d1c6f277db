#pragma once

#include "Control.h"

#include <span>

#include <QPointer>

namespace fw {

class ListboxRows;

// A list of rows; each row has one or more cells, the first of which is shown.
class Listbox : public RectControl {
    FW_OBJECT
public:
    // Adds one row after the others: its first cell is the first text, and so on; an empty
    // list adds one empty row.
    void AddRow(std::span<const std::string> cells);
    void DeleteAllRows();
    int32_t ListCount() const;
    std::string cell(int32_t row, int32_t column) const;

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    // Belongs to the list's widget.
    QPointer<ListboxRows> rows_;
};

} // namespace fw

/*
 * Keeps the list's rows and the stored name bytes in step. Each change edits both together, so row
 * i and names_[i] stay the same entry.
 */
#include "ListedEntries.h"

#include <span>
#include <utility>

namespace quorvelle {

void ListedEntries::start(std::string fileType, fw::Listbox& list) {
    // clear resets fileType_ as well, so the new type must be stored after it.
    clear(list);
    fileType_ = std::move(fileType);
}

void ListedEntries::add(const fw::FolderItem& entry, fw::Listbox& list) {
    const std::string row(entry.Name());
    names_.push_back(entry.nameBytes());
    list.AddRow(std::span(&row, 1));
}

void ListedEntries::keepOnly(const std::vector<size_t>& kept, fw::Listbox& list) {
    std::vector<std::string> rows;
    NameList names;
    for (size_t index : kept) {
        rows.push_back(list.cell(int32_t(index), 0));
        names.push_back(names_[index]);
    }
    // The kept rows are copied out before the list is emptied. Each kept index must be below
    // size().
    list.DeleteAllRows();
    for (const std::string& row : rows)
        list.AddRow(std::span(&row, 1));
    names_ = std::move(names);
}

void ListedEntries::clear(fw::Listbox& list) {
    *this = {};
    list.DeleteAllRows();
}

} // namespace quorvelle

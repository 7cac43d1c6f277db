#pragma once

#include "NameList.h"

#include "framework/files/FolderItem.h"
#include "framework/ui/Listbox.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quorvelle {

// The entries that the list shows, the one owner of them and of the list's rows: each entry's
// name bytes, in the list's order (the order of the folder's walk), and the file type that the
// listing matched them with. Batch Append changes these entries and no other. The list is
// passed in to every change, as the window's controls are reached by name, never kept.
class ListedEntries {
public:
    // A new listing matched with the file type: nothing listed yet, the list emptied.
    void start(std::string fileType, fw::Listbox& list);
    // Lists the entry: its name's bytes are kept, its name is shown as a row.
    void add(const fw::FolderItem& entry, fw::Listbox& list);
    // Keeps only the entries at the given indices, in order, and their rows.
    void keepOnly(const std::vector<size_t>& kept, fw::Listbox& list);
    // Forgets every entry and empties the list.
    void clear(fw::Listbox& list);

    const std::string& fileType() const { return fileType_; }
    const NameList& names() const { return names_; }
    size_t size() const { return names_.size(); }

private:
    std::string fileType_;
    NameList names_;
};

} // namespace quorvelle

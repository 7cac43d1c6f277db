#pragma once

#include "NameList.h"

#include "framework/files/FolderItem.h"
#include "framework/runtime/Ref.h"

#include <string>

// The program's module: the folder chosen in the latest folder dialog, or nil, and what its
// listing found.
namespace Module1 {

extern fw::Ref<fw::FolderItem> folderselected;

// What the list shows: the entries of the selected folder that its listing found, by their
// names' bytes in the list's order (the order of the folder's walk), and the file type that the
// listing matched them with. Batch Append changes these entries and no other.
struct ListedEntries {
    std::string fileType;
    quorvelle::NameList names;
};
extern ListedEntries listed;

// Releases the selected folder at shut-down.
void exitFolderSelected();

} // namespace Module1

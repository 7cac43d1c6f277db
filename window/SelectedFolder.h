#pragma once

#include "ListedEntries.h"

#include "framework/files/FolderItem.h"
#include "framework/runtime/Ref.h"

// The program's module: the folder chosen in the latest folder dialog, or nil, and what its
// listing found.
namespace Module1 {

// Released at shut-down with folderselected.exit().
extern fw::ModuleVariable<fw::FolderItem> folderselected;

// The entries of the selected folder that its listing found, which the list shows.
extern quorvelle::ListedEntries listed;

} // namespace Module1

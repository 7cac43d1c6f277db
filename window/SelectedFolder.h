#pragma once

#include "framework/files/FolderItem.h"
#include "framework/runtime/Ref.h"

// The program's module: the folder chosen in the latest folder dialog, or nil.
namespace Module1 {

extern fw::Ref<fw::FolderItem> folderselected;

// Releases the selected folder at shut-down.
void exitFolderSelected();

} // namespace Module1

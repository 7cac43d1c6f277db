/*
 * Defines the module's shared state that SelectedFolder.h declares.
 */
#include "SelectedFolder.h"

namespace Module1 {

fw::ModuleVariable<fw::FolderItem> folderselected("Module1.folderselected");
quorvelle::ListedEntries listed;

} // namespace Module1

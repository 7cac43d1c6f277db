#include "SelectedFolder.h"

namespace Module1 {

fw::Ref<fw::FolderItem> folderselected;
quorvelle::ListedEntries listed;

void exitFolderSelected() {
    fw::releaseModuleObject(folderselected, "Module1.folderselected");
}

} // namespace Module1

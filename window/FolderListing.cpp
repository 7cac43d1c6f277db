#include "MatchingRule.h"
#include "SelectedFolder.h"
#include "Window1.h"
#include "framework/runtime/Text.h"
#include "framework/ui/DialogHost.h"
#include "framework/ui/Runtime.h"

namespace quorvelle {

// "Select Folder": choose a folder, then list its entries that end in the file type, moving the
// bar and the item label at each match; a missing entry stops the walk with "File not Found".
void Window1::PushButtonSelFolder_Action(fw::Ref<fw::PushButton>) {
    try {
        const std::string fileType = EditFieldfileType()->Text();
        Module1::folderselected = fw::SelectFolder();
        if (!Module1::folderselected)
            return;
        StaticTextFolderName()->setText(std::string(Module1::folderselected->Name()));
        ListBox1()->DeleteAllRows();
        ProgressBar1()->setValue(0);
        const int32_t count = Module1::folderselected->Count();
        ProgressBar1()->setMaximum(count);
        for (int32_t i = 1; i <= count; ++i) {
            if (matchesFileType(Module1::folderselected->Item(i)->Name(), fileType)) {
                const std::string name(Module1::folderselected->Item(i)->Name());
                ListBox1()->AddRow(std::span(&name, 1));
                ListBox1()->Refresh(true);
                ProgressBar1()->setValue(i);
                ProgressBar1()->Refresh(true);
                StaticTextItems()->setText(fw::Str(i) + " items");
                StaticTextItems()->Refresh(true);
            }
            fw::RuntimeBackgroundTask();
        }
        StaticTextItems()->setText(fw::Str(ListBox1()->ListCount()) + " items");
        PushButtonBatch()->setEnabled(true);
        ProgressBar1()->setValue(0);
    } catch (const fw::NilObjectException&) {
        fw::MsgBox("File not Found");
    }
}

} // namespace quorvelle

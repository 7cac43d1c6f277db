#include "MatchingRule.h"
#include "SelectedFolder.h"
#include "Window1.h"
#include "framework/files/TextOutputStream.h"
#include "framework/runtime/Text.h"
#include "framework/ui/DialogHost.h"
#include "framework/ui/Runtime.h"

namespace quorvelle {

// "Batch Append": after a Yes, append the text of the "Append" page once to the end of every
// entry of the folder that ends in the file type, then return the window to its empty state.
// A failure stops the walk and reaches the unhandled-exception handling, with the files before
// it appended and the window as the walk left it.
void Window1::PushButtonBatch_Action(fw::Ref<fw::PushButton>) {
    // Only reachable after a cancelled folder dialog left the earlier listing on show.
    if (!Module1::folderselected) {
        fw::MsgBox("No folder selected");
        return;
    }
    const int32_t count = Module1::folderselected->Count();
    const int32_t answer =
        fw::MsgBox(fw::Str(ListBox1()->ListCount()) + " files will be edited. Are you sure?",
                   fw::MsgBoxCode::YesNo + fw::MsgBoxCode::CautionIcon, "");
    ProgressBar1()->setMaximum(count);
    const std::string fileType = EditFieldfileType()->Text();
    if (answer != fw::MsgBoxCode::Yes || count <= 0)
        return;

    for (int32_t i = 1; i <= count; ++i) {
        if (matchesFileType(Module1::folderselected->Item(i)->Name(), fileType)) {
            fw::Ref<fw::TextOutputStream> stream =
                fw::TextOutputStream::Append(Module1::folderselected->Item(i));
            stream->Write(EditFieldTextAppend()->Text());
            stream->Close();
            ProgressBar1()->setValue(i);
            ProgressBar1()->Refresh(true);
        }
        fw::RuntimeBackgroundTask();
    }

    ProgressBar1()->setValue(0);
    PushButtonBatch()->setEnabled(false);
    PushButtonBatchSR()->setEnabled(false);
    ListBox1()->DeleteAllRows();
    StaticTextFolderName()->setText("No folder selected");
    StaticTextItems()->setText("0 items");
    Module1::folderselected = nullptr;
    fw::MsgBox("Process completed!");
}

} // namespace quorvelle

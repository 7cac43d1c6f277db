#include "BatchMessages.h"
#include "MatchingRule.h"
#include "SelectedFolder.h"
#include "Window1.h"
#include "framework/runtime/Text.h"
#include "framework/ui/DialogHost.h"
#include "framework/ui/Runtime.h"

namespace quorvelle {

// "Select Folder": choose a folder, then list its entries that end in the file type, moving the
// bar and the item label at each match. Cancel changes nothing: the folder listed before stays
// listed. From the choice until the listing completes, Batch Append is disabled, so that a
// listing that fails leaves nothing to append to: a missing entry stops the walk with "File not
// Found", a folder that cannot be read says so.
void Window1::PushButtonSelFolder_Action(fw::Ref<fw::PushButton>) {
    const std::string fileType = EditFieldfileType()->Text();
    fw::Ref<fw::FolderItem> chosen = fw::SelectFolder();
    if (!chosen)
        return;
    Module1::folderselected = chosen;
    PushButtonBatch()->setEnabled(false);
    fw::FolderWalk walk(chosen);
    try {
        // A long name ends in "…"; the tooltip shows the whole path.
        StaticTextFolderName()->setElided(true);
        StaticTextFolderName()->setText(std::string(chosen->Name()));
        StaticTextFolderName()->setHelpTag(chosen->displayPath());
        Module1::listed.start(fileType, *ListBox1());
        StaticTextItems()->setText("0 items");
        ProgressBar1()->setValue(0);
        const int32_t count = chosen->Count();
        ProgressBar1()->setMaximum(count);
        // Looked up once: the walk updates them at every match.
        const fw::Ref<fw::Listbox> list = ListBox1();
        const fw::Ref<fw::ProgressBar> bar = ProgressBar1();
        const fw::Ref<fw::Label> items = StaticTextItems();
        for (int32_t i = 1; i <= count; ++i) {
            if (matchesFileType(chosen->Item(i)->Name(), fileType)) {
                Module1::listed.add(*chosen->Item(i), *list);
                list->Refresh(true);
                bar->setValue(i);
                bar->Refresh(true);
                items->setText(fw::Str(i) + " items");
                items->Refresh(true);
            }
            fw::RuntimeBackgroundTask();
        }
        StaticTextItems()->setText(fw::Str(ListBox1()->ListCount()) + " items");
        PushButtonBatch()->setEnabled(true);
        ProgressBar1()->setValue(0);
    } catch (const fw::NilObjectException&) {
        fw::MsgBox("File not Found");
    } catch (const fw::IOException& failure) {
        fw::MsgBox(messages::folderUnreadable(chosen->Name(), failure.errorNumber()));
    }
}

} // namespace quorvelle

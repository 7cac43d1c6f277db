#include "BatchMessages.h"
#include "BatchPlan.h"
#include "MatchingRule.h"
#include "SelectedFolder.h"
#include "Window1.h"
#include "framework/files/TextOutputStream.h"
#include "framework/runtime/Text.h"
#include "framework/ui/DialogHost.h"
#include "framework/ui/Runtime.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace quorvelle {

namespace {

// Where a batch stopped: the listed entry that could not be written, and why.
struct Stop {
    size_t listedIndex = 0;
    int errorNumber = 0;
};

// The message, and below it the note when there is one.
std::string withNote(std::string message, const std::string& note) {
    return note.empty() ? message : message + "\n" + note;
}

// Keeps in the list, and among the listed entries, only those at the given indices (in order).
void keepListed(fw::Listbox& list, const std::vector<size_t>& kept) {
    std::vector<std::string> rows;
    NameList names;
    for (size_t index : kept) {
        rows.push_back(list.cell(int32_t(index), 0));
        names.push_back(Module1::listed.names[index]);
    }
    list.DeleteAllRows();
    for (const std::string& row : rows)
        list.AddRow(std::span(&row, 1));
    Module1::listed.names = std::move(names);
}

} // namespace

// "Batch Append": after a Yes, append the text of the "Append" page once to the end of every
// listed entry that is still in the folder, each file once however many names it has there,
// then return the window to its empty state. An entry that cannot be written stops the batch:
// the list then keeps only the entries that did not get the text, so that Batch Append, once
// the cause is mended, appends to exactly those.
void Window1::PushButtonBatch_Action(fw::Ref<fw::PushButton>) {
    if (!Module1::folderselected) {
        fw::MsgBox("No folder selected");
        return;
    }
    if (!sameFileType(EditFieldfileType()->Text(), Module1::listed.fileType)) {
        fw::MsgBox(messages::fileTypeChanged());
        return;
    }
    const fw::Ref<fw::FolderItem> folder = Module1::folderselected;
    fw::FolderWalk walk(folder);
    int32_t count = 0;
    try {
        count = folder->Count();
    } catch (const fw::IOException& failure) {
        fw::MsgBox(messages::folderUnreadable(folder->Name(), failure.errorNumber()));
        return;
    }
    const BatchPlan plan(*folder, count, Module1::listed.names);
    const int32_t answer =
        fw::MsgBox(fw::Str(int32_t(plan.fileCount())) + " files will be edited. Are you sure?",
                   fw::MsgBoxCode::YesNo + fw::MsgBoxCode::CautionIcon, "");
    ProgressBar1()->setMaximum(count);
    // A folder emptied since the listing still has listed entries to account for.
    if (answer != fw::MsgBoxCode::Yes || (count <= 0 && plan.gone().empty()))
        return;

    // Looked up once: the walk uses them at every file.
    const std::string text = EditFieldTextAppend()->Text();
    const fw::Ref<fw::ProgressBar> bar = ProgressBar1();
    std::vector<size_t> gone = plan.gone();
    // The files that got the text, as each told when it was opened: a later name of one of them
    // is passed over.
    std::unordered_set<fw::FileIdentity> appendedFiles;
    appendedFiles.reserve(plan.fileCount());
    const auto hasTheText = [&](const BatchPlan::Target& listed) {
        return listed.file && appendedFiles.contains(*listed.file);
    };
    std::optional<Stop> stop;
    auto target = plan.targets().begin();
    for (int32_t i = 1; i <= count && !stop; ++i) {
        if (target != plan.targets().end() && target->position == i) {
            const BatchPlan::Target& listed = *target++;
            if (!hasTheText(listed)) {
                try {
                    fw::Ref<fw::TextOutputStream> stream =
                        fw::TextOutputStream::Append(listed.entry);
                    if (!appendedFiles.contains(stream->identity())) {
                        stream->Write(text);
                        stream->Close();
                        appendedFiles.insert(stream->identity());
                    }
                } catch (const fw::IOException& failure) {
                    // An entry removed since the plan was made.
                    if (failure.errorNumber() == ENOENT && !listed.entry->Exists())
                        gone.push_back(listed.listedIndex);
                    else
                        stop = Stop{listed.listedIndex, failure.errorNumber()};
                }
            }
            if (!stop) {
                bar->setValue(i);
                bar->Refresh(true);
            }
        }
        fw::RuntimeBackgroundTask();
    }

    std::sort(gone.begin(), gone.end());
    std::vector<std::string> goneNames;
    for (size_t index : gone)
        goneNames.push_back(ListBox1()->cell(int32_t(index), 0));
    const std::string goneNote = messages::goneEntries(goneNames);

    if (stop) {
        // The entry that stopped the batch and those after it, but for the ones known to be
        // gone and the names of files that got the text under an earlier name.
        std::set<size_t> passedOver(gone.begin(), gone.end());
        for (const BatchPlan::Target& listed : plan.targets())
            if (hasTheText(listed))
                passedOver.insert(listed.listedIndex);
        std::vector<size_t> kept;
        for (size_t index = stop->listedIndex; index < Module1::listed.names.size(); ++index)
            if (!passedOver.count(index))
                kept.push_back(index);
        const std::string stoppedAt = ListBox1()->cell(int32_t(stop->listedIndex), 0);
        keepListed(*ListBox1(), kept);
        StaticTextItems()->setText(fw::Str(ListBox1()->ListCount()) + " items");
        fw::MsgBox(
            withNote(messages::batchStopped(stoppedAt, stop->errorNumber,
                                            int32_t(appendedFiles.size()), ListBox1()->ListCount()),
                     goneNote));
        return;
    }

    ProgressBar1()->setValue(0);
    PushButtonBatch()->setEnabled(false);
    PushButtonBatchSR()->setEnabled(false);
    ListBox1()->DeleteAllRows();
    StaticTextFolderName()->setText("No folder selected");
    StaticTextFolderName()->setHelpTag("");
    StaticTextItems()->setText("0 items");
    Module1::folderselected = nullptr;
    Module1::listed = {};
    fw::MsgBox(withNote("Process completed!", goneNote));
}

} // namespace quorvelle

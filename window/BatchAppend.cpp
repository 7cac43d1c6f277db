#include "BatchMessages.h"
#include "BatchOutcome.h"
#include "BatchPlan.h"
#include "MatchingRule.h"
#include "SelectedFolder.h"
#include "Window1.h"
#include "framework/files/TextOutputStream.h"
#include "framework/runtime/Text.h"
#include "framework/ui/DialogHost.h"
#include "framework/ui/Runtime.h"

#include <cerrno>
#include <string>
#include <vector>

namespace quorvelle {

namespace {

// The message, and below it the note when there is one.
std::string withNote(std::string message, const std::string& note) {
    return note.empty() ? message : message + "\n" + note;
}

// Appends the text to the target's file unless that file has it already under an earlier name;
// notes in the outcome what became of the entry.
void appendOnce(const BatchPlan::Target& target, const std::string& text, BatchOutcome& outcome) {
    if (outcome.hasTheText(target))
        return;
    try {
        fw::Ref<fw::TextOutputStream> stream = fw::TextOutputStream::Append(target.entry);
        if (outcome.hasTheText(stream->identity()))
            return;
        stream->Write(text);
        stream->Close();
        outcome.appended(stream->identity());
    } catch (const fw::IOException& failure) {
        // An entry removed since the plan was made.
        if (failure.errorNumber() == ENOENT && !target.entry->Exists())
            outcome.gone(target.listedIndex);
        else
            outcome.stoppedAt(target.listedIndex, failure.errorNumber());
    }
}

// The walk: every position of the folder in turn, each listed entry appended once, the bar
// moved at each, the event loop let in at every step; it ends early where an entry stops it.
BatchOutcome appendToEach(const BatchPlan& plan, int32_t count, const std::string& text,
                          fw::ProgressBar& bar) {
    BatchOutcome outcome(plan);
    auto target = plan.targets().begin();
    for (int32_t i = 1; i <= count && !outcome.stop(); ++i) {
        if (target != plan.targets().end() && target->position == i) {
            appendOnce(*target++, text, outcome);
            if (!outcome.stop()) {
                bar.setValue(i);
                bar.Refresh(true);
            }
        }
        fw::RuntimeBackgroundTask();
    }
    return outcome;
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
    if (!sameFileType(EditFieldfileType()->Text(), Module1::listed.fileType())) {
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
    const BatchPlan plan(*folder, count, Module1::listed.names());
    const int32_t answer =
        fw::MsgBox(fw::Str(int32_t(plan.fileCount())) + " files will be edited. Are you sure?",
                   fw::MsgBoxCode::YesNo + fw::MsgBoxCode::CautionIcon, "");
    ProgressBar1()->setMaximum(count);
    // A folder emptied since the listing still has listed entries to account for.
    if (answer != fw::MsgBoxCode::Yes || (count <= 0 && plan.gone().empty()))
        return;

    const BatchOutcome outcome =
        appendToEach(plan, count, EditFieldTextAppend()->Text(), *ProgressBar1());

    std::vector<std::string> goneNames;
    for (size_t index : outcome.goneEntries())
        goneNames.push_back(ListBox1()->cell(int32_t(index), 0));
    const std::string goneNote = messages::goneEntries(goneNames);
    if (const auto& stop = outcome.stop()) {
        const std::string stoppedAt = ListBox1()->cell(int32_t(stop->listedIndex), 0);
        Module1::listed.keepOnly(outcome.stillToAppend(Module1::listed.size()), *ListBox1());
        StaticTextItems()->setText(fw::Str(ListBox1()->ListCount()) + " items");
        fw::MsgBox(withNote(messages::batchStopped(stoppedAt, stop->errorNumber,
                                                   int32_t(outcome.filesAppended()),
                                                   ListBox1()->ListCount()),
                            goneNote));
        return;
    }

    ProgressBar1()->setValue(0);
    PushButtonBatch()->setEnabled(false);
    PushButtonBatchSR()->setEnabled(false);
    Module1::listed.clear(*ListBox1());
    StaticTextFolderName()->setText("No folder selected");
    StaticTextFolderName()->setHelpTag("");
    StaticTextItems()->setText("0 items");
    Module1::folderselected = nullptr;
    fw::MsgBox(withNote("Process completed!", goneNote));
}

} // namespace quorvelle

/*
 * Holds the helpers for the batch window tests. shown() reads a WindowState snapshot from the main
 * window's controls. emptyState and listedState build the expected snapshots, which gtest compares
 * with the defaulted equality and prints with PrintTo. Each fixture action scripts the dialog fake
 * before it clicks, so the answer is ready when the button's handler asks. TearDown then fails the
 * test if any scripted answer was never used.
 */
#include "BatchWindowTest.h"

#include "framework/ui/Runtime.h"

#include <filesystem>
#include <utility>

void PrintTo(const WindowState& state, std::ostream* out) {
    *out << "{folder label \"" << state.folderLabel << "\", items label \"" << state.itemsLabel
         << "\", rows [";
    for (const std::string& row : state.rows)
        *out << " \"" << row << "\"";
    *out << " ], bar " << state.barValue << " of " << state.barMaximum << ", Batch Append "
         << (state.batchEnabled ? "enabled" : "disabled") << ", Batch Search and Replace "
         << (state.batchSearchReplaceEnabled ? "enabled" : "disabled") << ", selected folder "
         << state.selectedFolder.value_or("(nil)") << "}";
}

WindowState emptyState(int32_t barMaximum) {
    // After a batch the bar value returns to 0 but keeps the given maximum, both batch buttons are
    // disabled and no folder is selected.
    return {"No folder selected", "0 items", {}, 0, barMaximum, false, false, std::nullopt};
}

WindowState listedState(const std::string& folder, std::vector<std::string> rows,
                        int32_t entryCount) {
    // The label counts the rows, not the folder's entries: three rows with an entry count of five
    // give "3 items" and a bar maximum of 5.
    std::string itemsLabel = std::to_string(rows.size()) + " items";
    // Only the last path component is shown, so "/tmp/x/docs" gives "docs".
    return {std::filesystem::path(folder).filename().string(),
            std::move(itemsLabel),
            std::move(rows),
            0,
            entryCount,
            true,
            false,
            folder};
}

std::string unhandledMessage(const fw::RuntimeException& exception) {
    return fw::unhandledExceptionText(exception);
}

void BatchWindowTest::TearDown() {
    EXPECT_TRUE(dialogs->scriptUsedUp()) << "a scripted dialog was never shown";
    MainWindowTest::TearDown();
}

void BatchWindowTest::typeFileType(const std::string& text) {
    window->EditFieldfileType()->setText(text);
}

void BatchWindowTest::typeAppendText(const std::string& text) {
    window->EditFieldTextAppend()->setText(text);
}

void BatchWindowTest::selectFolder(const std::optional<std::string>& path) {
    // The answer must be queued before the click, because the click runs the handler that opens
    // the folder dialog.
    dialogs->chooseFolder(path);
    click(window->PushButtonSelFolder());
}

void BatchWindowTest::batchAppend(int32_t answer, std::function<void()> whileAsked) {
    dialogs->answer(answer, std::move(whileAsked));
    click(window->PushButtonBatch());
}

std::vector<std::pair<std::string, int32_t>> BatchWindowTest::messages() {
    std::vector<std::pair<std::string, int32_t>> shownMessages;
    for (const auto& message : dialogs->messages())
        shownMessages.emplace_back(message.text, message.buttons);
    return shownMessages;
}

WindowState BatchWindowTest::shown() const {
    WindowState state;
    state.folderLabel = window->StaticTextFolderName()->Text();
    state.itemsLabel = window->StaticTextItems()->Text();
    fw::Ref<fw::Listbox> list = window->ListBox1();
    // Only column 0 of each list row is captured.
    for (int32_t row = 0; row < list->ListCount(); ++row)
        state.rows.push_back(list->cell(row, 0));
    state.barValue = window->ProgressBar1()->Value();
    state.barMaximum = window->ProgressBar1()->Maximum();
    state.batchEnabled = window->PushButtonBatch()->Enabled();
    state.batchSearchReplaceEnabled = window->PushButtonBatchSR()->Enabled();
    // selectedFolder stays nullopt while Module1::folderselected is empty.
    if (Module1::folderselected)
        state.selectedFolder = Module1::folderselected->path();
    return state;
}

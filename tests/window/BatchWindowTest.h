#pragma once

#include "tests/support/MainWindowFixture.h"
#include "tests/support/TempFolder.h"

#include "framework/runtime/Exceptions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// What the main window shows of a listing, and the selected folder.
struct WindowState {
    std::string folderLabel;
    std::string itemsLabel;
    std::vector<std::string> rows;
    int32_t barValue = 0;
    int32_t barMaximum = 0;
    bool batchEnabled = false;
    bool batchSearchReplaceEnabled = false;
    std::optional<std::string> selectedFolder; // its path; nullopt: none

    friend bool operator==(const WindowState&, const WindowState&) = default;
};

void PrintTo(const WindowState& state, std::ostream* out);

// The window after a batch: empty again, with the bar's maximum at the folder's entry count.
WindowState emptyState(int32_t barMaximum);
// The window after a complete listing of the folder at the path.
WindowState listedState(const std::string& folder, std::vector<std::string> rows,
                        int32_t entryCount);
inline WindowState listedState(const TempFolder& folder, std::vector<std::string> rows,
                               int32_t entryCount) {
    return listedState(folder.path(), std::move(rows), entryCount);
}

// What the unhandled-exception handling shows for the exception.
std::string unhandledMessage(const fw::RuntimeException& exception);

// The main window driven as a person would: texts typed into its fields, its buttons pressed,
// the folder dialog and the question answered from the script. Every scripted answer must have
// been asked for by the end of the test.
class BatchWindowTest : public MainWindowTest {
protected:
    void TearDown() override;

    void typeFileType(const std::string& text);
    void typeAppendText(const std::string& text);
    // "Select Folder", choosing the folder (nullopt: Cancel).
    void selectFolder(const std::optional<std::string>& path);
    // "Batch Append", answering its question (fw::MsgBoxCode::Yes or No) after `whileAsked`.
    void batchAppend(int32_t answer, std::function<void()> whileAsked = {});

    WindowState shown() const;
    std::vector<std::string> messageTexts() { return dialogs->messageTexts(); }
    // Each message shown with its button code (-1: the one-button box).
    std::vector<std::pair<std::string, int32_t>> messages();
};

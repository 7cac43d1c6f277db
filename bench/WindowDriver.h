#pragma once

#include "framework/ui/DialogHost.h"
#include "window/Window1.h"

#include <deque>
#include <memory>
#include <string>

namespace bench {

// Answers the window's dialogs from a script, with nobody at the screen. A dialog that the
// script did not foresee is answered with Cancel or No and counted.
class ScriptedDialogs : public fw::DialogHost {
public:
    void chooseFolder(std::string path) { folders_.push_back(std::move(path)); }
    void answer(int32_t button) { answers_.push_back(button); }
    const std::string& lastMessage() const { return lastMessage_; }
    int unforeseenDialogs() const { return unforeseen_; }

    fw::Ref<fw::FolderItem> selectFolder() override;
    void showMessage(std::string_view message) override;
    int32_t ask(std::string_view message, int32_t buttons, std::string_view title) override;

private:
    std::deque<std::string> folders_;
    std::deque<int32_t> answers_;
    std::string lastMessage_;
    int unforeseen_ = 0;
};

// The program's real main window, open on the current platform, driven by its buttons as a
// person would, with scripted dialogs. One at a time, on the thread that made the
// QApplication.
class WindowDriver {
public:
    WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;
    ~WindowDriver();

    void setFileType(const std::string& fileType);
    // Types the text on the "Append" page; what the window reads back must be the same bytes.
    void setAppendText(const std::string& text);
    // The text of the "Append" page, as the batch reads it.
    const std::string& appendText();
    // Empties the list, so that the next listing starts from an empty window.
    void clearList();
    // Handles every pending event: the window is painted and idle after.
    static void settle();

    // A click on "Select Folder" that chooses the folder, to the end of the handler.
    void selectFolder(const std::string& folder);
    // A click on "Batch Append" answered with Yes, to the end of the handler; throws unless the
    // batch reported "Process completed!".
    void batchAppend();

    int32_t listedRows();
    const ScriptedDialogs& dialogs() const { return *dialogs_; }

private:
    ScriptedDialogs* dialogs_;
    std::unique_ptr<fw::DialogHost> previousDialogs_;
    fw::Ref<quorvelle::Window1> window_;
};

} // namespace bench

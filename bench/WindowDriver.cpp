/*
 * Drives the program's main window from code, with no one at the screen. ScriptedDialogs answers
 * each folder chooser and question from queues filled beforehand. WindowDriver installs it in
 * place of the current dialog host, opens the window and presses its buttons through the test
 * helpers. The constructor pairs runtime start with the destructor's runtime exit, and the
 * destructor puts back the host it replaced.
 */
#include "WindowDriver.h"

#include "framework/files/FolderItem.h"
#include "framework/ui/Runtime.h"
#include "tests/support/MainWindowActions.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <stdexcept>

namespace bench {

// Hands out folders in the order chooseFolder queued them. With none queued, the chooser counts as
// unforeseen and gives nil.
fw::Ref<fw::FolderItem> ScriptedDialogs::selectFolder() {
    if (folders_.empty()) {
        ++unforeseen_;
        return nullptr;
    }
    std::string path = std::move(folders_.front());
    folders_.pop_front();
    return fw::FolderItem::fromPath(std::move(path));
}

void ScriptedDialogs::showMessage(std::string_view message) {
    lastMessage_ = message;
}

// Keeps the question as the last message, so a batch's closing prompt can be checked, then answers
// with the next queued button. The button set and title are ignored.
int32_t ScriptedDialogs::ask(std::string_view message, int32_t, std::string_view) {
    lastMessage_ = message;
    if (answers_.empty()) {
        ++unforeseen_;
        return fw::MsgBoxCode::No;
    }
    int32_t answer = answers_.front();
    answers_.pop_front();
    return answer;
}

WindowDriver::WindowDriver() {
    fw::RuntimeInit();
    auto dialogs = std::make_unique<ScriptedDialogs>();
    // The raw pointer is taken before the unique_ptr moves into the host, which owns the object
    // from here on.
    dialogs_ = dialogs.get();
    // installDialogHost hands back the host it replaces, and the destructor reinstalls it.
    previousDialogs_ = fw::installDialogHost(std::move(dialogs));
    window_ = quorvelle::Window1::Window1_();
    settle();
}

WindowDriver::~WindowDriver() {
    // Drops the driver's own reference before the shared main window is released and the runtime
    // exits, reversing the constructor's order.
    window_ = nullptr;
    testing_support::releaseMainWindow();
    fw::installDialogHost(std::move(previousDialogs_));
    fw::RuntimeExit();
}

void WindowDriver::setFileType(const std::string& fileType) {
    window_->EditFieldfileType()->setText(fileType);
}

void WindowDriver::setAppendText(const std::string& text) {
    window_->EditFieldTextAppend()->setText(text);
    // Compares what the field gives back with what was typed, byte for byte, so a run never times
    // text other than the one it asked for.
    if (window_->EditFieldTextAppend()->Text() != text)
        throw std::runtime_error("the append field changed the text typed into it");
}

const std::string& WindowDriver::appendText() {
    return window_->EditFieldTextAppend()->Text();
}

void WindowDriver::clearList() {
    window_->ListBox1()->DeleteAllRows();
    settle();
}

void WindowDriver::settle() {
    QCoreApplication::sendPostedEvents();
    // processEvents returns true while it handled something, so the loop ends only on a pass that
    // found nothing pending.
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
    }
}

void WindowDriver::selectFolder(const std::string& folder) {
    dialogs_->chooseFolder(folder);
    testing_support::click(window_->PushButtonSelFolder());
}

void WindowDriver::batchAppend() {
    dialogs_->answer(fw::MsgBoxCode::Yes);
    testing_support::click(window_->PushButtonBatch());
    // Any closing message other than the completion notice becomes an exception that carries its
    // text.
    if (dialogs_->lastMessage() != "Process completed!")
        throw std::runtime_error("the batch ended with: " + dialogs_->lastMessage());
}

int32_t WindowDriver::listedRows() {
    return window_->ListBox1()->ListCount();
}

} // namespace bench

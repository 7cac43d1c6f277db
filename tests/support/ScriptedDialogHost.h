#pragma once

#include "framework/ui/DialogHost.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// Answers the framework's dialogs from a script, and records every message shown. A dialog with
// no scripted answer fails the running test at once (and is answered with Cancel or No so that
// nothing waits).
class ScriptedDialogHost : public fw::DialogHost {
public:
    struct Message {
        std::string text;
        int32_t buttons = -1; // -1: the one-button box
    };

    // The next folder dialog chooses this folder; std::nullopt cancels it.
    void chooseFolder(std::optional<std::string> path) { folders_.push_back(std::move(path)); }
    // The next question is answered with this button number (6 Yes, 7 No), after
    // `whileAsked` has run, as what a person does while the question is on screen.
    void answer(int32_t button, std::function<void()> whileAsked = {}) {
        answers_.push_back({button, std::move(whileAsked)});
    }

    const std::vector<Message>& messages() const { return messages_; }
    std::vector<std::string> messageTexts() const;
    bool scriptUsedUp() const { return folders_.empty() && answers_.empty(); }

    fw::Ref<fw::FolderItem> selectFolder() override;
    void showMessage(std::string_view message) override;
    int32_t ask(std::string_view message, int32_t buttons, std::string_view title) override;

private:
    struct Answer {
        int32_t button;
        std::function<void()> whileAsked;
    };

    std::deque<std::optional<std::string>> folders_;
    std::deque<Answer> answers_;
    std::vector<Message> messages_;
};

// Installs a scripted host for the life of the object and puts the previous one back after.
class ScopedDialogScript {
public:
    ScopedDialogScript();
    ~ScopedDialogScript();
    ScriptedDialogHost& operator*() { return *host_; }
    ScriptedDialogHost* operator->() { return host_; }

private:
    ScriptedDialogHost* host_;
    std::unique_ptr<fw::DialogHost> previous_;
};

} // namespace testing_support

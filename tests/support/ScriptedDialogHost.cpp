/*
 * Answers the framework's dialogs from queues that the test fills, taking the oldest scripted
 * answer first, and records each message and question shown. ScopedDialogScript swaps the scripted
 * host into the framework and puts the previous host back when it goes.
 */
#include "ScriptedDialogHost.h"

#include "framework/files/FolderItem.h"

#include <gtest/gtest.h>

namespace testing_support {

std::vector<std::string> ScriptedDialogHost::messageTexts() const {
    std::vector<std::string> texts;
    for (const Message& message : messages_)
        texts.push_back(message.text);
    return texts;
}

// Folder answers are used in the order they were scripted; a std::nullopt entry answers as a
// cancelled dialog and returns a null reference. An unscripted folder dialog is not recorded among
// the messages.
fw::Ref<fw::FolderItem> ScriptedDialogHost::selectFolder() {
    if (folders_.empty()) {
        ADD_FAILURE() << "a folder dialog was shown with no scripted answer";
        return nullptr;
    }
    std::optional<std::string> path = std::move(folders_.front());
    folders_.pop_front();
    return path ? fw::FolderItem::fromPath(*path) : nullptr;
}

void ScriptedDialogHost::showMessage(std::string_view message) {
    messages_.push_back({std::string(message), -1});
}

// The question is recorded before its answer is looked up, so it shows in messages() even when no
// answer was scripted. whileAsked runs after the answer has left the queue, so anything it sets
// off, a further question say, takes the next scripted answer.
int32_t ScriptedDialogHost::ask(std::string_view message, int32_t buttons, std::string_view) {
    messages_.push_back({std::string(message), buttons});
    if (answers_.empty()) {
        ADD_FAILURE() << "a question was shown with no scripted answer: " << message;
        return fw::MsgBoxCode::No;
    }
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    if (answer.whileAsked)
        answer.whileAsked();
    return answer.button;
}

// Ownership of the host passes to the framework, and host_ keeps only a plain pointer to it;
// previous_ holds what installDialogHost hands back, and the destructor installs it again.
ScopedDialogScript::ScopedDialogScript() {
    auto host = std::make_unique<ScriptedDialogHost>();
    host_ = host.get();
    previous_ = fw::installDialogHost(std::move(host));
}

ScopedDialogScript::~ScopedDialogScript() {
    fw::installDialogHost(std::move(previous_));
}

} // namespace testing_support

/*
 * Carries out the standard Edit menu commands on a Qt text field, and reports whether each one can
 * run there now. visitField casts the widget to a QLineEdit, QTextEdit or QPlainTextEdit and hands
 * it to the matching overload. The template covers the two document-based editors. perform tests
 * the same condition that canPerform reports before it acts, so a command that canPerform rejects
 * is never carried out.
 */
#include "EditCommands.h"

#include "FieldInput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <array>
#include <utility>

namespace fw {

namespace {

bool clipboardHasText() {
    return !QGuiApplication::clipboard()->text().isEmpty();
}

bool canPerformOn(EditCommand command, const QLineEdit& field) {
    // A password field gives none of its text away.
    bool canCopy = field.hasSelectedText() && field.echoMode() == QLineEdit::Normal;
    switch (command) {
    case EditCommand::Undo:
        // Undo depends only on the field's undo history.
        return field.isUndoAvailable();
    case EditCommand::Cut:
        return canCopy && !field.isReadOnly();
    case EditCommand::Clear:
        // Clear gives no text away, so unlike Cut it is allowed in a password field.
        return field.hasSelectedText() && !field.isReadOnly();
    case EditCommand::Copy:
        return canCopy;
    case EditCommand::Paste:
        return !field.isReadOnly() && clipboardHasText();
    case EditCommand::SelectAll:
        // Select All is offered only when there is some text to select.
        return !field.text().isEmpty();
    }
    return false;
}

void performOn(EditCommand command, QLineEdit& field) {
    switch (command) {
    case EditCommand::Undo:
        return field.undo();
    case EditCommand::Cut:
        return field.cut();
    case EditCommand::Copy:
        return field.copy();
    case EditCommand::Paste:
        return pasteInto(field);
    case EditCommand::Clear:
        // del would remove the character after the cursor when nothing is selected, but the Clear
        // check only lets it run on a selection.
        return field.del();
    case EditCommand::SelectAll:
        return field.selectAll();
    }
}

// QTextEdit and QPlainTextEdit share these members without sharing a base class.
template <class Field> bool canPerformOn(EditCommand command, const Field& field) {
    bool hasSelection = field.textCursor().hasSelection();
    switch (command) {
    case EditCommand::Undo:
        // A read-only editor offers no Undo even when its document has history.
        return field.document()->isUndoAvailable() && !field.isReadOnly();
    case EditCommand::Cut:
    case EditCommand::Clear:
        return hasSelection && !field.isReadOnly();
    case EditCommand::Copy:
        return hasSelection;
    case EditCommand::Paste:
        return !field.isReadOnly() && clipboardHasText();
    case EditCommand::SelectAll:
        return !field.document()->isEmpty();
    }
    return false;
}

template <class Field> void performOn(EditCommand command, Field& field) {
    switch (command) {
    case EditCommand::Undo:
        return field.undo();
    case EditCommand::Cut:
        return field.cut();
    case EditCommand::Copy:
        return field.copy();
    case EditCommand::Paste:
        return field.paste();
    case EditCommand::Clear:
        // textCursor returns a copy, but that copy still edits the field's document, so the
        // selection is removed from the field.
        return field.textCursor().removeSelectedText();
    case EditCommand::SelectAll:
        return field.selectAll();
    }
}

// Calls the visitor with the field as the text-field class that it is; any other widget is
// left alone.
template <class Visitor> void visitField(QWidget* field, Visitor&& visit) {
    // A widget that is not one of the three text-field classes, null included, never reaches the
    // visitor.
    if (auto* line = qobject_cast<QLineEdit*>(field))
        visit(*line);
    else if (auto* text = qobject_cast<QTextEdit*>(field))
        visit(*text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        visit(*plain);
}

} // namespace

std::optional<EditCommand> editCommandNamed(std::string_view itemName) {
    // Names are matched exactly and with case, and any other item name gives no command.
    static constexpr std::array<std::pair<std::string_view, EditCommand>, 6> commands{{
        {"EditUndo", EditCommand::Undo},
        {"EditCut", EditCommand::Cut},
        {"EditCopy", EditCommand::Copy},
        {"EditPaste", EditCommand::Paste},
        {"EditClear", EditCommand::Clear},
        {"EditSelectAll", EditCommand::SelectAll},
    }};
    for (const auto& [name, command] : commands)
        if (name == itemName)
            return command;
    return std::nullopt;
}

bool canPerform(EditCommand command, QWidget* field) {
    bool possible = false;
    // For a widget that is not a text field, possible stays false.
    visitField(field, [&](auto& typed) { possible = canPerformOn(command, typed); });
    return possible;
}

void perform(EditCommand command, QWidget* field) {
    visitField(field, [&](auto& typed) {
        // The command runs only when the same check that canPerform reports allows it.
        if (canPerformOn(command, typed))
            performOn(command, typed);
    });
}

} // namespace fw

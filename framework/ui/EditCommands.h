#pragma once

#include <optional>
#include <string_view>

class QWidget;

namespace fw {

// The standard Edit commands, which the framework carries out on the text field that has the
// focus (QLineEdit, QTextEdit or QPlainTextEdit) when no handler takes them.
enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

// The command of a menu item of that name (EditUndo, EditCut, EditCopy, EditPaste, EditClear,
// EditSelectAll), or nullopt.
std::optional<EditCommand> editCommandNamed(std::string_view itemName);

// Whether the command can act on the field: undo available, a selection to cut, copy or clear,
// text on the clipboard and an editable field to paste into, text to select. Any other widget,
// or none, can take no command.
bool canPerform(EditCommand command, QWidget* field);
// Carries the command out on the field when it can act; otherwise does nothing.
void perform(EditCommand command, QWidget* field);

} // namespace fw

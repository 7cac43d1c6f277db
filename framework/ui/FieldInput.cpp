#include "FieldInput.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>

namespace fw {

namespace {

bool breaksTheLine(QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

// Closes the step of the field's undo history that is open, as moving the cursor does, and leaves
// the cursor and the selection as they were: what comes next is taken back on its own.
void endUndoStep(QLineEdit& field) {
    if (field.text().isEmpty())
        return;
    const int cursor = field.cursorPosition();
    const int start = field.selectionStart();
    const int length = field.selectionLength();
    field.setCursorPosition(cursor == 0 ? 1 : 0);
    if (start < 0)
        field.setCursorPosition(cursor);
    else if (cursor == start)
        field.setSelection(start + length, -length);
    else
        field.setSelection(start, length);
}

} // namespace

int codePointCount(QStringView text) {
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    return count;
}

QString leftCodePoints(const QString& text, int n) {
    qsizetype end = 0;
    for (int taken = 0; taken < n && end < text.size(); ++taken)
        end +=
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate()
                ? 2
                : 1;
    return text.left(end);
}

OneLineInput::OneLineInput(QLineEdit* field)
    : QValidator(field), field_(field), accepted_(field->text()) {
    QObject::connect(field, &QLineEdit::textChanged, this,
                     [this](const QString& text) { accepted_ = text; });
    field->setValidator(this);
    field->installEventFilter(this);
}

QString OneLineInput::fitting(QString text) const {
    text.removeIf(breaksTheLine);
    if (limit_ <= 0)
        return text;
    const int room =
        limit_ - codePointCount(field_->text()) + codePointCount(field_->selectedText());
    return leftCodePoints(text, std::max(room, 0));
}

// The validator has the last word on every change, but text that it has to change is set anew,
// which empties the field's undo history. So what is typed and pasted is made to fit before it
// reaches the field; the validator is left with what comes any other way (a drop, an input
// method, the middle mouse button).
bool OneLineInput::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        // The field's own menu, with its Paste item made ours. Qt 6.4 connects that item by the
        // slot's name; a later Qt may connect it directly.
        QMenu* menu = field_->createStandardContextMenu();
        for (QAction* action : menu->actions())
            if (QObject::disconnect(action, SIGNAL(triggered()), field_, SLOT(paste())) ||
                QObject::disconnect(action, &QAction::triggered, field_, &QLineEdit::paste))
                QObject::connect(action, &QAction::triggered, field_,
                                 [this] { pasteInto(*field_); });
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<const QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() != QEvent::KeyPress || field_->isReadOnly())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste)) {
        pasteInto(*field_);
        return true;
    }
    const QString typed = key->text();
    if (typed.isEmpty() || !typed.front().isPrint() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const QString fitted = fitting(typed);
    if (fitted == typed)
        return false;
    if (!fitted.isEmpty())
        field_->insert(fitted);
    return true;
}

// The change is the part of the input between what it shares with the text before at its start
// and at its end; only that part is cut to the room left.
QValidator::State OneLineInput::validate(QString& input, int& position) const {
    QString text = input;
    text.removeIf(breaksTheLine);
    const qsizetype shortest = std::min(text.size(), accepted_.size());
    qsizetype head = 0;
    while (head < shortest && text[head] == accepted_[head])
        ++head;
    if (head > 0 && text[head - 1].isHighSurrogate())
        --head;
    qsizetype tail = 0;
    while (tail < shortest - head &&
           text[text.size() - 1 - tail] == accepted_[accepted_.size() - 1 - tail])
        ++tail;
    if (tail > 0 && text[text.size() - tail].isLowSurrogate())
        --tail;
    QString inserted = text.mid(head, text.size() - head - tail);
    if (limit_ > 0) {
        const int room = limit_ - codePointCount(QStringView(text).left(head)) -
                         codePointCount(QStringView(text).right(tail));
        inserted = leftCodePoints(inserted, std::max(room, 0));
    }
    text = text.left(head) + inserted + text.right(tail);
    if (limit_ > 0)
        text = leftCodePoints(text, limit_);
    if (text != input) {
        input = text;
        position = int(std::min(head + inserted.size(), text.size()));
    }
    return Acceptable;
}

void pasteInto(QLineEdit& field) {
    QString text = QGuiApplication::clipboard()->text();
    if (const auto* input = qobject_cast<const OneLineInput*>(field.validator()))
        text = input->fitting(text);
    if (text.isEmpty() && !field.hasSelectedText())
        return;
    endUndoStep(field);
    field.insert(text);
    endUndoStep(field);
}

bool AltKeysTypeNothing::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->modifiers().testFlag(Qt::AltModifier) && !key->text().isEmpty();
}

// A one-line field drops its selection when it loses the focus for any reason but a popup or
// another window; the menu bar is given the one that it keeps.
bool SelectionStaysForTheMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut ||
        static_cast<const QFocusEvent*>(event)->reason() != Qt::MenuBarFocusReason)
        return false;
    QFocusEvent asForAPopup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(watched, &asForAPopup);
    return true;
}

} // namespace fw

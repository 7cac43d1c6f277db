#include "FieldInput.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace fw {

namespace {

bool breaksTheLine(QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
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

OneLineInput::OneLineInput(QLineEdit* field) : QValidator(field), accepted_(field->text()) {
    QObject::connect(field, &QLineEdit::textChanged, this,
                     [this](const QString& text) { accepted_ = text; });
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

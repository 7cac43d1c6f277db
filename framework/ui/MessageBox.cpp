/*
 * Shows data text in a Qt message box literally: the base box starts with no text, the plain
 * format is set, and a wrapped copy is shown while the given text is kept for copying.
 */
#include "MessageBox.h"

#include "Accessibility.h"
#include "BreakableText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>

namespace fw {

MessageBox::MessageBox(Icon icon, const QString& title, const QString& text,
                       StandardButtons buttons, QWidget* parent)
    : QMessageBox(icon, title, QString(), buttons, parent), plainText_(text) {
    installAccessibleInterfaces();
    setTextFormat(Qt::PlainText);
    setText(breakableLongRuns(text));
    // The label that shows the text: a screen reader reads it as given.
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(text);
}

void MessageBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        // Copies the text as given, without what breakableLongRuns added.
        QGuiApplication::clipboard()->setText(plainText_);
        return;
    }
    QMessageBox::keyPressEvent(event);
}

} // namespace fw

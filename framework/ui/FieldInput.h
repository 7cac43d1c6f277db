#pragma once

#include <QObject>
#include <QString>
#include <QValidator>

class QLineEdit;

namespace fw {

// Limits count characters as the program's texts do: in code points, never UTF-16 units.
int codePointCount(QStringView text);
// The first n characters of the text; a character is never split.
QString leftCodePoints(const QString& text, int n);

// What a one-line field takes of what is typed or pasted into it: no line break or other control
// character (they are dropped), and no more characters than its limit (what does not fit is
// cut, never inside a character). Typing past the limit and a paste that has to be cleaned stay
// steps that Undo takes back, as a paste taken whole is.
class OneLineInput : public QValidator {
    Q_OBJECT
public:
    // Becomes the field's validator and watches the keys and the context menu that paste.
    explicit OneLineInput(QLineEdit* field);
    void setLimit(int limit) { limit_ = limit; }
    State validate(QString& input, int& position) const override;
    // What the field takes of the text in place of its selection.
    QString fitting(QString text) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* field_;
    QString accepted_;
    int limit_ = 0;
};

// Pastes the clipboard's text into the field as one step that Undo takes back whole; what the
// field's OneLineInput does not take is dropped first.
void pasteInto(QLineEdit& field);

// Keeps a key pressed with Alt from typing into the fields that it watches: Alt and a letter
// opens a menu, and one that opens none types nothing either.
class AltKeysTypeNothing : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Keeps the selection of the one-line fields that it watches while the menu bar holds the focus,
// as it stays while a menu is open: the Edit menu acts on it.
class SelectionStaysForTheMenus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace fw

#pragma once

#include <QMessageBox>

namespace fw {

// Qt's message box for a text that is data (names, paths, the system's words): it shows the text
// as it is, never as markup, with each of its line breaks, and a long run of characters (a long
// file name) wraps anywhere instead of running past the box. The accessibility layer reads the
// text as given, and Ctrl+C copies it.
class MessageBox : public QMessageBox {
    Q_OBJECT

public:
    MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
               QWidget* parent);

    // The text as given, without what was added to show it.
    const QString& plainText() const { return plainText_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString plainText_;
};

} // namespace fw

#pragma once

#include "Control.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;

namespace fw {

class OneLineInput;

// An editable text field: one line, or several lines with a vertical scroll bar.
class TextArea : public RectControl {
    FW_OBJECT
public:
    // The field's whole current text, UTF-8. Reading an unchanged text converts nothing again.
    const std::string& Text() const;
    void setText(const std::string& text);
    void setMultiLine(bool multiLine);
    bool multiLine() const { return multiLine_; }
    // The most characters the field takes; 0 sets no limit.
    void setLimitText(int32_t limit);
    void setReadOnly(bool readOnly);
    // Whether Tab types a tab; otherwise it moves the focus, as in a one-line field.
    void setAcceptTabs(bool accept);
    // Brings the editors' colours up to date with TextColor, BackColor and HideSelection.
    void applyColours();
    void setScrollBarVertical(bool shown);
    void setLineSpacing(double spacing);
    // The field's name for the accessibility layer.
    void setAccessibleName(const QString& name);
    double lineSpacing() const { return lineSpacing_; }

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    void textEdited();
    QString editorText() const;

    QStackedWidget* stack_ = nullptr;
    QLineEdit* line_ = nullptr;
    OneLineInput* lineInput_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
    bool multiLine_ = true;
    int32_t limit_ = 0;
    double lineSpacing_ = 1.0;
    mutable std::string text_;
    mutable bool textKnown_ = false;
};

} // namespace fw

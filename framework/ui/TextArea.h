#pragma once

#include "Control.h"

#include <QString>

#include <optional>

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
    bool MultiLine() const { return multiLine_; }
    // The most characters the field takes; 0 sets no limit.
    void setLimitText(int32_t limit);
    int32_t LimitText() const { return limit_; }
    void setReadOnly(bool readOnly);
    bool ReadOnly() const;
    // Whether Tab types a tab; otherwise it moves the focus, as in a one-line field.
    void setAcceptTabs(bool accept);
    bool AcceptTabs() const;
    // The colours where the field can be typed into (a disabled field looks disabled, in the
    // desktop's style).
    void setTextColor(const Colour& colour);
    Colour TextColor() const;
    void setBackColor(const Colour& colour);
    Colour BackColor() const;
    // Whether the selection is drawn as plain text while the field has no focus.
    void setHideSelection(bool hide);
    bool HideSelection() const { return hideSelection_; }
    void setScrollBarVertical(bool shown);
    bool ScrollBarVertical() const;
    void setLineSpacing(double spacing);
    // The field's name for the accessibility layer.
    void setAccessibleName(const QString& name);
    double lineSpacing() const { return lineSpacing_; }

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    void textEdited();
    QString editorText() const;
    void applyColours();

    QStackedWidget* stack_ = nullptr;
    QLineEdit* line_ = nullptr;
    OneLineInput* lineInput_ = nullptr;
    QPlainTextEdit* lines_ = nullptr;
    bool multiLine_ = true;
    int32_t limit_ = 0;
    double lineSpacing_ = 1.0;
    // What the colour properties asked for: the editors' colours are made again from the
    // desktop's each time one of them changes.
    std::optional<Colour> textColour_;
    std::optional<Colour> backColour_;
    bool hideSelection_ = false;
    mutable std::string text_;
    mutable bool textKnown_ = false;
};

} // namespace fw

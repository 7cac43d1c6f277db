#pragma once

#include "Control.h"

namespace fw {

class LabelWidget;

// A line of static text.
class Label : public RectControl {
    FW_OBJECT
public:
    // Replaces the text; the label repaints with the next paint unless refreshed.
    void setText(const std::string& text);
    const std::string& Text() const;
    // 0 and 1 align left, 2 centres, 3 aligns right.
    void setTextAlign(int32_t alignment);
    int32_t TextAlign() const { return textAlign_; }
    // The text's colour where the label is enabled; a disabled label looks disabled.
    void setTextColor(const Colour& colour);
    Colour TextColor() const;
    void setMultiLine(bool multiLine);
    bool MultiLine() const;
    // Whether a line too long for the label ends in "…" instead of being cut off.
    void setElided(bool elided);

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    LabelWidget* labelWidget() const;

    // Kept as given: the widget aligns 0 and 1 alike.
    int32_t textAlign_ = 0;
};

} // namespace fw

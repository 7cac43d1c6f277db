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
    const std::string& text() const;
    void setTextAlign(int32_t alignment);
    void setMultiLine(bool multiLine);
    // Whether a line too long for the label ends in "…" instead of being cut off.
    void setElided(bool elided);
    // Brings the text's colour up to date with TextColor.
    void applyTextColor();

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    LabelWidget* labelWidget() const;
};

} // namespace fw

#pragma once

#include "Control.h"

namespace fw {

// A framed box with a caption; the controls inside it are drawn above it.
class GroupBox : public RectControl {
    FW_OBJECT
public:
    void setCaption(const std::string& caption);
    std::string Caption() const;
    // The caption stands on the window's backdrop, not on the desktop's window colour: it is
    // drawn in black over a light backdrop and in white over a dark one, whatever the desktop's
    // theme; without a backdrop, in the theme's colour.
    void followBackdrop() override;

protected:
    QWidget* createWidget(QWidget* parent) override;
};

} // namespace fw

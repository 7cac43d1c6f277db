#pragma once

#include "Control.h"

namespace fw {

// A framed box with a caption; the controls inside it are drawn above it.
class GroupBox : public RectControl {
    FW_OBJECT
public:
    void setCaption(const std::string& caption);

protected:
    QWidget* createWidget(QWidget* parent) override;
};

} // namespace fw

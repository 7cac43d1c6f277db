#pragma once

#include "Control.h"

namespace fw {

class ProgressBarWidget;

// A bar showing a value between 0 and a maximum.
class ProgressBar : public RectControl {
    FW_OBJECT
public:
    void setValue(int32_t value);
    void setMaximum(int32_t maximum);
    int32_t Value() const;
    int32_t Maximum() const;

protected:
    QWidget* createWidget(QWidget* parent) override;

private:
    ProgressBarWidget* barWidget() const;
};

} // namespace fw

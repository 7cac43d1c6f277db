#pragma once

#include "Control.h"

namespace fw {

// A push button. Pressing it while it is enabled raises its Action event.
class PushButton : public RectControl {
    FW_OBJECT
public:
    void setCaption(const std::string& caption);
    std::string Caption() const;
    void setDefault(bool isDefault);
    bool Default() const;

protected:
    QWidget* createWidget(QWidget* parent) override;
};

} // namespace fw

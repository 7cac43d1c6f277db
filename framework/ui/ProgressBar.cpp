#include "ProgressBar.h"

#include "framework/runtime/MainThread.h"

#include <QProgressBar>

namespace fw {

const ClassTable& ProgressBar::lookup() {
    static const ClassTable& table = ClassBuilder("ProgressBar", &RectControl::lookup())
                                         .property(property("Value", &ProgressBar::setValue))
                                         .property(property("Maximum", &ProgressBar::setMaximum))
                                         .build();
    return table;
}

QWidget* ProgressBar::createWidget(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setTextVisible(false);
    bar->setRange(0, maximum_);
    return bar;
}

void ProgressBar::setValue(int32_t value) {
    uiTrap();
    value_ = value;
    static_cast<QProgressBar*>(widget())->setValue(value);
}

void ProgressBar::setMaximum(int32_t maximum) {
    uiTrap();
    maximum_ = maximum;
    static_cast<QProgressBar*>(widget())->setRange(0, maximum);
}

} // namespace fw

/*
 * Exposes a progress bar to the framework's class table with Value and Maximum properties, kept in
 * the ProgressBarWidget that createWidget makes; each setter calls uiTrap, updates that widget,
 * then asks for a paint, which the widget's setters never do.
 */
#include "ProgressBar.h"

#include "ProgressBarWidget.h"
#include "framework/runtime/MainThread.h"

namespace fw {

const ClassTable& ProgressBar::lookup() {
    static const ClassTable& table =
        ClassBuilder("ProgressBar", &RectControl::lookup())
            .property(property("Value", &ProgressBar::Value, &ProgressBar::setValue))
            .property(property("Maximum", &ProgressBar::Maximum, &ProgressBar::setMaximum))
            .build();
    return table;
}

QWidget* ProgressBar::createWidget(QWidget* parent) {
    return new ProgressBarWidget(parent);
}

ProgressBarWidget* ProgressBar::barWidget() const {
    // Holds only because createWidget made this widget a ProgressBarWidget.
    return static_cast<ProgressBarWidget*>(widget());
}

void ProgressBar::setValue(int32_t value) {
    uiTrap();
    barWidget()->setValue(value);
    requestPaint();
}

void ProgressBar::setMaximum(int32_t maximum) {
    uiTrap();
    barWidget()->setMaximum(maximum);
    requestPaint();
}

int32_t ProgressBar::Value() const {
    return barWidget()->value();
}

int32_t ProgressBar::Maximum() const {
    return barWidget()->maximum();
}

} // namespace fw

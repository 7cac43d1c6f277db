#include "ProgressBar.h"

#include "framework/runtime/MainThread.h"

#include <QPainter>
#include <QStyleOptionProgressBar>
#include <QWidget>

namespace fw {

namespace {

// Draws a progress bar in the desktop's style. Unlike QProgressBar, a new value waits for the
// next paint: a walk that moves the bar at every step must not repaint it at every step.
class BarWidget : public QWidget {
public:
    BarWidget(const ProgressBar& bar, QWidget* parent) : QWidget(parent), bar_(bar) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QStyleOptionProgressBar option;
        option.initFrom(this);
        option.minimum = 0;
        option.maximum = bar_.maximum();
        option.progress = std::clamp(bar_.value(), 0, std::max(bar_.maximum(), 0));
        option.textVisible = false;
        QPainter painter(this);
        style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
    }

private:
    const ProgressBar& bar_;
};

} // namespace

const ClassTable& ProgressBar::lookup() {
    static const ClassTable& table = ClassBuilder("ProgressBar", &RectControl::lookup())
                                         .property(property("Value", &ProgressBar::setValue))
                                         .property(property("Maximum", &ProgressBar::setMaximum))
                                         .build();
    return table;
}

QWidget* ProgressBar::createWidget(QWidget* parent) {
    return new BarWidget(*this, parent);
}

// The widget carries the value and the maximum as Qt properties too, for whoever watches it.
void ProgressBar::setValue(int32_t value) {
    uiTrap();
    value_ = value;
    widget()->setProperty("value", value);
    widget()->update();
}

void ProgressBar::setMaximum(int32_t maximum) {
    uiTrap();
    maximum_ = maximum;
    widget()->setProperty("maximum", maximum);
    widget()->update();
}

} // namespace fw

#include "ProgressBarWidget.h"

#include "Accessibility.h"

#include <QAccessible>
#include <QPainter>
#include <QStyleOptionProgressBar>

#include <algorithm>

namespace fw {

ProgressBarWidget::ProgressBarWidget(QWidget* parent) : QWidget(parent) {
    installAccessibleInterfaces();
}

void ProgressBarWidget::setValue(int value) {
    if (value == value_)
        return;
    value_ = value;
    emit valueChanged(value);
    reportAtNextTurn(this, changeReportPending_, [this] {
        QAccessibleValueChangeEvent changed(this, value_);
        reportToAccessibility(changed);
    });
}

void ProgressBarWidget::paintEvent(QPaintEvent*) {
    QStyleOptionProgressBar option;
    option.initFrom(this);
    // Qt 6 takes a bar for vertical unless its option says otherwise.
    option.state |= QStyle::State_Horizontal;
    option.invertedAppearance = false;
    option.bottomToTop = false;
    // A maximum of 0 would draw the style's busy bar, which tells of work going on: a bar with
    // nothing to count is drawn empty.
    option.minimum = 0;
    option.maximum = std::max(maximum_, 1);
    option.progress = maximum_ > 0 ? std::clamp(value_, 0, maximum_) : 0;
    option.textVisible = false;
    QPainter painter(this);
    style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
}

} // namespace fw

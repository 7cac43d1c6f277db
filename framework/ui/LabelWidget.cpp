/*
 * Holds the text as UTF-8 and draws it through the widget's style, which is told whether the
 * widget is enabled and draws the text to match.
 */
#include "LabelWidget.h"

#include "Accessibility.h"

#include <QAccessible>
#include <QPainter>
#include <QStyle>

namespace fw {

LabelWidget::LabelWidget(QWidget* parent) : QWidget(parent) {
    installAccessibleInterfaces();
}

void LabelWidget::setText(std::string_view text) {
    text_ = text;
    reportAtNextTurn(this, changeReportPending_, [this] {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        reportToAccessibility(changed);
    });
}

QString LabelWidget::shownText() const {
    // Wrapped text is never elided; otherwise elision fits the contents width, so at 100 pixels a
    // longer line is cut to end in an ellipsis within 100.
    if (wordWrap_ || !elided_)
        return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    int flags = int(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), shownText(),
                          foregroundRole());
}

} // namespace fw

#include "LabelWidget.h"

#include <QPainter>

namespace fw {

void LabelWidget::setText(QString text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    update();
}

void LabelWidget::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void LabelWidget::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    update();
}

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0), text_);
}

} // namespace fw

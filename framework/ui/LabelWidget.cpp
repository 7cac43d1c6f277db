#include "LabelWidget.h"

#include <QPainter>
#include <QStyle>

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
    int flags = int(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text_,
                          foregroundRole());
}

} // namespace fw

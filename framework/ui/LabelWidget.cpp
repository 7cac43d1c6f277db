#include "LabelWidget.h"

#include <QPainter>
#include <QStyle>

namespace fw {

void LabelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    int flags = int(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(),
                          foregroundRole());
}

} // namespace fw

#include "WindowWidget.h"

#include "Control.h"
#include "Window.h"
#include "framework/files/Picture.h"

#include <QCloseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace fw {

ContentArea::ContentArea(Window& window, QWidget* parent) : QWidget(parent), window_(window) {
    setAutoFillBackground(true);
    resize(designSize_);
}

void ContentArea::setDesignSize(QSize size) {
    designSize_ = size;
    resize(size);
    updateGeometry();
}

void ContentArea::paintEvent(QPaintEvent*) {
    if (Ref<Picture> backdrop = window_.Backdrop()) {
        QPainter painter(this);
        // Where the screen has more than one device pixel per pixel, the drawing of double
        // resolution is drawn into the picture's size, scaled smoothly to the screen's density.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), backdrop->image().size()),
                          backdrop->imageFor(painter.device()->devicePixelRatioF()));
    }
}

void ContentArea::resizeEvent(QResizeEvent*) {
    for (const Ref<Control>& control : window_.controls())
        if (auto* rectControl = dynCast<RectControl>(control.get()))
            rectControl->followWindow(size());
}

WindowWidget::WindowWidget(Window& window)
    : window_(window), layout_(new QVBoxLayout(this)), content_(new ContentArea(window, this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->setSizeConstraint(QLayout::SetMinAndMaxSize);
    layout_->addWidget(content_);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    // A walk in progress is never cut short: the window closes once the handler has ended.
    if (window_.isBusy()) {
        window_.closeAfterHandler_ = true;
        event->ignore();
        return;
    }
    event->accept();
    window_.unifiedClose();
}

bool WindowWidget::focusNextPrevChild(bool next) {
    return window_.focusNext(next) || QWidget::focusNextPrevChild(next);
}

} // namespace fw

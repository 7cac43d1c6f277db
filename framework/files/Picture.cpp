/*
 * Registers Picture's class table once, and keeps the double-resolution drawing only when it
 * measures exactly twice the picture's size.
 */
#include "Picture.h"

#include "framework/runtime/ClassBuilder.h"

namespace fw {

const ClassTable& Picture::lookup() {
    static const ClassTable& table = ClassBuilder("Picture").build();
    return table;
}

Picture::Picture(QImage image, QImage doubleResolution)
    : image_(std::move(image)), doubleResolution_(std::move(doubleResolution)) {
    // A 100×50 picture keeps a 200×100 drawing, marked ratio 2; any other size drops it.
    if (doubleResolution_.size() == 2 * image_.size())
        doubleResolution_.setDevicePixelRatio(2);
    else
        doubleResolution_ = QImage();
}

const QImage& Picture::imageFor(qreal devicePixelRatio) const {
    return devicePixelRatio > 1 && !doubleResolution_.isNull() ? doubleResolution_ : image_;
}

} // namespace fw

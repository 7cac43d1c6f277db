#pragma once

#include "framework/runtime/Object.h"

#include <QImage>

#include <cstdint>

namespace fw {

// A picture read from a file, ready to be drawn; with a drawing of twice its resolution where
// the file has one, for screens of high density.
class Picture : public Object {
    FW_OBJECT
public:
    explicit Picture(QImage image, QImage doubleResolution = {});

    const QImage& image() const { return image_; }
    // The drawing that suits a screen of that density (device pixels per pixel): the one of
    // double resolution above 1 where there is one, else the picture itself.
    const QImage& imageFor(qreal devicePixelRatio) const;
    int32_t width() const { return image_.width(); }
    int32_t height() const { return image_.height(); }

private:
    QImage image_;
    QImage doubleResolution_;
};

} // namespace fw

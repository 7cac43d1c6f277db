#pragma once

#include "framework/runtime/Object.h"

#include <QImage>

#include <cstdint>

namespace fw {

// A picture read from a file, ready to be drawn.
class Picture : public Object {
    FW_OBJECT
public:
    explicit Picture(QImage image) : image_(std::move(image)) {}

    const QImage& image() const { return image_; }
    int32_t width() const { return image_.width(); }
    int32_t height() const { return image_.height(); }

private:
    QImage image_;
};

} // namespace fw

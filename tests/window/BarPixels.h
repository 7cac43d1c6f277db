#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

// Reads a drawn progress bar as a person sees it: which columns of its inside are filled with
// the highlight colour and which show the empty groove.
namespace bar_pixels {

// The frame and the groove's edge, left out of every reading.
constexpr int margin = 3;
// How many columns beside the expected edge may go either way (the style's rounding and the
// chunk's own outline).
constexpr int edgeTolerance = 3;

inline int distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// Whether a pixel of the bar's inside is filled: nearer the highlight colour than the groove's.
inline bool filled(QRgb pixel, const QPalette& palette, QPalette::ColorGroup group) {
    return distance(pixel, palette.color(group, QPalette::Highlight).rgb()) <
           distance(pixel, palette.color(group, QPalette::Base).rgb());
}

// Checks a bar image against a bar filled from the left to `fraction` of its width; returns
// what is wrong, or nothing. Each column inside the frame must be filled or empty from its top
// to its bottom; left of the edge filled, right of it empty.
inline std::optional<std::string> checkFill(const QImage& image, double fraction,
                                            const QPalette& palette, QPalette::ColorGroup group) {
    const QImage bar = image.convertToFormat(QImage::Format_RGB32);
    const int left = margin, right = bar.width() - margin; // columns [left, right)
    const int top = margin, bottom = bar.height() - margin;
    const double edge = left + fraction * (right - left);
    std::ostringstream problems;
    for (int x = left; x < right; ++x) {
        const bool mustBeFilled = x < edge - edgeTolerance;
        const bool mustBeEmpty = x > edge + edgeTolerance;
        if (!mustBeFilled && !mustBeEmpty)
            continue;
        for (int y = top; y < bottom; ++y) {
            if (filled(bar.pixel(x, y), palette, group) != mustBeFilled) {
                problems << "pixel " << x << "," << y << " is "
                         << (mustBeFilled ? "empty" : "filled") << " (colour "
                         << QColor(bar.pixel(x, y)).name().toStdString() << ", edge at " << edge
                         << " of " << bar.width() << "x" << bar.height() << ")";
                return problems.str();
            }
        }
    }
    return std::nullopt;
}

} // namespace bar_pixels

/*
 * Checks that the window's first progress bar is drawn filled from the left in proportion to its
 * value, whether enabled or disabled. The fixture's helper sets the maximum and value, grabs the
 * widget as an image, and passes the image to a pixel check that returns a problem description or
 * nothing.
 */
#include "BarPixels.h"

#include "tests/support/MainWindowFixture.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The progress bar as drawn: horizontal, filled from the left in proportion to its value.
class BarLook : public MainWindowTest {
protected:
    std::optional<std::string> drawnAt(int32_t value, int32_t maximum) {
        fw::Ref<fw::ProgressBar> bar = window->ProgressBar1();
        bar->setMaximum(maximum);
        bar->setValue(value);
        QWidget* widget = bar->widget();
        const QImage image = widget->grab().toImage();
        // The expected colours come from the palette group that matches the bar's enabled state.
        const auto group = widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
        // A maximum of 0 expects an empty bar instead of dividing by zero; 3 of 9 expects the fill
        // edge a third of the way across.
        const double filled = maximum > 0 ? double(value) / maximum : 0;
        return bar_pixels::checkFill(image, filled, widget->palette(), group);
    }
};

TEST_F(BarLook, FillsFromTheLeftInProportionToItsValue) {
    for (const auto& [value, maximum] :
         {std::pair(0, 100), std::pair(25, 100), std::pair(50, 100), std::pair(100, 100),
          std::pair(0, 9999), std::pair(3, 9), std::pair(9999, 9999), std::pair(0, 0)}) {
        SCOPED_TRACE(std::to_string(value) + " of " + std::to_string(maximum));
        EXPECT_EQ(drawnAt(value, maximum), std::nullopt);
    }
}

TEST_F(BarLook, FillsTheSameWayWhenDisabled) {
    window->ProgressBar1()->setEnabled(false);
    for (int32_t value : {0, 25, 50, 100}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(drawnAt(value, 100), std::nullopt);
    }
}

} // namespace

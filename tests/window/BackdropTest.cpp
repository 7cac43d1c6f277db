#include "framework/files/ApplicationBundle.h"
#include "tests/support/MainWindowFixture.h"
#include "window/Background.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The application's resources folder as the program finds it from the running executable, here
// <build>/tests/share/quorvelle.
fs::path resourcesFolder() {
    return fw::getApplicationBundleResources()->path();
}

// Removes the resources folder when the test ends, however it ends.
struct RemovedAtEnd {
    fs::path folder;
    ~RemovedAtEnd() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

void savePicture(const fs::path& file, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
}

// The backdrop is cached for the whole process, so its states are walked in one test, in order.
// Each look that finds no picture says on the terminal, in one line, where it looked.
TEST(Backdrop, IsLookedForUntilReadThenKept) {
    const fs::path folder = resourcesFolder();
    const fs::path file = folder / "background.png";
    ASSERT_FALSE(fs::exists(folder)) << folder << " is left over; remove it";
    RemovedAtEnd cleanup{folder};
    auto lookedFor = [&](const char* state) {
        testing::internal::CaptureStderr();
        fw::Ref<fw::Picture> picture = quorvelle::background();
        const std::string said = testing::internal::GetCapturedStderr();
        if (picture)
            EXPECT_EQ(said, "") << state;
        else
            EXPECT_EQ(said,
                      "Quorvelle: no backdrop picture could be read at " + file.string() + "\n")
                << state;
        return picture;
    };

    EXPECT_FALSE(lookedFor("no resources folder"));

    fs::create_directories(folder);
    EXPECT_FALSE(lookedFor("no background.png"));

    std::ofstream(file, std::ios::binary) << "not a picture";
    EXPECT_FALSE(lookedFor("a file that is no picture"));

    savePicture(file, QSize(40, 30), QColor(10, 20, 30));
    savePicture(folder / "background@2x.png", QSize(80, 60), QColor(30, 20, 10));
    fw::Ref<fw::Picture> loaded = lookedFor("a picture");
    ASSERT_TRUE(loaded) << "the earlier failures were not remembered";
    EXPECT_EQ(loaded->width(), 40);
    EXPECT_EQ(loaded->height(), 30);
    EXPECT_EQ(loaded->image().pixelColor(5, 5), QColor(10, 20, 30));
    EXPECT_EQ(loaded->imageFor(1.0).pixelColor(5, 5), QColor(10, 20, 30));
    EXPECT_EQ(loaded->imageFor(1.5).pixelColor(5, 5), QColor(30, 20, 10)) << "double resolution";
    EXPECT_EQ(loaded->imageFor(2.0).deviceIndependentSize(), QSizeF(40, 30));

    fs::remove(file);
    EXPECT_EQ(quorvelle::background(), loaded) << "the picture is kept once read";
}

// A companion of another size is no drawing of double resolution.
TEST(Backdrop, TakesOnlyACompanionOfTwiceTheSize) {
    QImage plain(40, 30, QImage::Format_RGB32), other(60, 60, QImage::Format_RGB32);
    plain.fill(Qt::red);
    other.fill(Qt::blue);
    fw::Picture picture(plain, other);
    EXPECT_EQ(picture.imageFor(2.0).pixelColor(0, 0), QColor(Qt::red));
}

// The window draws the drawing that suits the screen's density: CTest runs this test also at the
// scale factors 1.5 and 2, as on a screen of high density.
TEST_F(MainWindowTest, TheBackdropIsSharpOnScreensOfHighDensity) {
    QImage plain(800, 500, QImage::Format_RGB32), sharp(1600, 1000, QImage::Format_RGB32);
    plain.fill(Qt::red);
    sharp.fill(Qt::blue);
    window->setBackdrop(fw::makeRef<fw::Picture>(plain, sharp));
    const qreal density = window->contentArea()->devicePixelRatioF();
    const QImage drawn = window->contentArea()->grab().toImage();
    ASSERT_EQ(drawn.size(), (QSizeF(800, 500) * density).toSize());
    EXPECT_EQ(drawn.pixelColor(QPoint(100, 50) * density), QColor(density > 1 ? Qt::blue : Qt::red))
        << "at density " << density;
}

} // namespace

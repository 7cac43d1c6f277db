#include "window/Background.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The application's resources folder as the program finds it: "Resources" in the folder two
// levels above the running executable, here <build>/tests/Resources.
fs::path resourcesFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "Resources";
}

// Removes the resources folder when the test ends, however it ends.
struct RemovedAtEnd {
    fs::path folder;
    ~RemovedAtEnd() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

// The backdrop is cached for the whole process, so its states are walked in one test, in order.
TEST(Backdrop, IsLookedForUntilReadThenKept) {
    const fs::path folder = resourcesFolder();
    const fs::path file = folder / "background.png";
    ASSERT_FALSE(fs::exists(folder)) << folder << " is left over; remove it";
    RemovedAtEnd cleanup{folder};

    EXPECT_FALSE(quorvelle::background()) << "no Resources folder";

    fs::create_directory(folder);
    EXPECT_FALSE(quorvelle::background()) << "no background.png";

    std::ofstream(file, std::ios::binary) << "not a picture";
    EXPECT_FALSE(quorvelle::background()) << "a file that is no picture";

    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
    fw::Ref<fw::Picture> loaded = quorvelle::background();
    ASSERT_TRUE(loaded) << "the earlier failures were not remembered";
    EXPECT_EQ(loaded->width(), 40);
    EXPECT_EQ(loaded->height(), 30);
    EXPECT_EQ(loaded->image().pixelColor(5, 5), QColor(10, 20, 30));

    fs::remove(file);
    EXPECT_EQ(quorvelle::background(), loaded) << "the picture is kept once read";
}

} // namespace

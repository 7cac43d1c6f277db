#include "tests/support/MainWindowFixture.h"

#include "framework/files/Picture.h"

#include <QImage>
#include <QPalette>
#include <QPixmap>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Draws the window on each of its pages with the program's backdrop. The pictures go to the
// folder named by QUORVELLE_TEST_OUTPUT, when it is set, for a person to look at.
class WindowImage : public MainWindowTest {};

TEST_F(WindowImage, DrawsBothPagesOverTheBackdrop) {
    QImage backdrop(QStringLiteral(QUORVELLE_BACKGROUND_PNG));
    ASSERT_FALSE(backdrop.isNull());
    window->setBackdrop(fw::makeRef<fw::Picture>(backdrop));

    const QString outputFolder = qEnvironmentVariable("QUORVELLE_TEST_OUTPUT");
    if (!outputFolder.isEmpty())
        std::filesystem::create_directories(outputFolder.toStdString());
    auto save = [&](const char* name) {
        if (outputFolder.isEmpty())
            return;
        QImage picture = window->widget()->grab().toImage();
        EXPECT_TRUE(picture.save(outputFolder + "/" + name, "PNG")) << name;
    };

    save("window-append-page.png");
    window->TabPanel1()->setValue(1);
    save("window-search-page.png");

    // The free area at the top left, where the banner stands, shows the backdrop as it is.
    const QRect freeArea(0, 0, 320, 100);
    QImage content = window->contentArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected = backdrop.convertToFormat(QImage::Format_RGB32);
    const QRgb plain = window->contentArea()->palette().color(QPalette::Window).rgb();
    int differentFromPlain = 0;
    for (int y = freeArea.top(); y <= freeArea.bottom(); ++y)
        for (int x = freeArea.left(); x <= freeArea.right(); ++x) {
            ASSERT_EQ(content.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
            differentFromPlain += content.pixel(x, y) != plain;
        }
    EXPECT_GT(differentFromPlain, 1000);
}

} // namespace

#include "BarPixels.h"

#include "tests/support/MainWindowFixture.h"
#include "tests/support/TempFolder.h"

#include "framework/files/Picture.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace {

// Draws the window with the program's backdrop as a person meets it: on each of its pages, and
// after a batch that stopped half-way. The pictures go to the folder named by
// QUORVELLE_TEST_OUTPUT, when it is set, for a person to look at; the checks read the same
// pictures.
class WindowImage : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        backdrop = QImage(QStringLiteral(QUORVELLE_BACKGROUND_PNG));
        ASSERT_FALSE(backdrop.isNull());
        window->setBackdrop(fw::makeRef<fw::Picture>(backdrop));
    }

    // The whole window as drawn now, saved under the name.
    QImage picture(const char* name) {
        QImage image = window->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString outputFolder = qEnvironmentVariable("QUORVELLE_TEST_OUTPUT");
        if (!outputFolder.isEmpty()) {
            std::filesystem::create_directories(outputFolder.toStdString());
            EXPECT_TRUE(image.save(outputFolder + "/" + name, "PNG")) << name;
        }
        return image;
    }

    // A control's rectangle in the window's picture.
    QRect inPicture(const fw::RectControl& control) const {
        return control.bounds().translated(window->contentArea()->pos());
    }

    // What is wrong with the bar in the picture, if it is not filled to `fraction`.
    std::optional<std::string> barIn(const QImage& image, double fraction) {
        fw::Ref<fw::ProgressBar> bar = window->ProgressBar1();
        return bar_pixels::checkFill(image.copy(inPicture(*bar)), fraction,
                                     bar->widget()->palette(), QPalette::Active);
    }

    QImage backdrop;
};

TEST_F(WindowImage, DrawsBothPagesOverTheBackdropWithAnEmptyBar) {
    const QImage appendPage = picture("window-append-page.png");
    window->TabPanel1()->setValue(1);
    const QImage searchPage = picture("window-search-page.png");

    EXPECT_EQ(barIn(appendPage, 0), std::nullopt);
    EXPECT_EQ(barIn(searchPage, 0), std::nullopt);
    // The pages differ inside the tab panel and nowhere else.
    const QRect panel = inPicture(*window->TabPanel1());
    EXPECT_NE(appendPage.copy(panel), searchPage.copy(panel));
    auto outsidePanel = [&](QImage image) {
        QPainter(&image).fillRect(panel, Qt::black);
        return image;
    };
    EXPECT_EQ(outsidePanel(appendPage), outsidePanel(searchPage));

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

// The records give black text on white fields and black labels: a dark desktop theme does not
// turn them into light text on the light backdrop. Disabled controls keep the desktop's look.
TEST_F(WindowImage, TheRecordsColoursHoldOnADarkDesktop) {
    QPalette dark = window->widget()->palette();
    for (auto [role, colour] : {std::pair(QPalette::Window, QColor(40, 40, 40)),
                                std::pair(QPalette::Base, QColor(20, 20, 20)),
                                std::pair(QPalette::WindowText, QColor(230, 230, 230)),
                                std::pair(QPalette::Text, QColor(230, 230, 230))})
        dark.setColor(role, colour);
    window->widget()->setPalette(dark);
    const QImage image = picture("window-dark-desktop.png");

    auto darkest = [&](const fw::RectControl& control) {
        const QImage part = image.copy(inPicture(control));
        int lightness = 255;
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                lightness = std::min(lightness, QColor(part.pixel(x, y)).lightness());
        return lightness;
    };
    for (const fw::Ref<fw::Label>& label :
         {window->StaticTextVersion(), window->StaticTextItems(), window->StaticTextFolderName()})
        EXPECT_LT(darkest(*label), 60) << label->name();
    const QRect field = inPicture(*window->EditFieldTextAppend());
    EXPECT_EQ(image.pixel(field.right() - 30, field.bottom() - 10), qRgb(255, 255, 255));
    EXPECT_LT(darkest(*window->EditFieldTextAppend()), 60) << "its text";
}

// A matching subfolder half-way through the folder stops the batch there; the bar stays at the
// last file appended, half of the folder's entries, and shows it.
TEST_F(WindowImage, ABatchStoppedHalfWayLeavesTheBarHalfFilled) {
    TempFolder folder;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "x.txt", "y.txt", "z.txt"})
        folder.write(name, "");
    folder.makeFolder("m.txt");
    dialogs->chooseFolder(folder.path());
    click(window->PushButtonSelFolder());
    dialogs->answer(fw::MsgBoxCode::Yes);
    click(window->PushButtonBatch());
    ASSERT_EQ(window->ProgressBar1()->value(), 4);
    ASSERT_EQ(window->ProgressBar1()->maximum(), 8);

    EXPECT_EQ(barIn(picture("window-batch-stopped.png"), 0.5), std::nullopt);
}

} // namespace

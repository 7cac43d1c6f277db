#include "BarPixels.h"
#include "tests/support/TestPicture.h"

#include "tests/support/MainWindowFixture.h"
#include "tests/support/TempFolder.h"

#include "framework/files/Picture.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyleOptionGroupBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
        saveTestPicture(image, name);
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

// Contrast of two colours as the accessibility guidelines reckon it, from 1 (none) to 21.
double contrast(QColor a, QColor b) {
    auto luminance = [](QColor colour) {
        auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The records give black text on white fields and black labels, and the group box's caption
// stands on the backdrop too: a dark desktop theme does not turn them into light text on the
// light backdrop. The list, the tabs and the buttons follow the desktop.
TEST_F(WindowImage, WhatStandsOnTheBackdropStaysReadableOnADarkDesktop) {
    QPalette dark = window->widget()->palette();
    for (auto [role, colour] : {std::pair(QPalette::Window, QColor(40, 40, 40)),
                                std::pair(QPalette::Button, QColor(40, 40, 40)),
                                std::pair(QPalette::Base, QColor(20, 20, 20)),
                                std::pair(QPalette::WindowText, QColor(230, 230, 230)),
                                std::pair(QPalette::ButtonText, QColor(230, 230, 230)),
                                std::pair(QPalette::Text, QColor(230, 230, 230))})
        dark.setColor(role, colour);
    window->widget()->setPalette(dark);
    const QImage image = picture("window-dark-desktop.png");
    const QImage behind = backdrop.convertToFormat(QImage::Format_RGB32);
    const QPoint content = window->contentArea()->pos();

    // The strongest contrast of a drawn pixel with the backdrop beneath it: the text's.
    auto textContrast = [&](QRect area) {
        double strongest = 1;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                strongest =
                    std::max(strongest, contrast(image.pixelColor(x, y),
                                                 behind.pixelColor(QPoint(x, y) - content)));
        return strongest;
    };
    for (const fw::Ref<fw::Label>& label :
         {window->StaticTextVersion(), window->StaticTextItems(), window->StaticTextFolderName(),
          window->StaticTextFolderName1()})
        EXPECT_GT(textContrast(inPicture(*label)), 7) << label->Name();
    auto* box = static_cast<QGroupBox*>(window->GroupBox1()->widget());
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel;
    const QRect caption =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_GT(textContrast(caption.translated(inPicture(*window->GroupBox1()).topLeft())), 7)
        << "the group box's caption";

    const QRect field = inPicture(*window->EditFieldTextAppend());
    EXPECT_EQ(image.pixel(field.right() - 30, field.bottom() - 10), qRgb(255, 255, 255));
    EXPECT_GT(textContrast(field.adjusted(4, 4, -30, -4)), 7) << "its text";
    const QRect list = inPicture(*window->ListBox1());
    EXPECT_EQ(image.pixelColor(list.center()), QColor(20, 20, 20)) << "the desktop's";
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
    ASSERT_EQ(window->ProgressBar1()->Value(), 4);
    ASSERT_EQ(window->ProgressBar1()->Maximum(), 8);

    EXPECT_EQ(barIn(picture("window-batch-stopped.png"), 0.5), std::nullopt);
}

} // namespace

#include "tests/support/MainWindowFixture.h"
#include "tests/support/TestPicture.h"

#include "framework/ui/FrameClock.h"
#include "framework/ui/Runtime.h"

#include <QCoreApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QImage>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>

namespace {

// Counts the paints that a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~PaintCounter() override { widget_->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

private:
    QWidget* widget_;
};

// The window's painting against a clock that moves only when the test moves it.
class PaintPacingTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        QCoreApplication::processEvents();
        now = 1'000;
        fw::FrameClock::useClock([] { return now; });
    }

    void TearDown() override {
        fw::FrameClock::useClock(nullptr);
        MainWindowTest::TearDown();
    }

    // One step of a walk: the bar and then the label change, each with an immediate repaint.
    void step(int value) {
        window->ProgressBar1()->setValue(value);
        window->ProgressBar1()->Refresh(true);
        window->StaticTextItems()->setText(std::to_string(value) + " items");
        window->StaticTextItems()->Refresh(true);
    }

    // One step of a listing that matches: a row, then the bar and the label.
    void listingStep(int value) {
        char name[32];
        std::snprintf(name, sizeof name, "entry %04d.txt", value);
        const std::string row = name;
        window->ListBox1()->AddRow(std::span(&row, 1));
        window->ListBox1()->Refresh(true);
        step(value);
    }

    static constexpr int64_t frame = fw::FrameClock::frameMilliseconds;
    static inline int64_t now = 0;
};

// What the widget shows on the screen: what its last paint left there, without painting anew.
QImage onScreen(const QWidget& widget) {
    QWindow* screenWindow = widget.window()->windowHandle();
    const QImage screen = screenWindow->screen()->grabWindow(screenWindow->winId()).toImage();
    return screen.copy(QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()));
}

// The rows of text in the picture of a list's viewport: bands of lines that differ from the
// list's background, from the top down to the first line of background below a band.
int rowsOfText(const QImage& viewport, QColor background) {
    int rows = 0;
    bool inRow = false;
    for (int y = 0; y < viewport.height(); ++y) {
        bool text = false;
        for (int x = 0; x < viewport.width() && !text; ++x)
            text = viewport.pixelColor(x, y) != background;
        if (text && !inRow)
            ++rows;
        inRow = text;
    }
    return rows;
}

TEST_F(PaintPacingTest, AWalkThatDoesNotYieldPaintsAtOnceButAtMostOncePerFrame) {
    PaintCounter bar(window->ProgressBar1()->widget());
    PaintCounter label(window->StaticTextItems()->widget());
    step(1);
    EXPECT_EQ(bar.paints, 1) << "the first immediate repaint comes at once";
    EXPECT_EQ(label.paints, 0) << "the label's waits: one immediate repaint per frame in all";
    now += frame - 1;
    step(2);
    EXPECT_EQ(bar.paints, 1) << "within the same frame the repaints wait";
    now += 1;
    step(3);
    EXPECT_EQ(bar.paints, 2) << "the next frame paints again";
    EXPECT_EQ(label.paints, 1) << "and with it what waited";

    QCoreApplication::processEvents();
    EXPECT_EQ(label.paints, 2) << "the last state is painted when the walk ends";
}

TEST_F(PaintPacingTest, AWalkThatYieldsAtEveryStepPaintsOncePerFrameAtItsYieldPoint) {
    PaintCounter bar(window->ProgressBar1()->widget());
    PaintCounter label(window->StaticTextItems()->widget());
    int value = 0;
    constexpr int frames = 4, stepsPerFrame = 5;
    for (int f = 0; f < frames; ++f) {
        int barBefore = bar.paints, labelBefore = label.paints;
        for (int s = 0; s < stepsPerFrame; ++s) {
            step(++value);
            fw::RuntimeBackgroundTask();
        }
        EXPECT_EQ(bar.paints - barBefore, 1) << "frame " << f;
        EXPECT_EQ(label.paints - labelBefore, 1) << "frame " << f;
        now += frame;
    }

    // A walk that stops yielding for two frames gets its immediate repaints back.
    now += frame;
    step(++value);
    EXPECT_EQ(bar.paints, frames + 1);
}

// Each paint during a listing shows every row listed so far, as the bar and the label show how
// far the walk has come: the rows from the top as far as the list is high, and a scroll bar
// over all of them; so does the last paint, after the walk. The list paints once per frame
// (at the yield point, or at once where the walk does not yield), and its view (which the
// accessibility layer reads) learns of new rows once per frame, not once per row.
TEST_F(PaintPacingTest, EachPaintOfAListingShowsTheRowsListedSoFar) {
    for (bool yields : {true, false}) {
        SCOPED_TRACE(yields ? "a walk that yields at every step" : "a walk that never yields");
        window->ListBox1()->DeleteAllRows();
        fw::FrameClock::useClock([] { return now; });
        auto* view = static_cast<QListView*>(window->ListBox1()->widget());
        const QColor background = view->palette().color(QPalette::Base);
        PaintCounter paints(view->viewport());
        int toldOfRows = 0;
        QMetaObject::Connection told = QObject::connect(
            view->model(), &QAbstractItemModel::rowsInserted, [&] { ++toldOfRows; });

        // Known once the first row shows.
        int rowHeight = 0, rowsThatFit = 0;
        auto expectShown = [&](int listed, const QString& savedAs = {}) {
            SCOPED_TRACE(std::to_string(listed) + " rows listed");
            if (rowHeight == 0) {
                rowHeight = view->sizeHintForRow(0);
                ASSERT_GT(rowHeight, 0);
                rowsThatFit = view->viewport()->height() / rowHeight;
            }
            const QImage shown = onScreen(*view->viewport());
            if (!savedAs.isEmpty())
                saveTestPicture(shown, savedAs + (yields ? "-yielding.png" : "-not-yielding.png"));
            const QImage fullRows = shown.copy(0, 0, shown.width(), rowsThatFit * rowHeight);
            EXPECT_EQ(rowsOfText(fullRows, background), std::min(listed, rowsThatFit));
            EXPECT_EQ(view->model()->rowCount(), listed) << "the rows that a screen reader reads";
            const QScrollBar* scrollBar = view->verticalScrollBar();
            if (listed > rowsThatFit) {
                EXPECT_EQ(scrollBar->maximum() + scrollBar->pageStep(), listed) << "the scroll bar";
            }
        };

        constexpr int frames = 30, stepsPerFrame = 11;
        int listed = 0;
        for (int f = 0; f < frames; ++f) {
            // The frame's first step is the first after a frame has passed: the list paints there.
            for (int s = 0; s < stepsPerFrame; ++s) {
                listingStep(++listed);
                if (yields)
                    fw::RuntimeBackgroundTask();
                if (s == 0)
                    expectShown(listed, f == 2 ? "list-during-a-walk" : "");
            }
            now += frame;
        }
        EXPECT_LE(paints.paints, frames + 1) << "once per frame, and once more";
        EXPECT_LE(toldOfRows, frames + 1);

        QCoreApplication::processEvents();
        expectShown(listed, "list-after-a-walk");
        QObject::disconnect(told);
    }
}

// The window system may have the window painted on its own (when it is uncovered, say); a label
// that changes after such a paint must still be painted anew.
TEST_F(PaintPacingTest, AChangeAfterAPaintTheWindowSystemAskedForIsPaintedToo) {
    PaintCounter label(window->StaticTextItems()->widget());
    window->StaticTextItems()->setText("1 items");
    QWindow* screenWindow = window->widget()->windowHandle();
    ASSERT_NE(screenWindow, nullptr);
    QExposeEvent exposed(QRegion(QRect(QPoint(0, 0), screenWindow->size())));
    QCoreApplication::sendEvent(screenWindow, &exposed);
    ASSERT_EQ(label.paints, 1);

    window->StaticTextItems()->setText("2 items");
    QCoreApplication::processEvents();
    EXPECT_EQ(label.paints, 2);
}

} // namespace

#include "tests/support/MainWindowFixture.h"

#include "framework/ui/FrameClock.h"
#include "framework/ui/Runtime.h"

#include <QCoreApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QWindow>

#include <gtest/gtest.h>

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

    static constexpr int64_t frame = fw::FrameClock::frameMilliseconds;
    static inline int64_t now = 0;
};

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

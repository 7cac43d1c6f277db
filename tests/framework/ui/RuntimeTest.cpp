/*
 * Checks the runtime's handling of errors and events. One test checks the text built for an
 * unhandled exception. Another checks that guarded turns a failure into a message through the
 * scripted dialog host. Others check how callFunctionWithExceptionHandling sorts exceptions and
 * how withLineBreaks treats each kind of line break. The last checks that clicks posted while
 * RuntimeBackgroundTask runs never reach a button.
 */
#include "framework/ui/Runtime.h"
#include "framework/runtime/Exceptions.h"
#include "framework/ui/DialogHost.h"
#include "tests/support/ScriptedDialogHost.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

namespace {

TEST(UnhandledExceptionTest, TheMessageNamesTheClassTheErrorWithItsTextAndTheMessage) {
    struct Case {
        std::exception_ptr exception;
        std::vector<std::string> expectedParts;
    };
    const Case cases[] = {
        {std::make_exception_ptr(fw::IOException(ENOSPC)),
         {"IOException", "Error number 28", "No space left on device"}},
        {std::make_exception_ptr(fw::NilObjectException()), {"NilObjectException"}},
        {std::make_exception_ptr(fw::ThreadAccessingUIException()),
         {"ThreadAccessingUIException", "application's main thread"}},
        {std::make_exception_ptr(std::out_of_range("position 7")),
         {"std::out_of_range", "position 7"}},
    };
    for (const Case& c : cases) {
        try {
            // Rethrowing and catching as std::exception passes the object's real type to
            // unhandledExceptionText, which must contain each expected part.
            std::rethrow_exception(c.exception);
        } catch (const std::exception& e) {
            std::string text = fw::unhandledExceptionText(e);
            for (const std::string& part : c.expectedParts)
                EXPECT_NE(text.find(part), std::string::npos) << text;
        }
    }
    EXPECT_EQ(fw::unhandledExceptionText(fw::NilObjectException()).find("Error number"),
              std::string::npos)
        << "no error number is shown when there is none";
}

TEST(UnhandledExceptionTest, TheEventBoundaryShowsTheFailureAndLetsNothingThrough) {
    // The scripted host records messages instead of showing them, so the test can read what
    // guarded reported.
    testing_support::ScopedDialogScript dialogs;
    EXPECT_NO_THROW(fw::guarded([] { throw fw::IOException(EACCES); }));
    EXPECT_NO_THROW(fw::guarded([] { throw std::runtime_error("plain failure"); }));
    // Both exceptions were swallowed, and each produced exactly one message, in the order raised.
    ASSERT_EQ(dialogs->messages().size(), 2u);
    EXPECT_NE(dialogs->messages()[0].text.find("Permission denied"), std::string::npos);
    EXPECT_NE(dialogs->messages()[1].text.find("plain failure"), std::string::npos);
}

// A runtime exception comes back as an exception_ptr, a normal return gives a null one, and any
// other exception type propagates.
TEST(ExceptionHelperTest, GivesTheRuntimeExceptionRaisedAndPassesOthersOn) {
    auto raisesIo = [](void*) { throw fw::IOException(EIO); };
    auto returns = [](void* flag) { *static_cast<bool*>(flag) = true; };
    auto raisesOther = [](void*) { throw std::logic_error("not ours"); };

    std::exception_ptr caught = fw::callFunctionWithExceptionHandling(raisesIo, nullptr);
    ASSERT_TRUE(caught);
    EXPECT_THROW(std::rethrow_exception(caught), fw::IOException);

    bool ran = false;
    EXPECT_FALSE(fw::callFunctionWithExceptionHandling(returns, &ran));
    EXPECT_TRUE(ran);

    EXPECT_THROW(fw::callFunctionWithExceptionHandling(raisesOther, nullptr), std::logic_error);
}

TEST(MessageTextTest, CarriageReturnLineFeedAndBothAreEachOneLineBreak) {
    EXPECT_EQ(fw::withLineBreaks("a\rb\nc\r\nd"), "a\nb\nc\nd");
    // Here \r, then \r\n, then \n gives three breaks: the \r\n pair counts once, not twice.
    EXPECT_EQ(fw::withLineBreaks("\r\r\n\n"), "\n\n\n");
    EXPECT_EQ(fw::withLineBreaks(""), "");
}

// A walk yields to the window at most once per frame; a click that arrives meanwhile must not
// run a handler, neither during the walk nor after it.
TEST(WalkYieldTest, AClickDuringAWalkNeverReachesTheButton) {
    QPushButton button("Select Folder");
    button.resize(100, 30);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });

    QPointF centre(50, 15);
    for (int step = 0; step < 3; ++step) {
        QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, centre,
                                                             centre, Qt::LeftButton, Qt::LeftButton,
                                                             Qt::NoModifier));
        QCoreApplication::postEvent(&button,
                                    new QMouseEvent(QEvent::MouseButtonRelease, centre, centre,
                                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        // Each step posts one press and release before the background task runs.
        QThread::msleep(20); // longer than a display frame, so the yield lets events in
        fw::RuntimeBackgroundTask();
    }
    // This delivers anything still queued. Zero clicks afterwards means the clicks were dropped,
    // not just delayed.
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);

    // Outside a walk the same click works.
    QCoreApplication::postEvent(&button,
                                new QMouseEvent(QEvent::MouseButtonPress, centre, centre,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&button,
                                new QMouseEvent(QEvent::MouseButtonRelease, centre, centre,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    // The same press and release with no background task in between reach the handler exactly
    // once.
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
}

} // namespace

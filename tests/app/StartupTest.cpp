/*
 * Tests the program's start-up and shut-down by running it in-process through programMain while a
 * runtime trace hook records every named event. Each test passes a callback that runProgram calls
 * at every event. The callback samples state at "RuntimeRun" and usually ends the loop there, or
 * throws at a chosen event to make that step fail. Assertions then check order with inOrder, which
 * matches a subsequence, and counts with countOf, along with the exit status and the messages the
 * scripted dialog host recorded. The last two tests check initializeModule's class registrations
 * and App's class table directly, without running the loop.
 */
#include "app/Startup.h"
#include "app/App.h"
#include "app/FileTypes.h"
#include "framework/files/FileTypeRegistry.h"
#include "framework/files/FolderItem.h"
#include "framework/runtime/ClassTable.h"
#include "framework/ui/FrameClock.h"
#include "framework/ui/Runtime.h"
#include "framework/ui/Window.h"
#include "tests/support/MainWindowActions.h"
#include "tests/support/ScriptedDialogHost.h"
#include "tests/support/TempFolder.h"
#include "window/SelectedFolder.h"
#include "window/Window1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// Runs the whole program with its boundary recorded; `during` runs at each recorded event.
struct RecordedRun {
    // Every trace event, in the order the runtime reported it, including events after the one
    // where the callback asked to quit.
    Events events;
    // Starts at -1, a value no test expects, and is overwritten by programMain's return value.
    int exitStatus = -1;
};

// Installs the trace before programMain so even the earliest start-up events are recorded. An
// exception thrown by during leaves the trace callback inside whatever runtime step emitted the
// event, which is how tests make a chosen step fail.
RecordedRun runProgram(const std::function<void(std::string_view)>& during) {
    RecordedRun run;
    fw::setRuntimeTrace([&](std::string_view event) {
        run.events.emplace_back(event);
        during(event);
    });
    run.exitStatus = quorvelle::programMain();
    // Cleared so that events traced later do not call into run and during, which live only as long
    // as this call.
    fw::setRuntimeTrace(nullptr);
    return run;
}

// Ends the event loop as soon as it runs, as choosing Quit would.
void quitWhenTheLoopRuns(std::string_view event) {
    // "RuntimeRun" marks the start of the event loop, so quitting here takes the run through the
    // whole start-up and straight into shut-down.
    if (event == "RuntimeRun")
        fw::quitApplication();
}

// Matches expected as a subsequence: each wanted name is searched from the previous match, so
// other events may lie between. For example, events {A, X, B, C} with {A, C} finds A at 0 and C at
// 3, giving true, while {C, A} finds C at 3 and no A after it, giving false. Because the search
// starts at the previous match itself, a repeated name can match one event: {A, A} against {A} is
// true.
bool inOrder(const Events& events, const Events& expected) {
    auto position = events.begin();
    for (const std::string& wanted : expected) {
        position = std::find(position, events.end(), wanted);
        if (position == events.end())
            return false;
    }
    return true;
}

// Exact-match count, used to assert that something happened once or never, which inOrder cannot
// show.
size_t countOf(const Events& events, std::string_view event) {
    return size_t(std::count(events.begin(), events.end(), event));
}

// Each test owns a scripted dialog host for its whole run, so message boxes the program shows are
// recorded in dialogs->messages() and answered by script instead of waiting for a user.
class StartupTest : public ::testing::Test {
protected:
    testing_support::ScopedDialogScript dialogs;
};

TEST_F(StartupTest, TheNormalRoadRunsEveryStepInOrderAndEndsWithTheExitStatus) {
    // A weak_ptr, so the test does not keep the window alive; its expiry after the run shows that
    // shut-down released the window.
    std::weak_ptr<fw::Window> windowDuringTheLoop;
    bool windowOpenDuringTheLoop = false;
    bool helperInstalled = false;
    int32_t pluginEntries = -1;
    RecordedRun run = runProgram([&](std::string_view event) {
        if (event == "RuntimeRun") {
            windowDuringTheLoop = fw::Window::getImplicitWindow("Window1.Window1").shared();
            windowOpenDuringTheLoop = !windowDuringTheLoop.expired();
            // Comparing addresses shows that SetExceptionHelper installed this particular
            // function.
            helperInstalled = fw::exceptionHelper() == &fw::callFunctionWithExceptionHandling;
            pluginEntries = fw::pluginEntryCount();
        }
        // Sampling comes first; quitting only asks the loop to end, and shut-down runs after this
        // callback returns.
        quitWhenTheLoopRuns(event);
    });

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(windowOpenDuringTheLoop);
    EXPECT_TRUE(windowDuringTheLoop.expired()) << "the main window outlives the shut-down";
    EXPECT_TRUE(helperInstalled);
    EXPECT_EQ(pluginEntries, 0) << "an empty plug-in table";
    // The release events come after FinalizeFramework and before RuntimeExit, so objects are freed
    // inside shut-down and not at process exit.
    EXPECT_TRUE(inOrder(run.events, {"RuntimeInit", "InitializeFramework", "SetExceptionHelper",
                                     "InitExternalClasses", "InitPluginEntrypoints",
                                     "RegisterAppObject", "RunFrameworkInitialization",
                                     "RuntimeRun", "FinalizeFramework", "Release FileTypes.pText",
                                     "Release MenuBar1._implicitInstance", "RuntimeExit"}))
        << ::testing::PrintToString(run.events);
    // The window's widget, then its building events, each once, in their order.
    const Events building = {"Window1.Window1 makes its widget", "Window1.Window1 raises Layout",
                             "Window1.Window1 raises CreateControls",
                             "Window1.Window1 raises AddMenuHandlers",
                             "Window1.Window1 raises Open"};
    // The counts and the order are checked separately, because inOrder alone would accept a
    // building event raised twice.
    for (const std::string& event : building)
        EXPECT_EQ(countOf(run.events, event), 1u) << event;
    EXPECT_TRUE(inOrder(run.events, building)) << ::testing::PrintToString(run.events);
    // No folder was chosen, so there was none to release.
    EXPECT_EQ(countOf(run.events, "Release Module1.folderselected"), 0u);
    EXPECT_EQ(countOf(run.events, "UnhandledException"), 0u);
    EXPECT_TRUE(dialogs->messages().empty());
    // The module object was released to null during shut-down, not merely left behind.
    EXPECT_FALSE(FileTypes::pText);
    EXPECT_TRUE(fw::Window::openWindows().empty());
}

// Setting folderselected while the loop runs gives shut-down a third object to release, which must
// fall between pText and the menu bar's instance.
TEST_F(StartupTest, ShutDownReleasesTheThreeModuleObjectsInOrder) {
    RecordedRun run = runProgram([](std::string_view event) {
        if (event == "RuntimeRun")
            Module1::folderselected = fw::FolderItem::fromPath("/tmp");
        quitWhenTheLoopRuns(event);
    });

    EXPECT_TRUE(inOrder(run.events, {"FinalizeFramework", "Release FileTypes.pText",
                                     "Release Module1.folderselected",
                                     "Release MenuBar1._implicitInstance", "RuntimeExit"}));
    EXPECT_FALSE(Module1::folderselected);
}

TEST_F(StartupTest, TheDocumentTypeIsRegisteredOnceBeforeTheApplicationAndDeregisteredAtShutDown) {
    std::vector<fw::RegisteredFileType> typesWhenTheLoopRan;
    RecordedRun run = runProgram([&](std::string_view event) {
        if (event == "RuntimeRun")
            typesWhenTheLoopRan = fw::registeredFileTypes();
        quitWhenTheLoopRuns(event);
    });

    // The registration event has the form name|creator|type|extensions, as the file-type tests
    // show; here the extensions are empty, which leaves the trailing bar.
    const std::string registration = "RegisterFileType text|R*ch|TEXT|";
    EXPECT_EQ(countOf(run.events, registration), 1u);
    EXPECT_EQ(countOf(run.events, "DeregisterFileType text"), 1u);
    EXPECT_TRUE(inOrder(run.events, {"InitPluginEntrypoints", registration, "RegisterAppObject",
                                     "RuntimeRun", "FinalizeFramework", "Release FileTypes.pText",
                                     "DeregisterFileType text"}))
        << ::testing::PrintToString(run.events);
    ASSERT_EQ(typesWhenTheLoopRan.size(), 1u);
    EXPECT_EQ(typesWhenTheLoopRan[0].name, "text");
    EXPECT_TRUE(fw::registeredFileTypes().empty());
}

TEST_F(StartupTest, AnExceptionInEarlyStartUpIsHandledOnceAndShutDownStillRuns) {
    // Raised where the plug-in table is set up, and where the document type is registered: in
    // either case no application object is made.
    for (const char* failingStep : {"InitPluginEntrypoints", "RegisterFileType text|R*ch|TEXT|"}) {
        SCOPED_TRACE(failingStep);
        // A fresh script for each case shadows the fixture's, so each case's message count starts
        // at zero.
        testing_support::ScopedDialogScript dialogs;
        RecordedRun run = runProgram([&](std::string_view event) {
            // Nothing here quits: the failure itself must stop start-up before the loop, or the
            // run would not end.
            if (event == failingStep)
                throw fw::NilObjectException();
        });

        EXPECT_EQ(countOf(run.events, "UnhandledException"), 1u);
        EXPECT_EQ(countOf(run.events, "RegisterAppObject"), 0u) << "the rest of early start-up";
        EXPECT_EQ(countOf(run.events, "RunFrameworkInitialization"), 0u) << "no main window";
        EXPECT_EQ(countOf(run.events, "RuntimeRun"), 0u) << "no event loop";
        EXPECT_TRUE(
            inOrder(run.events, {"UnhandledException", "FinalizeFramework", "RuntimeExit"}));
        // Shut-down still runs and the status is 1 because the unhandled-exception handling ran.
        EXPECT_EQ(run.exitStatus, 1);
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_NE(dialogs->messages()[0].text.find("NilObjectException"), std::string::npos);
    }
}

// A script or a desktop session tells a failed run by its exit status: 1 once the
// unhandled-exception handling has run, whether or not the run went on after it; 0 after a
// plain Quit, also when the run before it failed.
TEST_F(StartupTest, TheExitStatusIsOneAfterAnUnhandledExceptionAndZeroAfterAPlainQuit) {
    struct Case {
        const char* what;
        std::function<void(std::string_view)> during;
        int exitStatus;
    };
    const Case cases[] = {
        {"the main window fails while it is built",
         [](std::string_view event) {
             if (event == "Window1.Window1 raises CreateControls")
                 throw fw::NilObjectException();
         },
         1},
        {"a handler fails, and the user quits after the message",
         [](std::string_view event) {
             if (event == "RuntimeRun")
                 QTimer::singleShot(0, [] {
                     fw::guarded([] { throw fw::IOException(EIO); });
                     fw::quitApplication();
                 });
         },
         1},
        {"the user quits", &quitWhenTheLoopRuns, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScopedDialogScript dialogs;
        RecordedRun run = runProgram(c.during);

        EXPECT_EQ(run.exitStatus, c.exitStatus);
        // The expected status doubles as the expected message count: one failure gives status 1
        // and one message, a plain quit gives 0 and none.
        EXPECT_EQ(dialogs->messages().size(), size_t(c.exitStatus)) << "one message per failure";
        EXPECT_TRUE(inOrder(run.events, {"FinalizeFramework", "RuntimeExit"}));
    }
}

// A close asked for while a batch runs (the window manager's close button, say) waits for the
// batch: every file gets the text once, and when the last message has been dismissed the window
// closes and the program shuts down as after Quit.
TEST_F(StartupTest, ACloseAskedForDuringABatchIsCarriedOutAfterIt) {
    // Three files whose content is their own name, so a second append would show as a doubled "+".
    TempFolder folder;
    const std::vector<std::string> names{"a.txt", "b.txt", "c.txt"};
    for (const std::string& name : names)
        folder.write(name, name);
    // Every step of the walk gives the event loop a turn: the close arrives during the walk.
    fw::FrameClock::useClock([] {
        static int64_t now = 0;
        return now += 1000;
    });
    bool stillRunning = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    // A fallback: if the window never closes, the timer ends the loop after 10 seconds and sets
    // stillRunning, so the test fails instead of hanging.
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        stillRunning = true;
        QCoreApplication::exit(0);
    });

    RecordedRun run = runProgram([&](std::string_view event) {
        if (event != "RuntimeRun")
            return;
        fw::Ref<quorvelle::Window1> window = quorvelle::Window1::Window1_();
        window->EditFieldTextAppend()->setText("+");
        // Scripts the folder dialog's answer; clicking the select button then picks this folder.
        dialogs->chooseFolder(folder.path());
        testing_support::click(window->PushButtonSelFolder());
        QWindow* shownWindow = window->widget()->windowHandle();
        ASSERT_TRUE(shownWindow);
        // The confirmation is answered Yes, and the close is posted at that moment, so it reaches
        // the window while the batch walks the files.
        dialogs->answer(fw::MsgBoxCode::Yes, [shownWindow] {
            QCoreApplication::postEvent(shownWindow, new QCloseEvent);
        });
        fw::Ref<fw::PushButton> batchAppend = window->PushButtonBatch();
        // The click is queued with the button's widget as context, so it runs from the event loop
        // after this trace callback returns, and it is dropped if the widget is destroyed first.
        QTimer::singleShot(0, batchAppend->widget(),
                           [batchAppend] { testing_support::click(batchAppend); });
        deadline.start(10000);
    });
    // Reset here, after programMain has returned, so the fake clock covered the whole run.
    fw::FrameClock::useClock(nullptr);

    EXPECT_FALSE(stillRunning) << "the window never closed";
    EXPECT_EQ(run.exitStatus, 0);
    // Each file ends as its name plus one "+", so each got the text exactly once despite the
    // close.
    for (const std::string& name : names)
        EXPECT_EQ(folder.read(name), name + "+");
    EXPECT_EQ(
        dialogs->messageTexts(),
        (std::vector<std::string>{"3 files will be edited. Are you sure?", "Process completed!"}));
    EXPECT_TRUE(inOrder(run.events, {"RuntimeRun", "FinalizeFramework", "RuntimeExit"}));
    EXPECT_EQ(countOf(run.events, "UnhandledException"), 0u);
    EXPECT_TRUE(fw::Window::openWindows().empty());
}

// initializeModule is called twice; the position lambda asserts each name is registered once and
// returns its index, so the second call registered nothing again.
TEST_F(StartupTest, TheSystemsClassesRegisterOnceAfterTheFrameworksInTheirOrder) {
    quorvelle::initializeModule();
    quorvelle::initializeModule();
    const auto& classes = fw::registeredClasses();
    auto position = [&](std::string_view name) {
        EXPECT_EQ(std::count(classes.begin(), classes.end(), name), 1) << name;
        // If a name is missing, find returns the end and the index equals the size; the count
        // expectation above has already failed by then.
        return std::find(classes.begin(), classes.end(), name) - classes.begin();
    };
    EXPECT_LT(position("Window"), position("Window1.Window1"));
    EXPECT_LT(position("Window1.Window1"), position("App"));
    EXPECT_LT(position("App"), position("MenuBar1.MenuBar1"));
}

TEST(AppClassTest, TheApplicationObjectIsABareApplicationWithAnEmptyConstructor) {
    const fw::ClassTable& app = quorvelle::App::lookup();
    const fw::ClassTable& base = fw::Application::lookup();
    EXPECT_EQ(app.name, "App");
    EXPECT_EQ(app.parent, &base);
    EXPECT_EQ(base.members.size(), 45u);
    EXPECT_EQ(base.events.size(), 10u);
    EXPECT_EQ(base.properties.size(), 18u);
    ASSERT_EQ(app.members.size(), 46u);
    // App's methods are the base's methods in the same order, followed by exactly one more.
    ASSERT_EQ(app.methods.size(), base.methods.size() + 1);
    EXPECT_TRUE(std::equal(base.methods.begin(), base.methods.end(), app.methods.begin()));
    // The added member is last in the list; its signature is compared as stored.
    const fw::MemberRecord& constructor = app.members.back();
    EXPECT_EQ(constructor.name, "Constructor");
    EXPECT_EQ(constructor.signature, "%%");
    ASSERT_EQ(constructor.attributes.size(), 1u);
    EXPECT_EQ(constructor.attributes[0].name, "__Scope");
    EXPECT_EQ(constructor.attributes[0].value, "Public");
    // No event has an implementation, so App handles none of the application events itself.
    for (const fw::EventRecord& event : app.events)
        EXPECT_FALSE(event.implementation) << event.name;
}

} // namespace

#include "Runtime.h"

#include "Application.h"
#include "DialogHost.h"
#include "DisplayCheck.h"
#include "FrameClock.h"
#include "Window.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/LoopTurn.h"
#include "framework/runtime/MainThread.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QTimer>
#include <QtDebug>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>

namespace fw {

namespace {

struct RuntimeState {
    std::unique_ptr<QApplication> ownedApplication;
    Ref<Application> application;     // never read: it keeps the application object until the end
    ExceptionHelper helper = nullptr; // read only by tests, through exceptionHelper()
    int32_t pluginEntries = -1;       // read only by tests, through pluginEntryCount()
    bool exceptionWentUnhandled = false;
};

RuntimeState& state() {
    static RuntimeState runtime;
    return runtime;
}

} // namespace

void RuntimeInit() {
    traceRuntime("RuntimeInit");
    recordMainThread();
    // A write past a file-size limit then fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!QCoreApplication::instance()) {
        // Where Qt would find no display, it aborts with advice to reinstall: one plain line
        // and status 1 say what is wrong instead.
        if (std::optional<std::string> why = whyNoDisplayOpens(DisplayEnvironment::current())) {
            std::fprintf(stderr, "Quorvelle: no display could be opened: %s\n", why->c_str());
            std::exit(1);
        }
        // The program reads no arguments: Qt is given the program's name alone.
        static int argumentCount = 1;
        static char programName[] = "quorvelle";
        static char* arguments[] = {programName, nullptr};
        state().ownedApplication = std::make_unique<QApplication>(argumentCount, arguments);
    }
    QApplication::setApplicationDisplayName("Quorvelle");
    QApplication::setQuitOnLastWindowClosed(true);
}

int32_t RuntimeExit() {
    traceRuntime("RuntimeExit");
    state().application = nullptr;
    state().helper = nullptr;
    state().pluginEntries = -1;
    state().ownedApplication.reset();
    forgetMainThread();
    return std::exchange(state().exceptionWentUnhandled, false) ? 1 : 0;
}

void runFrameworkInitialization(PlainEntry lateStartup) {
    traceRuntime("RunFrameworkInitialization");
    if (lateStartup)
        lateStartup();
}

void runtimeRun() {
    traceRuntime("RuntimeRun");
    if (!Window::openWindows().empty())
        QApplication::exec();
}

bool quitApplication() {
    traceRuntime("Quit");
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    return true;
}

namespace {

std::string exceptionClassName(const std::exception& exception) {
    if (auto* runtimeException = dynamic_cast<const RuntimeException*>(&exception))
        return runtimeException->className();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(exception).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? demangled.get() : typeid(exception).name();
}

} // namespace

std::string unhandledExceptionText(const std::exception& exception) {
    auto* runtimeException = dynamic_cast<const RuntimeException*>(&exception);
    std::string text =
        "An exception of class " + exceptionClassName(exception) + " was not handled.";
    if (!runtimeException)
        return text + "\n" + exception.what();
    if (runtimeException->errorNumber() != 0)
        text += "\nError number " + std::to_string(runtimeException->errorNumber()) + ": " +
                std::strerror(runtimeException->errorNumber());
    if (!runtimeException->message().empty())
        text += "\n" + runtimeException->message();
    return text;
}

void unhandledException(const std::exception& exception) {
    state().exceptionWentUnhandled = true;
    traceRuntime("UnhandledException");
    try {
        MsgBox(unhandledExceptionText(exception));
    } catch (const std::exception& failure) {
        qWarning("Could not report an unhandled exception: %s", failure.what());
    }
}

namespace {

// Swallows the user's input while a walk yields: a click or a key press made during a walk never
// reaches a handler, neither then nor after the walk.
class InputDuringWalk : public QObject {
public:
    InputDuringWalk() { qApp->installEventFilter(this); }
    ~InputDuringWalk() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void RuntimeBackgroundTask() {
    if (!FrameClock::eventLoopTurnDue())
        return;
    InputDuringWalk swallowed;
    QCoreApplication::processEvents();
    LoopTurn::begin();
    FrameClock::eventLoopTurned();
}

// Kept because the program's design has these start-up steps: see Runtime.h.

void runtimeInitExternalClasses() {
    traceRuntime("InitExternalClasses");
}

void initPluginEntrypoints() {
    traceRuntime("InitPluginEntrypoints");
    state().pluginEntries = 0;
}

int32_t pluginEntryCount() {
    return state().pluginEntries;
}

void runtimeRegisterAppObject(const Ref<Application>& application) {
    traceRuntime("RegisterAppObject");
    state().application = application;
}

std::exception_ptr callFunctionWithExceptionHandling(void (*function)(void*), void* argument) {
    try {
        function(argument);
    } catch (const RuntimeException&) {
        return std::current_exception();
    }
    return nullptr;
}

void runtimeSetExceptionHelper(ExceptionHelper helper) {
    traceRuntime("SetExceptionHelper");
    state().helper = helper;
}

ExceptionHelper exceptionHelper() {
    return state().helper;
}

} // namespace fw

#pragma once

#include "framework/runtime/LoopTurn.h"
#include "framework/runtime/Ref.h"
#include "framework/runtime/Trace.h"

#include <exception>
#include <functional>
#include <string_view>

namespace fw {

class Application;
class RuntimeException;

// The framework's life: started once, an event loop, ended once.

// Starts the framework: records the main thread, makes the Qt application object when the
// process has none yet, and sets up the process for safe file writing. When it would make the
// application object but no display can be opened, it says why on one line and ends the process
// with status 1.
void RuntimeInit();
// Ends the framework: forgets the application object and the main thread, and returns the
// program's exit status: 1 when the unhandled-exception handling ran since the framework started,
// 0 otherwise.
int32_t RuntimeExit();

using PlainEntry = void (*)();
// The framework's initialisation, which calls the entry back once, on the main thread; it has
// nothing else to do here (the program's design hands its late start-up step over this way).
void runFrameworkInitialization(PlainEntry lateStartup);
// Runs the event loop until the application quits.
void runtimeRun();
// The runtime's quit action: ends the event loop once the current event is handled.
bool quitApplication();

// The handling of an exception that nothing caught: a modal message naming the exception's
// class, its error number with the system's text for it, and its message. The run then ends
// with exit status 1, whether it goes on or not.
void unhandledException(const std::exception& exception);
std::string unhandledExceptionText(const std::exception& exception);

// The event boundary: every call from Qt into the program passes through here, so that no C++
// exception ever reaches Qt.
template <class F> void guarded(F&& call) noexcept {
    LoopTurn::begin();
    try {
        call();
    } catch (const std::exception& exception) {
        unhandledException(exception);
    }
}

// The yield point at the end of every step of a long walk: at most once per display frame it
// lets the window paint and answer the window system; the user's input meanwhile is dropped.
void RuntimeBackgroundTask();

// Kept because the program's design has these start-up steps; none does more here than its line
// says, besides writing its trace line.

// Has the runtime initialise its external classes: this framework has none.
void runtimeInitExternalClasses();
// Sets up the plug-in table with no entries: the program has no plug-ins.
void initPluginEntrypoints();
// Tests only: the size of the plug-in table that initPluginEntrypoints set up (-1: none).
int32_t pluginEntryCount();

// Keeps the application object until RuntimeExit; nothing asks for it.
void runtimeRegisterAppObject(const Ref<Application>& application);

// The exception helper, installed and never called: the event boundary is guarded() above. It
// calls the function with the pointer and returns the RuntimeException that it raised, or
// nullptr; any other exception passes on.
using ExceptionHelper = std::exception_ptr (*)(void (*function)(void*), void* argument);
std::exception_ptr callFunctionWithExceptionHandling(void (*function)(void*), void* argument);
void runtimeSetExceptionHelper(ExceptionHelper helper);
// Tests only: the helper installed, or nullptr.
ExceptionHelper exceptionHelper();

} // namespace fw

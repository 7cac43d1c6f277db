#include "Startup.h"

#include "App.h"
#include "FileTypes.h"
#include "MenuBar1.h"
#include "framework/ui/Framework.h"
#include "framework/ui/Runtime.h"
#include "window/SelectedFolder.h"
#include "window/Window1.h"

namespace quorvelle {

int programMain() {
    fw::RuntimeInit();
    initializeModule();
    main();
    finalizeModule();
    return fw::RuntimeExit();
}

void initializeModule() {
    fw::initializeFramework();
    Window1::lookup();
    App::lookup();
    MenuBar1::lookup();
}

void main() {
    try {
        // Kept because the program's design installs the framework's exception helper; nothing
        // calls it: an error is caught here, or by fw::guarded at the event boundary.
        fw::runtimeSetExceptionHelper(&fw::callFunctionWithExceptionHandling);
        earlyStartup();
        fw::runFrameworkInitialization(&lateStartup);
        fw::runtimeRun();
    } catch (const std::exception& exception) {
        fw::unhandledException(exception);
    }
}

void earlyStartup() {
    // Kept because the program's design has these two steps; each only writes its trace line
    // here (and the plug-in table of the second is empty: the program has no plug-ins).
    fw::runtimeInitExternalClasses();
    fw::initPluginEntrypoints();
    // The design's step _InitFileTypes, which does nothing but this.
    FileTypes::initialize();
    newAppInstance();
    // The design's last step, _ApplicationAddMenuHandlers, has nothing to do: the application
    // object binds no menu handler.
}

void newAppInstance() {
    auto application = fw::makeRef<App>();
    application->Constructor();
    fw::runtimeRegisterAppObject(application);
}

void lateStartup() {
    makeDefaultView();
}

void makeDefaultView() {
    Window1::Window1_();
}

void finalizeModule() {
    fw::finalizeFramework();
    FileTypes::pText.exit();
    Module1::folderselected.exit();
    MenuBar1::implicitInstance.exit();
}

} // namespace quorvelle

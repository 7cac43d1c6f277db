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
    Main();
    finalizeModule();
    return fw::RuntimeExit();
}

void initializeModule() {
    fw::initializeFramework();
    Window1::lookup();
    App::lookup();
    MenuBar1::lookup();
}

void Main() {
    try {
        fw::setExceptionHelper(&fw::callFunctionWithExceptionHandling);
        EarlyStartup();
        fw::runFrameworkInitialization(&LateStartup);
        fw::RuntimeRun();
    } catch (const std::exception& exception) {
        fw::unhandledException(exception);
    }
}

void EarlyStartup() {
    fw::RuntimeInitExternalClasses();
    fw::InitPluginEntrypoints();
    FileTypes::Initialize();
    NewAppInstance();
    // The application object binds no menu handler of its own.
}

void NewAppInstance() {
    auto application = fw::makeRef<App>();
    application->Constructor();
    fw::registerAppObject(application);
}

void LateStartup() {
    MakeDefaultView();
}

void MakeDefaultView() {
    Window1::Window1_();
}

void finalizeModule() {
    fw::finalizeFramework();
    FileTypes::exitText();
    Module1::exitFolderSelected();
    MenuBar1::releaseImplicitInstance();
}

} // namespace quorvelle

// The class table of Application: the names of its methods, events and properties that
// reflection lists. The application object has no behaviour of its own in this framework.
#include "Application.h"

namespace fw {

// Builds Application's table on the first call and returns that same table on every later call.
// The static is initialised once, even when first calls race.
const ClassTable& Application::lookup() {
    // No parent table is given. The method and event names are only listed for reflection. Each
    // storedProperty keeps its value in the Component and reads as its type's zero until it is
    // set: AutoQuit reads false, StageCode 0 and MenuBar nil. The read-only names have neither
    // getter nor setter.
    static const ClassTable& table =
        ClassBuilder("Application")
            .declaredMethods({"AddTrayItem", "DoEvents", "NewDocument", "OpenDocument",
                              "RemoveTrayItem", "SleepCurrentThread", "YieldToNextThread",
                              "_AddMenuHandler", "_AddPollableObject", "_CallOpen",
                              "_DoSingleEvent", "_EnableMenuItems", "_HandleMenuCommand",
                              "_LoadBundleSound", "_LoadPictureFromBundle", "_RemovePollableObject",
                              "__DependencyList"})
            .events({"Activate", "CancelClose", "Close", "Deactivate", "EnableMenuItems",
                     "HandleAppleEvent", "NewDocument", "Open", "OpenDocument",
                     "UnhandledException"})
            .property(storedProperty("AcceptFileTypes", ValueType::String))
            .property(storedProperty("AllowAutoQuit", ValueType::Boolean))
            .property(storedProperty("AutoQuit", ValueType::Boolean))
            .property(storedProperty("DockItem", ValueType::Object))
            .property(storedProperty("MenuBar", ValueType::Object))
            .property(storedProperty("MouseCursor", ValueType::Object))
            .property(storedProperty("SplashScreen", ValueType::Object))
            .property(storedProperty("StageCode", ValueType::Int32))
            .property(storedProperty("MajorVersion", ValueType::Int32))
            .property(storedProperty("MinorVersion", ValueType::Int32))
            .readOnlyProperties({"BugVersion", "CurrentThread", "ExecutableFile", "LongVersion",
                                 "NonReleaseVersion", "PackageInfo", "ShortVersion", "Version"})
            .build();
    return table;
}

} // namespace fw

// A class table keeps its parent's methods and events in their slots, so the order of Window's
// and Application's is part of what the program's classes rest on, as MenuItem's is.
#include "framework/ui/Application.h"
#include "framework/ui/Window.h"
#include "tests/support/ClassTableNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::eventNames;
using testing_support::methodNames;

// clang-format off
const std::vector<std::string> windowMethods = {
    "AcceptFileDrop", "AcceptMacDataDrop", "AcceptPictureDrop", "AcceptRawDataDrop",
    "AcceptTextDrop", "Close", "Constructor", "Control", "DrawInto", "FocusNext", "FocusPrevious",
    "Hide", "Maximize", "Minimize", "Operator_Convert", "Refresh", "RefreshRect", "Restore",
    "SetFocus", "Show", "ShowModal", "ShowModalWithin", "ShowWithin", "TrueWindow", "UpdateNow",
    "Window", "_AddControl", "_AddMenuHandler", "_CallActivated", "_CallDeactivated",
    "_CallMouseDown", "_CallMoved", "_CallResized", "_CallResizing", "_ControlByName",
    "_ControlByNameIndex", "_EnableMenuItems", "_HandleMenuCommand", "_KeyDown", "_MouseEnter",
    "_MouseExit", "_MouseMove", "_MouseWheel", "_Move", "_Paint", "_RemoveControl",
    "_UnifiedClose", "_Update", "__DependencyList", "__New"};

// Each list is in byte order, so every name starting with an underscore follows every name
// starting with a capital, and "__" names follow "_" names; a name may appear both as a method and
// as an event, since the two are kept apart.
const std::vector<std::string> windowEvents = {
    "Activate", "AddMenuHandlers", "CancelClose", "Close", "ConstructContextualMenu",
    "ContentsChanged", "ContextualMenuAction", "CreateControls", "Deactivate", "DragEnter",
    "DragExit", "DragOver", "DropObject", "EnableMenuItems", "KeyDown", "KeyUp", "Layout",
    "Maximize", "Minimize", "MouseDown", "MouseDrag", "MouseEnter", "MouseExit", "MouseMove",
    "MouseUp", "MouseWheel", "Moved", "Open", "Paint", "Resized", "Resizing", "Restore",
    "SetupBindings"};

// Application's lists share several names with Window's, such as _AddMenuHandler and
// __DependencyList, yet each class's table is checked as a whole on its own.
const std::vector<std::string> applicationMethods = {
    "AddTrayItem", "DoEvents", "NewDocument", "OpenDocument", "RemoveTrayItem",
    "SleepCurrentThread", "YieldToNextThread", "_AddMenuHandler", "_AddPollableObject",
    "_CallOpen", "_DoSingleEvent", "_EnableMenuItems", "_HandleMenuCommand", "_LoadBundleSound",
    "_LoadPictureFromBundle", "_RemovePollableObject", "__DependencyList"};

const std::vector<std::string> applicationEvents = {
    "Activate", "CancelClose", "Close", "Deactivate", "EnableMenuItems", "HandleAppleEvent",
    "NewDocument", "Open", "OpenDocument", "UnhandledException"};
// clang-format on

TEST(ClassTableOrderTest, WindowHasItsMethodsAndEventsInOrder) {
    // Whole vectors are compared, so any name added, dropped, renamed or moved fails the test and
    // the message shows both lists.
    const fw::ClassTable& table = fw::Window::lookup();
    EXPECT_EQ(methodNames(table), windowMethods);
    EXPECT_EQ(eventNames(table), windowEvents);
}

// methodNames and eventNames read the names in the table's own order, which is the order these
// expected lists must match entry for entry.
TEST(ClassTableOrderTest, ApplicationHasItsMethodsAndEventsInOrder) {
    const fw::ClassTable& table = fw::Application::lookup();
    EXPECT_EQ(methodNames(table), applicationMethods);
    EXPECT_EQ(eventNames(table), applicationEvents);
}

} // namespace

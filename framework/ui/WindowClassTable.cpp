// The class table of Window: the names of its methods, events and properties that reflection
// lists, and the properties that a window's layout record sets.
#include "MenuBar.h"
#include "Window.h"
#include "framework/files/Picture.h"

namespace fw {

// Built once, on the first call, in a function-local static. Every later call returns the same
// table, so callers may compare tables by address, as the tests do with classTable(). Each
// property entry pairs a name with either getter and setter member functions of Window or a stored
// value of a fixed type; only the first kind reaches the window's widget. Method and event names
// here are names only: no entry binds them to code. readOnlyProperties likewise lists names with
// no getter in this table.
const ClassTable& Window::lookup() {
    using W = Window;
    // A layout record that sets Visible before Constructor has finished only sets
    // visibleWhenBuilt_. Title, Width and Height set before the widget exists have no effect,
    // because their setters check for the widget or content area. MenuBar set early stores the bar
    // without a view, and Resizeable and the size limits are stored even when there is no content
    // area yet.
    static const ClassTable& table =
        ClassBuilder("Window")
            .declaredMethods({"AcceptFileDrop",
                              "AcceptMacDataDrop",
                              "AcceptPictureDrop",
                              "AcceptRawDataDrop",
                              "AcceptTextDrop",
                              "Close",
                              "Constructor",
                              "Control",
                              "DrawInto",
                              "FocusNext",
                              "FocusPrevious",
                              "Hide",
                              "Maximize",
                              "Minimize",
                              "Operator_Convert",
                              "Refresh",
                              "RefreshRect",
                              "Restore",
                              "SetFocus",
                              "Show",
                              "ShowModal",
                              "ShowModalWithin",
                              "ShowWithin",
                              "TrueWindow",
                              "UpdateNow",
                              "Window",
                              "_AddControl",
                              "_AddMenuHandler",
                              "_CallActivated",
                              "_CallDeactivated",
                              "_CallMouseDown",
                              "_CallMoved",
                              "_CallResized",
                              "_CallResizing",
                              "_ControlByName",
                              "_ControlByNameIndex",
                              "_EnableMenuItems",
                              "_HandleMenuCommand",
                              "_KeyDown",
                              "_MouseEnter",
                              "_MouseExit",
                              "_MouseMove",
                              "_MouseWheel",
                              "_Move",
                              "_Paint",
                              "_RemoveControl",
                              "_UnifiedClose",
                              "_Update",
                              "__DependencyList",
                              "__New"})
            .events({"Activate",
                     "AddMenuHandlers",
                     "CancelClose",
                     "Close",
                     "ConstructContextualMenu",
                     "ContentsChanged",
                     "ContextualMenuAction",
                     "CreateControls",
                     "Deactivate",
                     "DragEnter",
                     "DragExit",
                     "DragOver",
                     "DropObject",
                     "EnableMenuItems",
                     "KeyDown",
                     "KeyUp",
                     "Layout",
                     "Maximize",
                     "Minimize",
                     "MouseDown",
                     "MouseDrag",
                     "MouseEnter",
                     "MouseExit",
                     "MouseMove",
                     "MouseUp",
                     "MouseWheel",
                     "Moved",
                     "Open",
                     "Paint",
                     "Resized",
                     "Resizing",
                     "Restore",
                     "SetupBindings"})
            // Changes nothing here: 0 leaves the placing of the window to the window manager.
            .property(storedProperty("Placement", ValueType::Int32))
            .property(property("Width", &W::Width, &W::setWidth))
            .property(property("Height", &W::Height, &W::setHeight))
            .property(property("MinWidth", &W::MinWidth, &W::setMinWidth))
            .property(property("MinHeight", &W::MinHeight, &W::setMinHeight))
            .property(property("MaxWidth", &W::MaxWidth, &W::setMaxWidth))
            .property(property("MaxHeight", &W::MaxHeight, &W::setMaxHeight))
            // Changes nothing here: 0 is the plain document window.
            .property(storedProperty("Frame", ValueType::Int32))
            // Changes nothing here: the desktop composes the window's drawing itself.
            .property(storedProperty("Composite", ValueType::Boolean))
            // Change nothing here: the record asks for no colour of its own, and the backdrop
            // covers the window.
            .property(storedProperty("HasBackColor", ValueType::Boolean))
            .property(storedProperty("BackColor", ValueType::Colour))
            .property(property("Title", &W::Title, &W::setTitle))
            .property(property("Visible", &W::Visible, &W::setVisible))
            // Changes nothing here: the record does not ask for the full screen.
            .property(storedProperty("FullScreen", ValueType::Boolean))
            .property(property("MenuBarVisible", &W::MenuBarVisible, &W::setMenuBarVisible))
            .property(property("CloseButton", &W::CloseButton, &W::setCloseButton))
            .property(property("Resizeable", &W::Resizeable, &W::setResizeable))
            // Changes nothing here: the controls follow a resize as it happens.
            .property(storedProperty("LiveResize", ValueType::Boolean))
            .property(property("MaximizeButton", &W::MaximizeButton, &W::setMaximizeButton))
            .property(property("MinimizeButton", &W::MinimizeButton, &W::setMinimizeButton))
            // Changes nothing here: a window kind of another system.
            .property(storedProperty("MacProcId", ValueType::Int32))
            .property(property("Backdrop", &W::Backdrop, &W::setBackdrop))
            .property(property("MenuBar", &W::MenuBar, &W::setMenuBar))
            // Change nothing here, and no record sets them.
            .property(storedProperty("Left", ValueType::Int32))
            .property(storedProperty("Top", ValueType::Int32))
            .property(storedProperty("MouseCursor", ValueType::Object))
            .property(storedProperty("Focus", ValueType::Object))
            .property(storedProperty("ContentsChanged", ValueType::Boolean))
            .property(storedProperty("DockItem", ValueType::Object))
            .property(storedProperty("AcceptFocus", ValueType::Boolean))
            .readOnlyProperties({"ActiveControl", "Bounds", "CancelButton", "ContentBounds",
                                 "ControlCount", "DefaultButton", "Graphics", "Handle", "IsActive",
                                 "IsFrontmost", "Modal", "MouseX", "MouseY", "Parent",
                                 "ScaleFactor", "TitleBarHeight", "ToolbarHeight", "Type",
                                 "WindowID"})
            .build();
    // The builder's result is bound by reference in the static. The table therefore keeps one
    // identity for the whole run, which the address comparisons of class tables elsewhere rely on.
    return table;
}

} // namespace fw

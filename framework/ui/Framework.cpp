/*
 * Starts by building the application and window class tables and the window list, then calls each
 * listed lookup once so the class tables are built in that order; finalisation only releases the
 * open windows.
 */
#include "Framework.h"

#include "Application.h"
#include "ApplicationMenuItem.h"
#include "GroupBox.h"
#include "Label.h"
#include "Listbox.h"
#include "MenuBar.h"
#include "ProgressBar.h"
#include "PushButton.h"
#include "QuitMenuItem.h"
#include "Runtime.h"
#include "TabPanel.h"
#include "TextArea.h"
#include "Window.h"
#include "framework/files/FileType.h"
#include "framework/files/FolderItem.h"
#include "framework/files/TextOutputStream.h"
#include "framework/runtime/Introspection.h"

namespace fw {

void initializeFramework() {
    traceRuntime("InitializeFramework");
    Application::lookup();
    Window::lookup();
    // Kept because the program's design makes the window list here, third; its first use would
    // make it as well.
    Window::openWindows();
    // GroupBox::lookup and Label::lookup build their table once in a function-local static and
    // build RectControl's table first, so the order here holds only for tables not built already.
    for (auto* lookup :
         {&Control::lookup, &RectControl::lookup, &GroupBox::lookup, &Label::lookup,
          &PushButton::lookup, &Listbox::lookup, &ProgressBar::lookup, &TextArea::lookup,
          &TabPanel::lookup, &MenuItem::lookup, &MenuBar::lookup, &ApplicationMenuItem::lookup,
          &QuitMenuItem::lookup, &FolderItem::lookup, &TextOutputStream::lookup, &FileType::lookup})
        lookup();
}

void finalizeFramework() {
    traceRuntime("FinalizeFramework");
    Window::releaseOpenWindows();
}

} // namespace fw

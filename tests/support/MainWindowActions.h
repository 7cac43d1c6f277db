#pragma once

// What the tests and the benchmark alike do with the program's main window; no GoogleTest here,
// so that the benchmark can use it too.
#include "app/MenuBar1.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/Window.h"
#include "window/SelectedFolder.h"

#include <QPushButton>

namespace testing_support {

// Presses the button as a person would: a disabled button does nothing.
inline void click(const fw::Ref<fw::PushButton>& button) {
    static_cast<QPushButton*>(button->widget())->click();
}

// Releases what the main window leaves behind, once the caller has dropped its own reference to
// it, so that the next one starts afresh: the windows that the framework keeps, the selected
// folder and its listing, and the menu bar.
inline void releaseMainWindow() {
    Module1::folderselected = nullptr;
    Module1::listed = {};
    fw::Window::releaseOpenWindows();
    quorvelle::MenuBar1::implicitInstance.exit();
}

} // namespace testing_support

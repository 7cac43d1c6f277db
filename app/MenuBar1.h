#pragma once

#include "framework/ui/MenuBar.h"

namespace quorvelle {

// The menu bar of the program's window: a File menu with the About item and Quit, and an Edit
// menu with the standard editing items. One instance, made on first use, lives until shut-down.
class MenuBar1 : public fw::MenuBar {
    FW_OBJECT
public:
    // The accessor MenuBar1 (C++ keeps a class's own name for its constructors): the single
    // instance, made on the first call. A constructor that fails leaves no instance behind, and
    // the next call starts again with a new bar.
    static fw::Ref<MenuBar1> MenuBar1_();

    // Builds both menus: the File menu, then the Edit menu.
    void Constructor() override;
    void Untitled0();
    void Untitled1();

    // The single instance; released at shut-down with implicitInstance.exit().
    static fw::ModuleVariable<MenuBar1> implicitInstance;
};

} // namespace quorvelle

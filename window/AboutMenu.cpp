/*
 * Binds the About menu item to a handler that shows the program's name and version in a message
 * box, and gives Window1 typed accessors for its menu items. Each accessor finds its item by name
 * in the window's menu bar through the menuItem template, so an accessor works only while the
 * window has a menu bar.
 */
#include "Window1.h"
#include "framework/runtime/Delegate.h"
#include "framework/runtime/Text.h"
#include "framework/ui/DialogHost.h"

namespace quorvelle {

// Binds the About item by its name; the item itself is not looked up here.
void Window1::AddMenuHandlers(fw::Ref<fw::Window> window) {
    fw::Ref<Window1> target = fw::cast<Window1>(window);
    // aboutmenu_Action is bound to this window through the delegate and registered under the same
    // name that Aboutmenu() looks up.
    auto delegate = fw::Delegate::to<&Window1::aboutmenu_Action>(target, false, "(  ) as Boolean");
    addMenuHandler("Aboutmenu", delegate.entry());
}

bool Window1::aboutmenu_Action() {
    fw::MsgBox("Quorvelle v1.0" + fw::Chr(13) + "nov2013 - www.quorvelle.example");
    return true;
}

// Throws NilObjectException when the window has no menu bar, rather than returning nil; otherwise
// the item found under the name is cast to the accessor's type T.
template <class T> fw::Ref<T> Window1::menuItem(std::string_view name) {
    fw::Ref<fw::MenuBar> bar = MenuBar();
    if (!bar)
        throw fw::NilObjectException();
    return fw::cast<T>(bar->lookupItem(name));
}

fw::Ref<fw::MenuItem> Window1::EditMenu() {
    return menuItem<fw::MenuItem>("EditMenu");
}
fw::Ref<fw::MenuItem> Window1::EditSelectAll() {
    return menuItem<fw::MenuItem>("EditSelectAll");
}
fw::Ref<fw::MenuItem> Window1::EditSeparator2() {
    return menuItem<fw::MenuItem>("EditSeparator2");
}
fw::Ref<fw::MenuItem> Window1::EditClear() {
    return menuItem<fw::MenuItem>("EditClear");
}
fw::Ref<fw::MenuItem> Window1::EditPaste() {
    return menuItem<fw::MenuItem>("EditPaste");
}
fw::Ref<fw::MenuItem> Window1::EditCopy() {
    return menuItem<fw::MenuItem>("EditCopy");
}
fw::Ref<fw::MenuItem> Window1::EditCut() {
    return menuItem<fw::MenuItem>("EditCut");
}
fw::Ref<fw::MenuItem> Window1::EditSeparator1() {
    return menuItem<fw::MenuItem>("EditSeparator1");
}
fw::Ref<fw::MenuItem> Window1::EditUndo() {
    return menuItem<fw::MenuItem>("EditUndo");
}
fw::Ref<fw::MenuItem> Window1::FileMenu() {
    return menuItem<fw::MenuItem>("FileMenu");
}
fw::Ref<fw::QuitMenuItem> Window1::ArchivioQuit() {
    return menuItem<fw::QuitMenuItem>("ArchivioQuit");
}
fw::Ref<fw::ApplicationMenuItem> Window1::Aboutmenu() {
    return menuItem<fw::ApplicationMenuItem>("Aboutmenu");
}

} // namespace quorvelle

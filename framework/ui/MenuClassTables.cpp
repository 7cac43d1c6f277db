// The class tables of MenuItem, MenuBar and ApplicationMenuItem: the names of their methods,
// events and properties that reflection lists, and the properties that have accessors.
#include "ApplicationMenuItem.h"
#include "Component.h"
#include "MenuBar.h"
#include "MenuItem.h"

namespace fw {

// Only Constructor and Enable are bound to member functions. Every other method is declared by
// name, with a parameter list where overloads differ, so reflection lists it. Properties given a
// getter and setter go through MenuItem's accessors; the readOnlyProperties names carry no
// accessor here.
const ClassTable& MenuItem::lookup() {
    using M = MenuItem;
    // A function-local static: the builder runs on the first call only, concurrent first calls
    // wait for it, and every later call returns the same table.
    static const ClassTable& table =
        ClassBuilder("MenuItem")
            .declaredMethods({"Append", "Child", "Clone", "Close"})
            .method<&MenuItem::Constructor>("Constructor")
            .declaredMethod("Constructor", "copy")
            .declaredMethod("Constructor", "text, tag")
            .declaredMethod("Count")
            .method<&MenuItem::Enable>("Enable")
            .declaredMethods({"Insert", "Item", "MenuItem"})
            .declaredMethod("MenuItem", "text, tag")
            .declaredMethod("PopUp")
            .declaredMethod("PopUp", "x, y")
            .declaredMethod("Remove")
            .declaredMethod("Remove", "item")
            .declaredMethod("Remove", "name")
            .declaredMethods({"_DisableEntirely", "_Lookup"})
            .declaredMethod("_Lookup", "name, position")
            .declaredMethods({"_SelfEnable", "_Swap", "__DependencyList"})
            .events({"Action", "EnableMenu"})
            .property(property("AutoEnable", &M::AutoEnable, &M::setAutoEnable))
            .property(property("Bold", &M::Bold, &M::setBold))
            .property(property("Checked", &M::Checked, &M::setChecked))
            .property(property("Enabled", &M::Enabled, &M::setEnabled))
            .readOnlyProperties({"Handle"})
            .property(property("HelpTag", &M::HelpTag, &M::setHelpTag))
            .readOnlyProperties({"Index", "IsSeparator"})
            .property(property("KeyboardShortcut", &M::KeyboardShortcut, &M::setKeyboardShortcut))
            .property(property("Name", &M::Name, &M::setName))
            .readOnlyProperties({"Parent", "SubMenu"})
            .property(property("Tag", &M::Tag, &M::setTag))
            .property(property("Text", &M::Text, &M::setText))
            .property(property("Visible", &M::Visible, &M::setVisible))
            .readOnlyProperties({"Window"})
            .build();
    return table;
}

const ClassTable& MenuBar::lookup() {
    // With MenuItem's table as base, MenuBar keeps all its entries and adds __DependencyList as an
    // override and _InstallClone as a new method.
    static const ClassTable& table = ClassBuilder("MenuBar", &MenuItem::lookup())
                                         .declaredOverride("__DependencyList")
                                         .declaredMethod("_InstallClone")
                                         .build();
    return table;
}

const ClassTable& ApplicationMenuItem::lookup() {
    // Adds no entry of its own: ApplicationMenuItem reflects exactly MenuItem's members under its
    // own class name.
    static const ClassTable& table =
        ClassBuilder("ApplicationMenuItem", &MenuItem::lookup()).build();
    return table;
}

} // namespace fw

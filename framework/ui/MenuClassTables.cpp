// The class tables of MenuItem, MenuBar and ApplicationMenuItem: the names of their methods,
// events and properties that reflection lists, and the properties that have setters.
#include "ApplicationMenuItem.h"
#include "MenuBar.h"
#include "MenuItem.h"

#include "framework/runtime/ClassBuilder.h"

#include <type_traits>

namespace fw {

namespace {

// A writable property whose setter is the item's own, typed by the setter's parameter.
template <auto Setter> PropertyDef writable(const char* name) {
    using Value = std::remove_cvref_t<
        std::tuple_element_t<0, typename MethodTraits<decltype(Setter)>::Parameters>>;
    constexpr ValueType type = std::is_same_v<Value, bool> ? ValueType::Boolean : ValueType::String;
    return PropertyDef{name,
                       type,
                       [](Object& object, const PropertyValue& value) {
                           (static_cast<MenuItem&>(object).*Setter)(std::get<Value>(value));
                       },
                       {}};
}

} // namespace

const ClassTable& MenuItem::lookup() {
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
            .property(writable<&MenuItem::setAutoEnable>("AutoEnable"))
            .property(writable<&MenuItem::setBold>("Bold"))
            .property(writable<&MenuItem::setChecked>("Checked"))
            .property(writable<&MenuItem::setEnabled>("Enabled"))
            .readOnlyProperties({"Handle"})
            .property(writable<&MenuItem::setHelpTag>("HelpTag"))
            .readOnlyProperties({"Index", "IsSeparator"})
            .property(writable<&MenuItem::setKeyboardShortcut>("KeyboardShortcut"))
            .property(writable<&MenuItem::setName>("Name"))
            .readOnlyProperties({"Parent", "SubMenu"})
            .property(writable<&MenuItem::setTag>("Tag"))
            .property(writable<&MenuItem::setText>("Text"))
            .property(writable<&MenuItem::setVisible>("Visible"))
            .readOnlyProperties({"Window"})
            .build();
    return table;
}

const ClassTable& MenuBar::lookup() {
    static const ClassTable& table = ClassBuilder("MenuBar", &MenuItem::lookup())
                                         .declaredOverride("__DependencyList")
                                         .declaredMethod("_InstallClone")
                                         .build();
    return table;
}

const ClassTable& ApplicationMenuItem::lookup() {
    static const ClassTable& table =
        ClassBuilder("ApplicationMenuItem", &MenuItem::lookup()).build();
    return table;
}

} // namespace fw

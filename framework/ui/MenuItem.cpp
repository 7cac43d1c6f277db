#include "MenuItem.h"

#include "framework/runtime/ClassBuilder.h"
#include "framework/runtime/MainThread.h"

#include <type_traits>

namespace fw {

namespace {

// A writable property whose setter is the item's own, typed by the setter's parameter.
template <auto Setter> PropertyDef writable(const char* name) {
    using Value = std::remove_cvref_t<
        std::tuple_element_t<0, typename MethodTraits<decltype(Setter)>::Parameters>>;
    constexpr ValueType type = std::is_same_v<Value, bool> ? ValueType::Boolean : ValueType::String;
    return PropertyDef{name, type, [](Object& object, const PropertyValue& value) {
                           (static_cast<MenuItem&>(object).*Setter)(std::get<Value>(value));
                       }};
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

void MenuItem::Constructor() {
    uiTrap();
}

void MenuItem::setName(std::string name) {
    uiTrap();
    name_ = std::move(name);
}

void MenuItem::setText(std::string text) {
    uiTrap();
    text_ = std::move(text);
}

void MenuItem::setKeyboardShortcut(std::string shortcut) {
    uiTrap();
    keyboardShortcut_ = std::move(shortcut);
    keyboardShortcutSet_ = true;
}

void MenuItem::setAutoEnable(bool autoEnable) {
    uiTrap();
    autoEnable_ = autoEnable;
}

void MenuItem::setEnabled(bool enabled) {
    uiTrap();
    enabled_ = enabled;
}

void MenuItem::Enable() {
    setEnabled(true);
}

void MenuItem::setChecked(bool checked) {
    uiTrap();
    checked_ = checked;
}

void MenuItem::setVisible(bool visible) {
    uiTrap();
    visible_ = visible;
}

void MenuItem::setBold(bool bold) {
    uiTrap();
    bold_ = bold;
}

void MenuItem::setHelpTag(std::string helpTag) {
    uiTrap();
    helpTag_ = std::move(helpTag);
}

void MenuItem::setTag(std::string tag) {
    uiTrap();
    tag_ = std::move(tag);
}

void MenuItem::Append(Ref<MenuItem> item) {
    uiTrap();
    if (!item)
        throw NilObjectException();
    items_.push_back(std::move(item));
}

Ref<MenuItem> MenuItem::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return items_[static_cast<size_t>(index)];
}

Ref<MenuItem> MenuItem::Child(std::string_view name) const {
    uiTrap();
    for (const Ref<MenuItem>& item : items_)
        if (item->Name() == name)
            return item;
    return nullptr;
}

Ref<MenuItem> MenuItem::Lookup(std::string_view name) const {
    uiTrap();
    for (const Ref<MenuItem>& item : items_) {
        if (item->Name() == name)
            return item;
        if (Ref<MenuItem> below = item->Lookup(name))
            return below;
    }
    return nullptr;
}

} // namespace fw

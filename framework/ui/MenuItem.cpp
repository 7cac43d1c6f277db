/*
 * Implements MenuItem's setters and its tree of sub-items. The setters, Constructor, Append, Child
 * and lookupItem call uiTrap first; Item does not. Sub-items stay in append order and are found by
 * position (Item), by name among direct children (Child) or at any depth (lookupItem).
 */
#include "MenuItem.h"

#include "framework/runtime/MainThread.h"

namespace fw {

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
    // Set even for an empty text, so an item given "" differs from one never assigned.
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
    // A nil item throws before the vector changes, so Append never stores nil.
    if (!item)
        throw NilObjectException();
    items_.push_back(std::move(item));
}

Ref<MenuItem> MenuItem::Item(int32_t index) const {
    // An out-of-range index gives nil instead of throwing: with three sub-items, index 3 or -1
    // returns nil.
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

Ref<MenuItem> MenuItem::lookupItem(std::string_view name) const {
    uiTrap();
    for (const Ref<MenuItem>& item : items_) {
        // Preorder: a match inside an earlier item's subtree wins over a later direct child of
        // that name.
        if (item->Name() == name)
            return item;
        if (Ref<MenuItem> below = item->lookupItem(name))
            return below;
    }
    return nullptr;
}

} // namespace fw

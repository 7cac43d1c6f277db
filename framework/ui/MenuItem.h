#pragma once

#include "framework/runtime/ClassTable.h"
#include "framework/runtime/Ref.h"

#include <QKeySequence>
#include <QList>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// A menu item: a menu on a bar, a command in a menu, or a separator (the text "-"). Code finds
// an item by its Name; the item holds its sub-items in display order. Events: Action (the item
// is chosen; a class that answers it itself implements it in its class table) and EnableMenu.
class MenuItem : public Object {
    FW_OBJECT
public:
    // The no-argument constructor that creators run on every new item.
    virtual void Constructor();
    // The keys that the desktop binds to the item's command, beside its own KeyboardShortcut;
    // none for a plain item.
    virtual QList<QKeySequence> desktopShortcuts() const { return {}; }

    const std::string& Name() const { return name_; }
    void setName(std::string name);
    const std::string& Text() const { return text_; }
    void setText(std::string text);
    // The shortcut text, such as "Cmd+Z"; empty when none. An item whose shortcut was never
    // assigned differs from one given the empty text.
    const std::string& KeyboardShortcut() const { return keyboardShortcut_; }
    // Tests only: whether a shortcut was ever assigned.
    bool isKeyboardShortcutSet() const { return keyboardShortcutSet_; }
    void setKeyboardShortcut(std::string shortcut);
    // Whether the framework decides the item's enabled state each time its menu is shown.
    bool AutoEnable() const { return autoEnable_; }
    void setAutoEnable(bool autoEnable);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // For the class table's Enable entry: the menu bar view sets enabled states itself.
    void Enable();
    bool Checked() const { return checked_; }
    void setChecked(bool checked);
    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    bool Bold() const { return bold_; }
    void setBold(bool bold);
    const std::string& HelpTag() const { return helpTag_; }
    void setHelpTag(std::string helpTag);
    // A text that the item carries for its creator; the framework makes no use of it.
    const std::string& Tag() const { return tag_; }
    void setTag(std::string tag);

    bool isSeparator() const { return text_ == "-"; }

    // Adds the item as the last sub-item; a nil item raises NilObjectException.
    void Append(Ref<MenuItem> item);
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    // The sub-item at a 0-based position, or nil when there is none.
    Ref<MenuItem> Item(int32_t index) const;
    // The direct sub-item of that name, or nil.
    Ref<MenuItem> Child(std::string_view name) const;
    // The first item of that name at any level below this one (depth first), or nil.
    Ref<MenuItem> lookupItem(std::string_view name) const;

private:
    std::string name_;
    std::string text_;
    std::string keyboardShortcut_;
    bool keyboardShortcutSet_ = false; // read only by tests
    bool autoEnable_ = false;
    bool enabled_ = true;
    bool checked_ = false;
    bool visible_ = true;
    bool bold_ = false;
    std::string helpTag_;
    std::string tag_;
    std::vector<Ref<MenuItem>> items_;
};

} // namespace fw

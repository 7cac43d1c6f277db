#pragma once

#include "framework/runtime/Ref.h"

#include <QMenuBar>
#include <QPointer>

#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace fw {

class MenuBar;
class MenuItem;

// Where a window's menu commands go first: the window's table of handlers by item name.
class MenuCommandTarget {
public:
    virtual ~MenuCommandTarget() = default;
    virtual bool hasMenuHandler(std::string_view itemName) const = 0;
    // True when a handler took the command.
    virtual bool handleMenuCommand(MenuItem& item) = 0;
};

// Shows a MenuBar as a Qt menu bar. Each item on the bar is a menu titled with its Text; inside
// a menu an item with the text "-" is a separator and an item with sub-items a submenu.
// Choosing an item asks the target first, then raises the item's Action event where its class
// implements it (Quit quits), then, for the standard Edit items, acts on the text field that has
// the focus (while the menu bar holds the focus for its menus, the field that had it before). Every
// action keeps its place (no platform role), so Qt moves no item to another menu.
//
// The view owns its QMenuBar until the window's widget takes it as a child; the target must
// outlive the view.
class MenuBarView {
public:
    MenuBarView(Ref<MenuBar> bar, MenuCommandTarget& target);
    ~MenuBarView();
    MenuBarView(const MenuBarView&) = delete;
    MenuBarView& operator=(const MenuBarView&) = delete;

    QMenuBar* widget() const { return widget_; }
    // Tests only: the action of the first item of that name (a menu's menuAction() for a menu),
    // or nullptr.
    QAction* action(std::string_view itemName) const;

    // Enables each item as the window and the focused field allow: an item with a handler in the
    // window; an Edit item when it can act on the focused field; the Quit item always; any other
    // item with AutoEnable; an item without AutoEnable keeps the state that code gave it. Runs
    // each time a menu is about to be shown.
    void updateEnabledStates();

private:
    void addMenu(QMenu& menu, const Ref<MenuItem>& item);
    void addItems(QMenu& menu, const MenuItem& parent);
    void show(const Ref<MenuItem>& item, QAction& action);
    void choose(MenuItem& item);
    bool shouldEnable(const MenuItem& item) const;
    // The widget that the Edit items act on.
    QWidget* editedField() const;

    Ref<MenuBar> bar_;
    MenuCommandTarget& target_;
    QPointer<QMenuBar> widget_;
    // The last widget other than the menu bar that took the focus, with a signal.
    QPointer<QWidget> focusBeforeBar_;
    std::vector<std::pair<Ref<MenuItem>, QPointer<QAction>>> actions_;
};

} // namespace fw

#pragma once

#include "MenuItem.h"

namespace fw {

// The menu bar of a window: its sub-items are the bar's menus, each holding its own items.
class MenuBar : public MenuItem {
    FW_OBJECT
};

} // namespace fw

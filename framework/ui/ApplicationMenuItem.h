#pragma once

#include "MenuItem.h"

namespace fw {

// The item of the application's own commands (such as About); it stays in the menu that holds
// it.
class ApplicationMenuItem : public MenuItem {
    FW_OBJECT
};

} // namespace fw

#pragma once

#include "MenuItem.h"

namespace fw {

// The Quit item: choosing it quits the application.
class QuitMenuItem : public MenuItem {
    FW_OBJECT
public:
    // The class's implementation of the Action event: hands the item to the runtime's quit action
    // and answers that action's result.
    bool Event_Action();
    // The desktop's keys for quitting (Ctrl+Q where it names none).
    QList<QKeySequence> desktopShortcuts() const override;
};

} // namespace fw

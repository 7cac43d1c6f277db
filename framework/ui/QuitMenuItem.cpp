/*
 * Registers the Quit item's Action implementation in the class table and gives its shortcut keys;
 * choosing the item queues an event-loop exit.
 */
#include "QuitMenuItem.h"

#include "Runtime.h"
#include "framework/runtime/ClassBuilder.h"

namespace fw {

const ClassTable& QuitMenuItem::lookup() {
    static const ClassTable& table = ClassBuilder("QuitMenuItem", &MenuItem::lookup())
                                         // The method's own entry and record are for reflection.
                                         .method<&QuitMenuItem::Event_Action>("Event_Action")
                                         .implement<&QuitMenuItem::Event_Action>("Action")
                                         .build();
    return table;
}

QList<QKeySequence> QuitMenuItem::desktopShortcuts() const {
    QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
    // Falls back to Ctrl+Q where the platform binds no key to Quit.
    if (quit.isEmpty())
        quit.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    return quit;
}

bool QuitMenuItem::Event_Action() {
    // Always true: the exit is queued, not done here.
    return quitApplication();
}

} // namespace fw

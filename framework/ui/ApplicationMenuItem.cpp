/*
 * Gives ApplicationMenuItem its own class table, chained to MenuItem's, with nothing added.
 */
#include "ApplicationMenuItem.h"

#include "framework/runtime/ClassBuilder.h"

namespace fw {

const ClassTable& ApplicationMenuItem::lookup() {
    static const ClassTable& table =
        ClassBuilder("ApplicationMenuItem", &MenuItem::lookup()).build();
    return table;
}

} // namespace fw

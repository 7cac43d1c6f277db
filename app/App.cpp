/*
 * Registers App's class table once, with Application's table as its parent and Constructor as its
 * only named method.
 */
#include "App.h"

namespace quorvelle {

const fw::ClassTable& App::lookup() {
    static const fw::ClassTable& table = fw::ClassBuilder("App", &Application::lookup())
                                             .method<&App::Constructor>("Constructor")
                                             .build();
    return table;
}

} // namespace quorvelle

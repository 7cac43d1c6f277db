/*
 * Builds MenuBar's class table once, on the first call: MenuItem's table as base, plus an override
 * of __DependencyList and a declared _InstallClone.
 */
#include "MenuBar.h"

#include "framework/runtime/ClassBuilder.h"

namespace fw {

const ClassTable& MenuBar::lookup() {
    static const ClassTable& table = ClassBuilder("MenuBar", &MenuItem::lookup())
                                         .declaredOverride("__DependencyList")
                                         .declaredMethod("_InstallClone")
                                         .build();
    return table;
}

} // namespace fw

/*
 * Builds the class tables for the runtime tests' small class family. Each lookup builds its table
 * on its first call and hands back that same table on every later call. Circle's builder is given
 * Shape's table as its parent, so the call to Shape::lookup inside Circle's initialiser builds
 * Shape's table first whenever Circle's is asked for before it.
 */
#include "TestClasses.h"

#include "framework/runtime/ClassBuilder.h"

namespace runtime_test {

using fw::Attribute;
using fw::ClassBuilder;
using fw::ClassTable;

const ClassTable& Pen::lookup() {
    static const ClassTable& table = ClassBuilder("Pen").build();
    return table;
}

// Shape registers its five methods with the names the tests look them up by, two declared forms of
// Remove (with no parameter and with one named item), three events, a Caption property whose
// setter ignores its value and whose getter is left empty, a read-only Bounds and a class
// attribute.
const ClassTable& Shape::lookup() {
    static const ClassTable& table =
        ClassBuilder("Shape")
            .method<&Shape::draw>("Draw", {Attribute{"Category", "Painting", true}})
            .method<&Shape::isRound>("IsRound")
            .method<&Shape::pen>("Pen")
            .method<&Shape::usePen>("UsePen")
            .method<&Shape::layout>("Layout", {Attribute{"Hidden", "", false}})
            .declaredMethod("Remove")
            .declaredMethod("Remove", "item")
            .events({"Open", "Close", "Paint"})
            .property(fw::PropertyDef{
                "Caption", fw::ValueType::String, [](fw::Object&, const fw::PropertyValue&) {}, {}})
            .readOnlyProperties({"Bounds"})
            .attribute("Kind", "outline")
            .build();
    return table;
}

// Circle names Draw again for its override, overrides only the one-parameter form of Remove, adds
// Chase, and binds onClose as its implementation of the Close event inherited from Shape.
const ClassTable& Circle::lookup() {
    static const ClassTable& table = ClassBuilder("Circle", &Shape::lookup())
                                         .method<&Circle::draw>("Draw")
                                         .declaredOverride("Remove", "item")
                                         .method<&Circle::chase>("Chase")
                                         .implement<&Circle::onClose>("Close")
                                         .attribute("Corners", "0")
                                         .build();
    return table;
}

} // namespace runtime_test

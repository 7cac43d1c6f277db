// The class table of FileType: the names of its methods that reflection lists.
#include "FileType.h"

#include "framework/runtime/ClassBuilder.h"

namespace fw {

const ClassTable& FileType::lookup() {
    // Built on the first call by a function-local static, whose initialization C++ makes
    // thread-safe; later calls return the same table. The names are in alphabetical order. A
    // second word marks a setter ("set") or tells overloads apart by their operand type, as the
    // FileType and String forms of Operator_Add and Operator_AddRight do.
    static const ClassTable& table = ClassBuilder("FileType")
                                         .declaredMethod("Destructor")
                                         .declaredMethod("Extensions")
                                         .declaredMethod("Extensions", "set")
                                         .declaredMethod("Icon")
                                         .declaredMethod("MacCreator")
                                         .declaredMethod("MacCreator", "set")
                                         .declaredMethod("MacType")
                                         .declaredMethod("MacType", "set")
                                         .declaredMethod("Name")
                                         .declaredMethod("Name", "set")
                                         .declaredMethod("Operator_Add", "FileType")
                                         .declaredMethod("Operator_Add", "String")
                                         .declaredMethod("Operator_AddRight", "FileType")
                                         .declaredMethod("Operator_AddRight", "String")
                                         .declaredMethod("Operator_Convert")
                                         .build();
    // Every caller shares this one table, so lookup does no work after the first call.
    return table;
}

} // namespace fw

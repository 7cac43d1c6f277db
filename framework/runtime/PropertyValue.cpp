/*
 * Names the type of a property value and gives each type its text name.
 */
#include "PropertyValue.h"

namespace fw {

ValueType typeOf(const PropertyValue& value) {
    // Indexed by the variant's alternative; for example, index 2 (a Colour) gives
    // ValueType::Colour, so this order must match PropertyValue's.
    static constexpr ValueType types[] = {ValueType::Int32, ValueType::Boolean, ValueType::Colour,
                                          ValueType::String, ValueType::Object};
    return types[value.index()];
}

const char* typeName(ValueType type) {
    switch (type) {
    case ValueType::Int32:
        return "int32";
    case ValueType::Boolean:
        return "boolean";
    case ValueType::Colour:
        return "colour";
    case ValueType::String:
        return "string";
    case ValueType::Object:
        return "object";
    }
    // Reached only by a value outside the enum's five.
    return "?";
}

} // namespace fw

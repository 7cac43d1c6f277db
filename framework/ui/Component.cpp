/*
 * Keeps, by name, the values of properties that change nothing, and makes property definitions
 * that write those values and read them back, giving the type's zero while a value is unset.
 */
#include "Component.h"

namespace fw {

const PropertyValue* Component::storedValue(std::string_view name) const {
    // The std::less<> comparator lets a string_view look up a key without building a std::string.
    auto found = values_.find(name);
    return found == values_.end() ? nullptr : &found->second;
}

void Component::storeValue(const std::string& name, const PropertyValue& value) {
    values_[name] = value;
}

namespace {

PropertyValue zeroOf(ValueType type) {
    switch (type) {
    case ValueType::Boolean:
        return false;
    case ValueType::Colour:
        return Colour{};
    case ValueType::String:
        return std::string();
    case ValueType::Object:
        return std::shared_ptr<Object>();
    case ValueType::Int32:
        break;
    }
    // Int32, and any value outside the enum, reads as 0.
    return int32_t(0);
}

} // namespace

PropertyDef storedProperty(const char* name, ValueType type) {
    return PropertyDef{name, type,
                       [name](Object& object, const PropertyValue& value) {
                           // Assumes the object is a Component; the cast does not check.
                           static_cast<Component&>(object).storeValue(name, value);
                       },
                       [name, type](const Object& object) {
                           const PropertyValue* stored =
                               static_cast<const Component&>(object).storedValue(name);
                           return stored ? *stored : zeroOf(type);
                       }};
}

} // namespace fw

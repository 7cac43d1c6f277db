#include "Component.h"

namespace fw {

const PropertyValue* Component::storedValue(std::string_view name) const {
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
    case ValueType::Int32:
    case ValueType::Object:
        break;
    }
    return int32_t(0);
}

} // namespace

PropertyDef storedProperty(const char* name, ValueType type) {
    PropertyDef property{name,
                         type,
                         [name](Object& object, const PropertyValue& value) {
                             static_cast<Component&>(object).storeValue(name, value);
                         },
                         {}};
    // No record value is an object, so a property of objects is never set and reads nothing.
    if (type != ValueType::Object)
        property.get = [name, type](const Object& object) {
            const PropertyValue* stored = static_cast<const Component&>(object).storedValue(name);
            return stored ? *stored : zeroOf(type);
        };
    return property;
}

} // namespace fw

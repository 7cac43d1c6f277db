#include "Component.h"

namespace fw {

const PropertyValue* Component::storedValue(std::string_view name) const {
    auto found = values_.find(name);
    return found == values_.end() ? nullptr : &found->second;
}

void Component::storeValue(const std::string& name, const PropertyValue& value) {
    values_[name] = value;
}

PropertyDef storedProperty(const char* name, ValueType type) {
    return PropertyDef{name, type, [name](Object& object, const PropertyValue& value) {
                           static_cast<Component&>(object).storeValue(name, value);
                       }};
}

} // namespace fw

#pragma once

#include "framework/runtime/ClassBuilder.h"
#include "framework/runtime/PropertyValue.h"

#include <map>
#include <string>
#include <type_traits>

namespace fw {

// An object with named properties (a window or a control). A property with an effect is read
// and changed through the class's getter and setter, so its value lives in one place; only a
// property that changes nothing keeps its value here.
class Component : public Object {
public:
    const PropertyValue* storedValue(std::string_view name) const;
    void storeValue(const std::string& name, const PropertyValue& value);

private:
    std::map<std::string, PropertyValue, std::less<>> values_;
};

template <class V> constexpr ValueType valueTypeOf() {
    if constexpr (std::is_same_v<V, int32_t>)
        return ValueType::Int32;
    else if constexpr (std::is_same_v<V, bool>)
        return ValueType::Boolean;
    else if constexpr (std::is_same_v<V, Colour>)
        return ValueType::Colour;
    else
        return ValueType::String;
}

// A property whose value is only kept: it has no effect in this framework. Before it is set it
// reads as its type's zero; a property of objects reads nothing.
PropertyDef storedProperty(const char* name, ValueType type);

// A property that the class reads through its getter and changes through its setter.
template <class C, class G, class V>
PropertyDef property(const char* name, G (C::*getter)() const, void (C::*setter)(V)) {
    using Value = std::remove_cvref_t<V>;
    static_assert(std::is_same_v<std::remove_cvref_t<G>, Value>,
                  "a property's getter gives what its setter takes");
    return PropertyDef{name, valueTypeOf<Value>(),
                       [setter](Object& object, const PropertyValue& value) {
                           (static_cast<C&>(object).*setter)(std::get<Value>(value));
                       },
                       [getter](const Object& object) -> PropertyValue {
                           return Value((static_cast<const C&>(object).*getter)());
                       }};
}

} // namespace fw

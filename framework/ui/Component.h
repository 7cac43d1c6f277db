#pragma once

#include "framework/runtime/ClassBuilder.h"
#include "framework/runtime/PropertyValue.h"

#include <map>
#include <string>
#include <type_traits>

namespace fw {

// An object with named properties (a window or a control). Every property that is set keeps its
// value here, so that each can be read back; a property with an effect also applies it.
class Component : public Object {
public:
    const PropertyValue* storedValue(std::string_view name) const;
    void storeValue(const std::string& name, const PropertyValue& value);

    template <class T> T value(std::string_view name, T fallback = {}) const {
        const PropertyValue* stored = storedValue(name);
        return stored ? std::get<T>(*stored) : fallback;
    }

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

// A property whose value is only kept: it has no effect in this framework.
PropertyDef storedProperty(const char* name, ValueType type);

// A property that is kept and applied through the class's setter.
template <class C, class V> PropertyDef property(const char* name, void (C::*setter)(V)) {
    using Value = std::remove_cvref_t<V>;
    return PropertyDef{name, valueTypeOf<Value>(), [name, setter](Object& object, const auto& v) {
                           auto& self = static_cast<C&>(object);
                           self.storeValue(name, v);
                           (self.*setter)(std::get<Value>(v));
                       }};
}

// A property that is kept, after which the class brings its widget up to date from the kept
// values (for properties that only count together with others).
template <class C>
PropertyDef propertyThenUpdate(const char* name, ValueType type, void (C::*update)()) {
    return PropertyDef{name, type, [name, update](Object& object, const PropertyValue& value) {
                           auto& self = static_cast<C&>(object);
                           self.storeValue(name, value);
                           (self.*update)();
                       }};
}

} // namespace fw

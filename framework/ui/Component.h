#pragma once

// How a class registers a property in its class table: property() with the class's getter and
// setter, or storedProperty() for one that changes nothing here; readOnlyProperties() of the
// ClassBuilder for those that reflection only lists. A property that a layout key names must have
// the key's type (the key table in LayoutRecord.cpp); a test compares the two for every class
// that takes layout records.

#include "framework/runtime/Casting.h"
#include "framework/runtime/ClassBuilder.h"
#include "framework/runtime/PropertyValue.h"

#include <map>
#include <string>
#include <type_traits>

namespace fw {

// An object with named properties (the application, a window or a control). A property with an
// effect is read and changed through the class's getter and setter, so its value lives in one
// place; only a property that changes nothing keeps its value here.
class Component : public Object {
public:
    const PropertyValue* storedValue(std::string_view name) const;
    void storeValue(const std::string& name, const PropertyValue& value);

private:
    std::map<std::string, PropertyValue, std::less<>> values_;
};

// How a value of an accessor's type V passes to and from a PropertyValue: as it is, or for an
// object reference as a shared object, taken back with a checked cast (nil stays nil).
template <class V> struct PropertyValueOf {
    static constexpr ValueType type = std::is_same_v<V, int32_t>  ? ValueType::Int32
                                      : std::is_same_v<V, bool>   ? ValueType::Boolean
                                      : std::is_same_v<V, Colour> ? ValueType::Colour
                                                                  : ValueType::String;
    static_assert(type != ValueType::String || std::is_same_v<V, std::string>,
                  "a property's value is an int32_t, bool, Colour, std::string or Ref");
    static PropertyValue wrap(const V& value) { return value; }
    static V unwrap(const PropertyValue& value) { return std::get<V>(value); }
};

template <class T> struct PropertyValueOf<Ref<T>> {
    static constexpr ValueType type = ValueType::Object;
    static PropertyValue wrap(const Ref<T>& object) {
        return std::shared_ptr<Object>(object.shared());
    }
    static Ref<T> unwrap(const PropertyValue& value) {
        return cast<T>(std::get<std::shared_ptr<Object>>(value));
    }
};

// A property that the class reads through its getter and changes through its setter; its type
// is what they give and take.
template <class C, class G, class V>
PropertyDef property(const char* name, G (C::*getter)() const, void (C::*setter)(V)) {
    using Value = std::remove_cvref_t<V>;
    static_assert(std::is_same_v<std::remove_cvref_t<G>, Value>,
                  "a property's getter gives what its setter takes");
    using Passed = PropertyValueOf<Value>;
    return PropertyDef{name, Passed::type,
                       [setter](Object& object, const PropertyValue& value) {
                           (static_cast<C&>(object).*setter)(Passed::unwrap(value));
                       },
                       [getter](const Object& object) {
                           return Passed::wrap((static_cast<const C&>(object).*getter)());
                       }};
}

// A property of a Component that changes nothing in this framework: the object keeps what it is
// given. Before it is set it reads as its type's zero, an object property as nil.
PropertyDef storedProperty(const char* name, ValueType type);

} // namespace fw

#pragma once

#include "Object.h"
#include "PropertyValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fw {

// What reflection and events pass around: nothing, a Boolean or an object.
using Variant = std::variant<std::monostate, bool, std::shared_ptr<Object>>;
using ObjectArray = std::vector<std::shared_ptr<Object>>;

// Calls one method on a target with an argument array (nil allowed; the invoker decides).
using Invoker = std::function<Variant(Object* target, const ObjectArray* arguments)>;

struct Attribute {
    std::string name;
    std::string value;
    bool hasValue = false;
};

struct MethodEntry {
    std::string name;
    std::string declaringClass;
    Invoker invoke;       // empty for a framework method that has no body in this program
    std::string overload; // tells apart methods of one name; empty for the first of them
};

enum class MemberKind : int32_t { Method = 1, PropertyGetter = 2, PropertySetter = 3 };

struct MemberRecord {
    std::string name;
    MemberKind kind = MemberKind::Method;
    std::vector<Attribute> attributes;
    std::string signature;
    std::shared_ptr<const MethodEntry> method;

    const Attribute* attribute(std::string_view attributeName) const;
};

// A property of a class. Its setter takes a value of its type and its getter gives one; a
// read-only property has no setter, and a property that reflection only lists has no getter.
struct PropertyDef {
    std::string name;
    ValueType type = ValueType::Int32;
    std::function<void(Object&, const PropertyValue&)> set;
    std::function<PropertyValue(const Object&)> get;
};

struct EventRecord {
    std::string name;
    Invoker implementation; // empty unless a subclass implements the event
};

struct ClassTable {
    std::string name;
    const ClassTable* parent = nullptr;
    std::vector<std::shared_ptr<const MethodEntry>> methods;
    std::vector<MemberRecord> members;
    std::vector<EventRecord> events;
    std::vector<PropertyDef> properties;
    std::vector<Attribute> attributes;

    bool isa(const ClassTable& ancestor) const;
    const EventRecord* event(std::string_view eventName) const;
    // The property of that name, ignoring letter case; nullptr when the class has none.
    const PropertyDef* property(std::string_view propertyName) const;
};

// Raises an event of the object's class: calls the implementation that the class table records
// for it with the arguments and answers its result; nothing when the class does not implement it.
Variant raiseClassEvent(Object& object, std::string_view eventName, const ObjectArray& arguments);

// Tests only: the names of the classes registered so far, in registration order.
const std::vector<std::string>& registeredClasses();

} // namespace fw

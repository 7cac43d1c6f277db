/*
 * Assembles class tables. The constructor copies the parent's table, so inherited methods,
 * members, events and properties come first, and each later call appends or replaces entries.
 * build() records the name in a process-wide list and hands the table out for the rest of the run.
 */
#include "ClassBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace fw {

namespace {

// A function-local static, so the list exists before any class's static lookup() calls build().
std::vector<std::string>& registry() {
    static std::vector<std::string> names;
    return names;
}

// Puts "__Scope" = "Public" ahead of any extra attributes, so it is the first attribute of every
// record made here.
std::vector<Attribute> publicScope(std::vector<Attribute> extra = {}) {
    extra.insert(extra.begin(), Attribute{"__Scope", "Public", true});
    return extra;
}

} // namespace

const std::vector<std::string>& registeredClasses() {
    return registry();
}

ClassBuilder::ClassBuilder(std::string name, const ClassTable* parent)
    : table_(parent ? std::make_unique<ClassTable>(*parent) : std::make_unique<ClassTable>()) {
    table_->name = std::move(name);
    table_->parent = parent;
    // Only attributes are dropped: a class's own attributes are not inherited, while methods,
    // members, events and properties are.
    table_->attributes.clear();
}

ClassBuilder& ClassBuilder::addMethod(std::string name, std::string overload, std::string signature,
                                      Invoker invoker, std::vector<Attribute> extraAttributes) {
    auto entry = std::make_shared<MethodEntry>(
        MethodEntry{name, table_->name, std::move(invoker), std::move(overload)});
    auto& methods = table_->methods;
    // A parent's entry with the same name and overload is replaced at its position, keeping the
    // parent's method order; otherwise the method is appended.
    auto overridden = std::find_if(methods.begin(), methods.end(), [&](const auto& m) {
        return m->name == entry->name && m->overload == entry->overload;
    });
    if (overridden != methods.end())
        *overridden = entry;
    else
        methods.push_back(entry);
    // A member record is added whether the entry was replaced or appended.
    table_->members.push_back(MemberRecord{std::move(name), MemberKind::Method,
                                           publicScope(std::move(extraAttributes)),
                                           std::move(signature), entry});
    return *this;
}

ClassBuilder& ClassBuilder::declaredMethod(std::string name, std::string overload) {
    return addMethod(std::move(name), std::move(overload), {}, {}, {});
}

ClassBuilder& ClassBuilder::declaredMethods(std::initializer_list<const char*> names) {
    for (const char* name : names)
        declaredMethod(name);
    return *this;
}

ClassBuilder& ClassBuilder::declaredOverride(std::string name, std::string overload) {
    auto& methods = table_->methods;
    auto overridden = std::find_if(methods.begin(), methods.end(), [&](const auto& m) {
        return m->name == name && m->overload == overload;
    });
    // Unlike addMethod, there is no appending here: a missing parent entry is a setup error raised
    // at once.
    if (overridden == methods.end())
        throw std::logic_error(table_->name + " overrides no method " + name);
    *overridden = std::make_shared<MethodEntry>(
        MethodEntry{std::move(name), table_->name, {}, std::move(overload)});
    return *this;
}

ClassBuilder& ClassBuilder::event(std::string name) {
    table_->events.push_back(EventRecord{std::move(name), {}});
    return *this;
}

ClassBuilder& ClassBuilder::events(std::initializer_list<const char*> names) {
    for (const char* name : names)
        event(name);
    return *this;
}

ClassBuilder& ClassBuilder::implementEvent(std::string_view eventName, Invoker implementation) {
    auto& events = table_->events;
    auto found = std::find_if(events.begin(), events.end(),
                              [&](const EventRecord& e) { return e.name == eventName; });
    // Only events already declared, by this class or a parent, can be implemented, so event() must
    // come before implement().
    if (found == events.end())
        throw std::logic_error(table_->name + " has no event " + std::string(eventName));
    found->implementation = std::move(implementation);
    return *this;
}

ClassBuilder& ClassBuilder::property(PropertyDef property) {
    table_->members.push_back(
        MemberRecord{property.name, MemberKind::PropertyGetter, publicScope(), {}, nullptr});
    if (property.set)
        table_->members.push_back(
            MemberRecord{property.name, MemberKind::PropertySetter, publicScope(), {}, nullptr});
    table_->properties.push_back(std::move(property));
    return *this;
}

ClassBuilder& ClassBuilder::readOnlyProperties(std::initializer_list<const char*> names) {
    // Each is an object-typed property with neither setter nor getter, so only a getter record is
    // added.
    for (const char* name : names)
        property(PropertyDef{name, ValueType::Object, {}, {}});
    return *this;
}

ClassBuilder& ClassBuilder::attribute(std::string name, std::string value) {
    table_->attributes.push_back(Attribute{std::move(name), std::move(value), true});
    return *this;
}

const ClassTable& ClassBuilder::build() {
    registry().push_back(table_->name);
    // The builder gives up ownership; a builder destroyed without build() frees its table and
    // registers nothing.
    return *table_.release(); // class tables live for the whole run
}

} // namespace fw

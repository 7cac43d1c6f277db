#pragma once

#include "ClassTable.h"
#include "Signature.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace fw {

// Builds a class table declaratively: the parent's methods, member records, events and
// properties come first; a method of the same name (and overload) as a parent's replaces that
// entry in place; the class's own methods follow. build() registers the table.
class ClassBuilder {
public:
    explicit ClassBuilder(std::string name, const ClassTable* parent = nullptr);

    // An own method with its signature text and invoker derived from M, and a public member
    // record; extraAttributes follow the "__Scope" attribute.
    template <auto M>
    ClassBuilder& method(std::string name, std::vector<Attribute> extraAttributes = {}) {
        return addMethod(std::move(name), {}, signatureOf<M>(), &invokeMethod<M>,
                         std::move(extraAttributes));
    }

    // A framework method that this program gives no body: an entry and a record, no invoker.
    ClassBuilder& declaredMethod(std::string name, std::string overload = {});
    ClassBuilder& declaredMethods(std::initializer_list<const char*> names);
    // A framework method without a body that replaces the parent's entry of that name (and
    // overload) in place and adds no member record; the parent must have such an entry.
    ClassBuilder& declaredOverride(std::string name, std::string overload = {});

    ClassBuilder& event(std::string name);
    ClassBuilder& events(std::initializer_list<const char*> names);
    template <auto M> ClassBuilder& implement(std::string_view eventName) {
        return implementEvent(eventName, &invokeMethod<M>);
    }

    // A property: a getter record, and a setter record when it has a setter.
    ClassBuilder& property(PropertyDef property);
    ClassBuilder& readOnlyProperties(std::initializer_list<const char*> names);

    ClassBuilder& attribute(std::string name, std::string value);

    const ClassTable& build();

private:
    ClassBuilder& addMethod(std::string name, std::string overload, std::string signature,
                            Invoker invoker, std::vector<Attribute> extraAttributes);
    ClassBuilder& implementEvent(std::string_view eventName, Invoker implementation);

    std::unique_ptr<ClassTable> table_; // handed over by build(); freed if never built
};

} // namespace fw

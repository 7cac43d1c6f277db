/*
 * Builds reflection's view of a class from its class table, keeps one view per table, and calls a
 * listed method through its record. makeTypeInfo keeps each method record that has no "Hidden"
 * attribute and turns "__Scope" into the scope. getType builds a table's view on its first request
 * and returns that same view afterwards. MethodInfo::invoke checks the target's class against the
 * owner before it calls the record's invoker.
 */
#include "Introspection.h"

#include "Exceptions.h"

#include <map>
#include <memory>

namespace fw {

namespace {

TypeInfo makeTypeInfo(const ClassTable& table) {
    TypeInfo type{table.name, {}};
    for (const MemberRecord& record : table.members) {
        if (record.kind != MemberKind::Method || record.attribute("Hidden"))
            continue;
        // Scope starts as Private, and only a "__Scope" of "Public" changes it. A method without
        // "__Scope" is therefore Private, even though MethodInfo defaults to Public.
        MethodInfo info{record.name, record.method->declaringClass, Scope::Private, {}, &table,
                        &record};
        for (const Attribute& attribute : record.attributes) {
            if (attribute.name == "__Scope")
                info.scope = attribute.value == "Public" ? Scope::Public : Scope::Private;
            else
                info.attributes.push_back(attribute);
        }
        type.methods.push_back(std::move(info));
    }
    return type;
}

} // namespace

Variant MethodInfo::invoke(Object* target, const ObjectArray* arguments) const {
    // A nil target skips the class check and goes to the invoker as it is.
    if (target && !target->classTable().isa(*owner))
        throw IllegalCastException(0, target->classTable().name + " is not " + owner->name);
    if (!record->method->invoke)
        throw RuntimeException(0, name + " cannot be invoked");
    return record->method->invoke(target, arguments);
}

const TypeInfo& getType(const Object& object) {
    // Keyed by the table's address. Entries are never removed, and a map node does not move, so
    // each returned reference stays valid.
    static std::map<const ClassTable*, std::unique_ptr<TypeInfo>> cache;
    auto& slot = cache[&object.classTable()];
    if (!slot)
        slot = std::make_unique<TypeInfo>(makeTypeInfo(object.classTable()));
    return *slot;
}

} // namespace fw

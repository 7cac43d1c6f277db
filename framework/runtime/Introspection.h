#pragma once

#include "ClassTable.h"

#include <string>
#include <vector>

namespace fw {

enum class Scope { Public, Private };

// A method as reflection reports it: one per method record of the class that carries no
// "Hidden" attribute; the "__Scope" attribute becomes the scope and is not listed.
struct MethodInfo {
    std::string name;
    std::string declaringClass;
    Scope scope = Scope::Public;
    std::vector<Attribute> attributes;
    const ClassTable* owner = nullptr;
    const MemberRecord* record = nullptr;

    // Refuses a target that is not nil and not of the owner class with IllegalCastException;
    // otherwise hands the target and the arguments to the record's invoker.
    Variant invoke(Object* target, const ObjectArray* arguments) const;
};

struct TypeInfo {
    std::string name;
    std::vector<MethodInfo> methods;
};

// The type information of the object's class, made on first use and kept.
const TypeInfo& getType(const Object& object);

} // namespace fw

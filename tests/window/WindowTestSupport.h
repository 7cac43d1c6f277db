#pragma once

#include "framework/runtime/Exceptions.h"
#include "framework/runtime/Introspection.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace window_test {

// The class name of the RuntimeException that the call raised, or "" when it raised none.
inline std::string raisedBy(const std::function<void()>& call) {
    try {
        call();
    } catch (const fw::RuntimeException& e) {
        return e.className();
    }
    return "";
}

// The method of that name as reflection reports it for the object's class.
inline const fw::MethodInfo& reflectedMethod(const fw::Object& object, std::string_view name) {
    for (const fw::MethodInfo& method : fw::getType(object).methods)
        if (method.name == name)
            return method;
    throw std::out_of_range("reflection lists no method " + std::string(name));
}

// Calls a method without parameters through reflection, as the framework would by name.
inline fw::Variant invokeByName(fw::Object& target, std::string_view name) {
    return reflectedMethod(target, name).invoke(&target, nullptr);
}

} // namespace window_test

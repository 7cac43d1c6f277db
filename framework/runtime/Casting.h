#pragma once

#include "ClassTable.h"
#include "Exceptions.h"
#include "Ref.h"

#include <cassert>
#include <memory>
#include <string>
#include <type_traits>

// The casts between the framework's classes, all decided by the class tables' parent chains
// (one walk per cast). A cast compiles only for a class that declares FW_OBJECT, so the table it
// walks to is the class's own:
// - isa<T>(x): whether x is of class T or of a subclass (false for nil);
// - dynCast<T>(x): x as a T, or nil when it is not one (nil stays nil);
// - cast<T>(x): x as a T; nil stays nil, and an object of another class raises
//   IllegalCastException.
namespace fw {

template <class T> bool isa(const Object* object) {
    static_assert(DeclaresFwObject<T>, "a class named in a cast must declare FW_OBJECT");
    return object && object->classTable().isa(T::lookup());
}

template <class T, class U> bool isa(const Ref<U>& object) {
    return isa<T>(object.get());
}

// A const object converts to a const T.
template <class T, class U>
requires std::is_base_of_v<Object, U>
auto* dynCast(U* object) {
    using Result = std::conditional_t<std::is_const_v<U>, const T, T>;
    Result* converted = isa<T>(object) ? static_cast<Result*>(object) : nullptr;
    assert(converted == dynamic_cast<Result*>(object) &&
           "a class table whose parents differ from the class's bases");
    return converted;
}

template <class T, class U> Ref<T> dynCast(const std::shared_ptr<U>& object) {
    if (!dynCast<T>(object.get()))
        return nullptr;
    return Ref<T>(std::static_pointer_cast<T>(object));
}

template <class T, class U> Ref<T> dynCast(const Ref<U>& object) {
    return dynCast<T>(object.shared());
}

template <class T, class U> Ref<T> cast(const std::shared_ptr<U>& object) {
    if (!object)
        return nullptr;
    Ref<T> converted = dynCast<T>(object);
    if (!converted)
        throw IllegalCastException(0, std::string("cannot convert ") + object->classTable().name +
                                          " to " + T::lookup().name);
    return converted;
}

template <class T, class U> Ref<T> cast(const Ref<U>& object) {
    return cast<T>(object.shared());
}

} // namespace fw

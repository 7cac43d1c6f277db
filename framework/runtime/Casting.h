#pragma once

#include "ClassTable.h"
#include "Ref.h"

namespace fw {

// Whether the object is of class T or of a subclass, by its class table's parent chain.
template <class T> bool isa(const Object* object) {
    return object && object->classTable().isa(T::lookup());
}

template <class T, class U> bool isa(const Ref<U>& object) {
    return isa<T>(object.get());
}

// The checked conversion: nil stays nil, an object of T or a subclass comes back as a Ref<T>,
// and an object of another class raises IllegalCastException.
template <class T, class U> Ref<T> cast(const std::shared_ptr<U>& object) {
    if (!object)
        return nullptr;
    if (!isa<T>(object.get()))
        throw IllegalCastException(0, std::string("cannot convert ") + object->classTable().name +
                                          " to " + T::lookup().name);
    return Ref<T>(std::dynamic_pointer_cast<T>(object));
}

template <class T, class U> Ref<T> cast(const Ref<U>& object) {
    return cast<T>(object.shared());
}

} // namespace fw

#pragma once

#include "Exceptions.h"
#include "Object.h"
#include "Trace.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace fw {

// A shared reference to a framework object. Member access through a nil reference raises
// NilObjectException, the automatic nil test of every member access.
template <class T> class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> object) : object_(std::move(object)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : object_(other.shared()) {}

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!object_)
            throw NilObjectException();
        return *object_;
    }

    explicit operator bool() const { return object_ != nullptr; }
    T* get() const { return object_.get(); }
    const std::shared_ptr<T>& shared() const { return object_; }
    std::weak_ptr<T> weak() const { return object_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.object_ == b.object_; }

private:
    std::shared_ptr<T> object_;
};

// A framework object is made only of a class that declares FW_OBJECT: one that leaves it out
// would report its parent's class table.
template <class T, class... Args> Ref<T> makeRef(Args&&... args) {
    static_assert(!std::is_base_of_v<Object, T> || DeclaresFwObject<T>,
                  "a framework object is made only of a class that declares FW_OBJECT");
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// A module-level variable: one reference, or nil, that shut-down releases with exit().
template <class T> class ModuleVariable : public Ref<T> {
public:
    // The name is the variable's in the program's design ("FileTypes.pText"), for the trace.
    explicit constexpr ModuleVariable(std::string_view name) : name_(name) {}
    ModuleVariable(const ModuleVariable&) = delete;
    ModuleVariable& operator=(const ModuleVariable&) = delete;
    ModuleVariable& operator=(Ref<T> object) {
        Ref<T>::operator=(std::move(object));
        return *this;
    }

    // The design's __Exit: takes the reference out of the variable, sets the variable to nil,
    // and only then drops the reference, so that a destructor never sees the variable still
    // holding its object. A nil variable releases nothing.
    void exit() {
        if (!*this)
            return;
        traceRuntime(std::string("Release ") + std::string(name_));
        Ref<T> taken = std::move(*this);
        Ref<T>::operator=(nullptr);
    }

private:
    std::string_view name_;
};

} // namespace fw

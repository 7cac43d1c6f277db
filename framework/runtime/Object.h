#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

namespace fw {

struct ClassTable;

// The root of every framework object. Each class has one static class table, reached through
// its static lookup(), which builds the table on first use; classTable() gives the table of
// the object's own class.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    virtual const ClassTable& classTable() const = 0;
};

// Whether T declares FW_OBJECT itself. A class that leaves it out inherits its parent's lookup()
// and table, so a check by class table would take the parent's objects for it; its fwSelf()
// names the parent, and this is false.
template <class T>
concept DeclaresFwObject = requires(const T& object) {
    { object.fwSelf() } -> std::same_as<T*>;
};

} // namespace fw

// Declares a framework class: its static class-table lookup, the virtual that reports it, and
// fwSelf(), which names the declaring class (never defined: only its type is used).
// clang-format off
#define FW_OBJECT                                                                                  \
public:                                                                                            \
    static const ::fw::ClassTable& lookup();                                                       \
    const ::fw::ClassTable& classTable() const override {                                          \
        return lookup();                                                                           \
    }                                                                                              \
    auto fwSelf() const -> std::remove_cvref_t<decltype(*this)>*;
// clang-format on

#pragma once

#include <memory>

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

} // namespace fw

// Declares a framework class: its static class-table lookup and the virtual that reports it.
#define FW_OBJECT                                                                                  \
public:                                                                                            \
    static const ::fw::ClassTable& lookup();                                                       \
    const ::fw::ClassTable& classTable() const override {                                          \
        return lookup();                                                                           \
    }

#pragma once

#include "framework/runtime/ClassTable.h"

#include <string>
#include <vector>

namespace testing_support {

// The names of a class table's method entries in table order, each overload followed by its
// parameters in parentheses.
inline std::vector<std::string> methodNames(const fw::ClassTable& table) {
    std::vector<std::string> names;
    for (const auto& method : table.methods)
        names.push_back(method->overload.empty() ? method->name
                                                 : method->name + " (" + method->overload + ")");
    return names;
}

// The names of a class table's events in table order.
inline std::vector<std::string> eventNames(const fw::ClassTable& table) {
    std::vector<std::string> names;
    for (const auto& event : table.events)
        names.push_back(event.name);
    return names;
}

} // namespace testing_support

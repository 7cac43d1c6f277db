#pragma once

#include <functional>
#include <string_view>

namespace fw {

// Each call at the framework's boundary (start, registration, release, end) reports its name
// here when a trace is set: the record by which tests follow the program's start-up and
// shut-down.
void setRuntimeTrace(std::function<void(std::string_view)> trace);
void traceRuntime(std::string_view event);

} // namespace fw

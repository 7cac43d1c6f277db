/*
 * Holds one process-wide trace callback; traceRuntime passes each event to it and does nothing
 * while none is set.
 */
#include "Trace.h"

namespace fw {

namespace {
std::function<void(std::string_view)>& currentTrace() {
    // A function-local static is built on its first call, so it exists whenever setRuntimeTrace or
    // traceRuntime first runs.
    static std::function<void(std::string_view)> trace;
    return trace;
}
} // namespace

void setRuntimeTrace(std::function<void(std::string_view)> trace) {
    currentTrace() = std::move(trace);
}

void traceRuntime(std::string_view event) {
    if (currentTrace())
        currentTrace()(event);
}

} // namespace fw

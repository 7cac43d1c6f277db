#pragma once

#include <cstdint>

namespace fw {

// Counts the turns of the event loop: the framework begins a turn each time Qt calls into the
// program and each time a long walk lets the event loop run. What one look at the file system
// found may serve the rest of its turn, so that a walk over a large folder pays for that look
// once per turn instead of once per entry.
class LoopTurn {
public:
    static uint64_t current();
    static void begin();
};

} // namespace fw

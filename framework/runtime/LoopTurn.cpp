/*
 * A process-wide counter that starts at 1; begin() adds one and current() reads it.
 */
#include "LoopTurn.h"

#include <atomic>

namespace fw {

namespace {
std::atomic<uint64_t> turn{1};
}

uint64_t LoopTurn::current() {
    return turn.load(std::memory_order_relaxed);
}

void LoopTurn::begin() {
    turn.fetch_add(1, std::memory_order_relaxed);
}

} // namespace fw

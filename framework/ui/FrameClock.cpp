/*
 * Keeps the two timestamps of the frame pacing in one function-local Clock shared by every
 * FrameClock call, read through a replaceable function that defaults to the steady clock in
 * milliseconds.
 */
#include "FrameClock.h"

#include <chrono>
#include <optional>

namespace fw {

namespace {

int64_t steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

struct Clock {
    int64_t (*now)() = steadyMilliseconds;
    std::optional<int64_t> lastTurn;
    std::optional<int64_t> lastRepaint;

    bool atLeastSince(const std::optional<int64_t>& moment, int64_t milliseconds) const {
        // An empty moment counts as long enough ago. With the last turn at 100, an immediate
        // repaint needs two frames, 32 ms: it is not due at 131 and is due at 132.
        return !moment || now() - *moment >= milliseconds;
    }
};

Clock& clock() {
    static Clock shared;
    return shared;
}

} // namespace

bool FrameClock::eventLoopTurnDue() {
    return clock().atLeastSince(clock().lastTurn, frameMilliseconds);
}

void FrameClock::eventLoopTurned() {
    clock().lastTurn = clock().now();
}

bool FrameClock::immediateRepaintDue() {
    return clock().atLeastSince(clock().lastTurn, 2 * frameMilliseconds) &&
           clock().atLeastSince(clock().lastRepaint, frameMilliseconds);
}

void FrameClock::repainted() {
    clock().lastRepaint = clock().now();
}

void FrameClock::useClock(int64_t (*now)()) {
    clock() = Clock{};
    if (now)
        clock().now = now;
}

} // namespace fw

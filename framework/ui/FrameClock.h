#pragma once

#include <cstdint>

namespace fw {

// Paces the window's painting during a long walk by the display frame. The walk's yield point
// gives the event loop one turn per frame, and that turn paints whatever changed. An immediate
// repaint is made only where the event loop has had no turn for two frames (a walk that does
// not yield, or yields rarely), and at most once per frame: a walk that yields at every step
// and asks for immediate repaints too paints once per frame, not twice.
class FrameClock {
public:
    static constexpr int64_t frameMilliseconds = 16;

    static bool eventLoopTurnDue();
    static void eventLoopTurned();
    static bool immediateRepaintDue();
    static void repainted();

    // Tests only: replaces the clock, in milliseconds (nullptr: the system's steady clock), and
    // forgets every turn and repaint.
    static void useClock(int64_t (*now)());
};

} // namespace fw

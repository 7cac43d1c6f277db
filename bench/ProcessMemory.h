#pragma once

#include <cstdint>

namespace bench {

// Resident memory of this process, read from /proc/self/status.
struct ProcessMemory {
    // The resident size now (VmRSS), in bytes.
    static int64_t resident();
    // The highest resident size since start or since the last reset (VmHWM), in bytes.
    static int64_t peakResident();
    // Lowers the high-water mark to the current resident size; false where the kernel does not
    // allow it, in which case the mark keeps counting from the process's start.
    static bool resetPeakResident();
    // Hands the allocator's free pages back to the system, so that a resident size read next
    // counts only memory in use.
    static void releaseFreeHeap();
};

} // namespace bench

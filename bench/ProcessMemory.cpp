#include "ProcessMemory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace bench {

namespace {

// The value of a "Name:   1234 kB" line of /proc/self/status, in bytes; -1 when missing.
int64_t statusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field + ":"))
            return std::stoll(line.substr(field.size() + 1)) * 1024;
    return -1;
}

} // namespace

int64_t ProcessMemory::resident() {
    return statusKilobytes("VmRSS");
}

int64_t ProcessMemory::peakResident() {
    return statusKilobytes("VmHWM");
}

bool ProcessMemory::resetPeakResident() {
    // "5" resets the peak resident size to the current one (Linux 4.0 and later).
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.flush();
    return bool(clearRefs);
}

void ProcessMemory::releaseFreeHeap() {
    ::malloc_trim(0);
}

} // namespace bench

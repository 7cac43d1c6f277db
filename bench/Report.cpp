/*
 * Formats the benchmark numbers and prints them as a fixed-width table followed by the list of
 * targets. withThousands and byteSize build the row size labels, and Targets.cpp matches rows by
 * those exact strings. milliseconds, ratioText and megabytes format the cells. A row with no peer
 * shows "-" in both shell-loop columns, and a negative peak shows "?".
 */
#include "Report.h"

#include <cstdio>

namespace bench {

namespace {

std::string milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1000);
    return text;
}

} // namespace

std::string withThousands(int64_t number) {
    // Traced for 1234567: a comma goes in at position 4, giving "1234,567", then at 1, giving
    // "1,234,567". The sign is added back after grouping.
    std::string digits = std::to_string(number < 0 ? -number : number);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(size_t(at), 1, ',');
    return number < 0 ? "-" + digits : digits;
}

std::string byteSize(size_t bytes) {
    // Whole kibibytes of at least 1024 print as KiB: 65536 gives "64 KiB", while 1000 gives "1,000
    // B" and 0 gives "0 B".
    return bytes % 1024 == 0 && bytes >= 1024 ? withThousands(int64_t(bytes / 1024)) + " KiB"
                                              : withThousands(int64_t(bytes)) + " B";
}

std::string ratioText(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", ratio);
    return text;
}

std::string megabytes(int64_t bytes) {
    char text[32];
    // Divides by 1024 × 1024, so 67,108,864 bytes print as "64.0 MB".
    std::snprintf(text, sizeof text, "%.1f MB", double(bytes) / (1024 * 1024));
    return text;
}

void printTable(const std::vector<Row>& rows, int runs, bool peakIsPerRun) {
    std::printf("Medians of %d run%s; ours, the floor and the shell loop taken in turn.\n\n", runs,
                runs == 1 ? "" : "s");
    std::printf("%-8s %-24s %12s %12s %9s %12s %9s %10s\n", "walk", "size", "ours", "floor",
                "ours/flr", "shell loop", "ours/sh", "peak RSS");
    for (const Row& row : rows) {
        std::string peer = row.peer ? milliseconds(*row.peer) : "-";
        std::string peerRatio = row.peer ? ratioText(row.ours / *row.peer) : "-";
        // A peak still at its initial -1, or a failed read, prints "?".
        std::string peak = row.peakResident >= 0 ? megabytes(row.peakResident) : "?";
        std::printf("%-8s %-24s %12s %12s %9s %12s %9s %10s\n", row.walk.c_str(), row.size.c_str(),
                    milliseconds(row.ours).c_str(), milliseconds(row.floor).c_str(),
                    ratioText(row.ratio()).c_str(), peer.c_str(), peerRatio.c_str(), peak.c_str());
    }
    std::printf("\npeak RSS: VmHWM of this process %s.\n",
                peakIsPerRun ? "during our runs of the row (reset before each)"
                             : "since the start (the kernel refused a reset)");
}

void printTargets(const std::vector<Target>& targets) {
    std::printf("\nTargets:\n");
    for (const Target& target : targets)
        std::printf("  %-58s %-28s %s\n", target.goal.c_str(), target.measured.c_str(),
                    target.reached ? "reached" : "NOT reached");
}

} // namespace bench

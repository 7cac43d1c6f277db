/*
 * Turns the measured rows into pass-or-fail targets. rowOf finds each row by its walk and the
 * exact size label that Report's formatters produce. Each of the two batch rows yields one target
 * against the floor and one against the shell loop. The listing rows yield a floor target, a
 * linearity target comparing 100,000 entries with 10,000, and a memory target from the separately
 * measured growth.
 */
#include "Targets.h"

#include <stdexcept>
#include <string>

namespace bench {

namespace {

// Throws logic_error when no row has that walk and size label, so a label formatted differently
// stops the report.
const Row& rowOf(const std::vector<Row>& rows, const std::string& walk, const std::string& size) {
    for (const Row& row : rows)
        if (row.walk == walk && row.size == size)
            return row;
    throw std::logic_error("no " + walk + " row of " + size);
}

} // namespace

std::vector<Target> targetsOf(const std::vector<Row>& rows, int64_t listingGrowth) {
    struct BatchLimits {
        const char* size;
        double ofFloor;
        double ofShellLoop;
        const char* shellLoopText;
    };
    constexpr BatchLimits kBatchLimits[] = {
        {"10,000 files x 16 B", 1.3, 2.0 / 3, "at most two thirds of the shell loop's time"},
        {"10,000 files x 64 KiB", 1.15, 0.5, "at most half the shell loop's time"},
    };
    std::vector<Target> targets;
    for (const BatchLimits& limits : kBatchLimits) {
        const Row& row = rowOf(rows, "batch", limits.size);
        const std::string name = std::string("batch ") + limits.size + ": ";
        targets.push_back({name + "within " + ratioText(limits.ofFloor) + " the floor",
                           ratioText(row.ratio()), row.ratio() <= limits.ofFloor});
        // Dereferences peer, so each batch row named here must have a shell-loop time.
        double againstShell = row.ours / *row.peer;
        targets.push_back({name + limits.shellLoopText, ratioText(againstShell) + " of its time",
                           againstShell <= limits.ofShellLoop});
    }
    const Row& small = rowOf(rows, "listing", "10,000 entries");
    const Row& large = rowOf(rows, "listing", "100,000 entries");
    targets.push_back({"listing 100,000 entries: within 2.5x the floor", ratioText(large.ratio()),
                       large.ratio() <= 2.5});
    // Ten times as many entries may take at most twelve times as long; 0.5 s for 100,000 against
    // 0.05 s for 10,000 gives 10.00x and passes.
    double growthFactor = large.ours / small.ours;
    targets.push_back({"listing linear: 100,000 take at most 12x what 10,000 take",
                       ratioText(growthFactor), growthFactor <= 12});
    // The limit is 64 × 1024 × 1024 bytes, matching the units that megabytes prints.
    targets.push_back({"listing 100,000 entries adds at most 64 MB to the window",
                       megabytes(listingGrowth), listingGrowth <= 64 * 1024 * 1024});
    return targets;
}

} // namespace bench

#include "Targets.h"

#include <stdexcept>
#include <string>

namespace bench {

namespace {

const Row& rowOf(const std::vector<Row>& rows, const std::string& walk, const std::string& size) {
    for (const Row& row : rows)
        if (row.walk == walk && row.size == size)
            return row;
    throw std::logic_error("no " + walk + " row of " + size);
}

} // namespace

std::vector<Target> targetsOf(const std::vector<Row>& rows, int64_t listingGrowth) {
    std::vector<Target> targets;
    for (const char* size : {"10,000 files x 16 B", "10,000 files x 64 KiB"}) {
        const Row& row = rowOf(rows, "batch", size);
        targets.push_back({std::string("batch ") + size + ": within 1.3x the floor",
                           ratioText(row.ratio()), row.ratio() <= 1.3});
        double againstShell = row.ours / *row.peer;
        targets.push_back({std::string("batch ") + size + ": well ahead of the shell loop",
                           ratioText(againstShell) + " of its time", againstShell <= 0.5});
    }
    const Row& small = rowOf(rows, "listing", "10,000 entries");
    const Row& large = rowOf(rows, "listing", "100,000 entries");
    targets.push_back({"listing 100,000 entries: within 3x the floor", ratioText(large.ratio()),
                       large.ratio() <= 3});
    double growthFactor = large.ours / small.ours;
    targets.push_back({"listing linear: 100,000 take at most 12x what 10,000 take",
                       ratioText(growthFactor), growthFactor <= 12});
    targets.push_back({"listing 100,000 entries adds at most 64 MB to the window",
                       megabytes(listingGrowth), listingGrowth <= 64 * 1024 * 1024});
    return targets;
}

} // namespace bench

/*
 * Times listing a folder through the window against a plain read-sort-filter of its names, and
 * measures how much the window's memory grows for one listing. Each run of the window empties the
 * list first, untimed, resets the peak, then times a folder selection until the window settles.
 * Both runs check that the count listed equals the folder's matching files, and medians come back
 * ours first.
 */
#include "ListingBench.h"

#include "ProcessMemory.h"
#include "RawBaselines.h"
#include "Timing.h"

#include <algorithm>
#include <stdexcept>

namespace bench {

namespace {

// Throws with both counts, e.g. "the window listed 4999 entries instead of 5000".
void expectListed(size_t listed, const BenchFolder& folder, const char* who) {
    if (listed != folder.matchingPaths().size())
        throw std::runtime_error(std::string(who) + " listed " + std::to_string(listed) +
                                 " entries instead of " +
                                 std::to_string(folder.matchingPaths().size()));
}

} // namespace

Row measureListing(WindowDriver& window, const BenchFolder& folder, int runs) {
    Row row;
    row.walk = "listing";
    row.size = withThousands(folder.entryCount()) + " entries";
    auto ours = [&] {
        window.clearList();
        ProcessMemory::releaseFreeHeap();
        ProcessMemory::resetPeakResident();
        double seconds = secondsTaken([&] {
            window.selectFolder(folder.path());
            WindowDriver::settle();
        });
        row.peakResident = std::max(row.peakResident, ProcessMemory::peakResident());
        expectListed(size_t(window.listedRows()), folder, "the window");
        return seconds;
    };
    auto floor = [&] {
        size_t listed = 0;
        double seconds =
            secondsTaken([&] { listed = listMatchingNames(folder.path(), benchFileType).size(); });
        expectListed(listed, folder, "the floor");
        return seconds;
    };
    std::vector<double> medians = mediansTakenInTurn(runs, {ours, floor});
    row.ours = medians[0];
    row.floor = medians[1];
    return row;
}

// Measures the current resident size, not the peak, before and after one listing. The result is
// their difference in bytes and can be negative if memory was returned during the listing.
int64_t listingGrowth(WindowDriver& window, const BenchFolder& folder) {
    window.clearList();
    ProcessMemory::releaseFreeHeap();
    int64_t before = ProcessMemory::resident();
    window.selectFolder(folder.path());
    WindowDriver::settle();
    int64_t after = ProcessMemory::resident();
    expectListed(size_t(window.listedRows()), folder, "the window");
    return after - before;
}

} // namespace bench

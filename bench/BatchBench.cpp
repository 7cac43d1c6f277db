/*
 * Times one batch append through the window against two baselines and checks every result.
 * measureBatch hands the text to the window first. It then builds three runs, each of which cuts
 * the folder back to its seed lines before its timing starts: the window's batch append after an
 * untimed folder selection, a direct open-write-close loop, and a bash loop. Each run is checked
 * by expectAppended. mediansTakenInTurn alternates the runs and returns medians in the order ours,
 * floor, peer.
 */
#include "BatchBench.h"

#include "ProcessMemory.h"
#include "RawBaselines.h"
#include "Timing.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bench {

namespace {

std::string contentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Checks the size of every file, but the exact content only of the first and last in name order.
// On any mismatch it throws, naming which run failed.
void expectAppended(const BenchFolder& folder, const std::string& text, const char* who) {
    const std::vector<std::string>& paths = folder.matchingPaths();
    bool whole = folder.everyFileGrewBy(text.size()) &&
                 contentOf(paths.front()) == BenchFolder::seedLine() + text &&
                 contentOf(paths.back()) == BenchFolder::seedLine() + text;
    if (!whole)
        throw std::runtime_error(std::string(who) + " did not append the text once to every file");
}

} // namespace

Row measureBatch(WindowDriver& window, const BenchFolder& folder, const std::string& text,
                 int runs) {
    Row row;
    row.walk = "batch";
    row.size = withThousands(folder.entryCount()) + " files x " + byteSize(text.size());
    window.setAppendText(text);
    // The baselines write the very bytes that the window holds, from the same memory.
    const std::string& appended = window.appendText();
    auto ours = [&] {
        folder.restoreSeeds();
        window.selectFolder(folder.path());
        WindowDriver::settle();
        // The free heap is handed back and the peak reset just before timing, so the peak read
        // afterwards reflects this batch append. row.peakResident starts at -1 and keeps the
        // highest value across runs.
        ProcessMemory::releaseFreeHeap();
        ProcessMemory::resetPeakResident();
        double seconds = secondsTaken([&] {
            window.batchAppend();
            WindowDriver::settle();
        });
        row.peakResident = std::max(row.peakResident, ProcessMemory::peakResident());
        expectAppended(folder, text, "the window");
        return seconds;
    };
    auto floor = [&] {
        folder.restoreSeeds();
        double seconds = secondsTaken([&] { appendToEach(folder.matchingPaths(), appended); });
        expectAppended(folder, text, "the floor");
        return seconds;
    };
    auto peer = [&] {
        folder.restoreSeeds();
        double seconds = secondsTaken([&] { appendWithShellLoop(folder.path(), appended); });
        expectAppended(folder, text, "the shell loop");
        return seconds;
    };
    // The lambdas capture row by reference, so only ours writes peakResident; the baselines add no
    // memory figure.
    std::vector<double> medians = mediansTakenInTurn(runs, {ours, floor, peer});
    row.ours = medians[0];
    row.floor = medians[1];
    row.peer = medians[2];
    return row;
}

} // namespace bench

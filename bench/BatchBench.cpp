#include "BatchBench.h"

#include "ListingBench.h"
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
    std::vector<double> ours, floor, peer;
    for (int run = 0; run < runs; ++run) {
        folder.restoreSeeds();
        window.selectFolder(folder.path());
        WindowDriver::settle();
        ProcessMemory::resetPeakResident();
        ours.push_back(secondsTaken([&] {
            window.batchAppend();
            WindowDriver::settle();
        }));
        row.peakResident = std::max(row.peakResident, ProcessMemory::peakResident());
        expectAppended(folder, text, "the window");

        folder.restoreSeeds();
        floor.push_back(secondsTaken([&] { appendToEach(folder.matchingPaths(), text); }));
        expectAppended(folder, text, "the floor");

        folder.restoreSeeds();
        peer.push_back(secondsTaken([&] { appendWithShellLoop(folder.path(), text); }));
        expectAppended(folder, text, "the shell loop");
    }
    row.ours = median(ours);
    row.floor = median(floor);
    row.peer = median(peer);
    return row;
}

} // namespace bench

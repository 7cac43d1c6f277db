#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// One measured row: medians in seconds, ours against the raw floor (and, for the batch, the
// everyday shell loop), with the peak resident size of our process while ours ran.
struct Row {
    std::string walk;
    std::string size;
    double ours = 0;
    double floor = 0;
    std::optional<double> peer;
    int64_t peakResident = -1;

    double ratio() const { return ours / floor; }
};

struct Target {
    std::string goal;
    std::string measured;
    bool reached = false;
};

// "100,000".
std::string withThousands(int64_t number);
// Bytes as "16 B", "64 KiB".
std::string byteSize(size_t bytes);
std::string megabytes(int64_t bytes);
// "2.50x".
std::string ratioText(double ratio);

void printTable(const std::vector<Row>& rows, int runs, bool peakIsPerRun);
void printTargets(const std::vector<Target>& targets);

} // namespace bench

#pragma once

#include "Report.h"

#include <cstdint>
#include <vector>

namespace bench {

// The goals set for the full-size rows, each with what was measured and whether it was met.
// "Well ahead of the shell loop" is taken to mean at most half of its time.
std::vector<Target> targetsOf(const std::vector<Row>& rows, int64_t listingGrowth);

} // namespace bench

#pragma once

#include "BenchFolder.h"
#include "Report.h"
#include "WindowDriver.h"

#include <string>

namespace bench {

// One "Batch Append" answered with Yes to its end (window painted), after a listing that is not
// timed, against a plain open-write-close loop over the same files and a bash loop. Every file
// is cut back to its first line before each of them, not timed, and checked after.
Row measureBatch(WindowDriver& window, const BenchFolder& folder, const std::string& text,
                 int runs);

} // namespace bench

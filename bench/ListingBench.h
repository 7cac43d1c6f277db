#pragma once

#include "BenchFolder.h"
#include "Report.h"
#include "WindowDriver.h"

namespace bench {

// The file type that the listings and batches look for.
inline const std::string benchFileType = "txt";

// One "Select Folder" click to its end (window painted), against reading, sorting and matching
// the folder's names in a plain loop; the list is emptied before each click, not timed.
Row measureListing(WindowDriver& window, const BenchFolder& folder, int runs);

// How much the resident size of the open window grows when it lists the folder once, from an
// empty list and with the allocator's free pages handed back first.
int64_t listingGrowth(WindowDriver& window, const BenchFolder& folder);

} // namespace bench

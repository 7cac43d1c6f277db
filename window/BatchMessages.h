#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the window tells a person when a listing or a batch cannot go as asked, in words that
// say what happened and what to do.
namespace quorvelle::messages {

// Batch Append pressed after the file type was edited since the listing.
std::string fileTypeChanged();
// A folder that cannot be read, for the listing or for a batch.
std::string folderUnreadable(std::string_view folderName, int errorNumber);
// A batch that stopped at an entry that could not be written.
std::string batchStopped(std::string_view entryName, int errorNumber, int32_t filesAppended,
                         int32_t entriesStillListed);
// The listed entries that had gone from the folder when the batch came to them; empty when
// there are none.
std::string goneEntries(const std::vector<std::string>& names);

} // namespace quorvelle::messages

#pragma once

#include <string>
#include <vector>

namespace bench {

// What the operating system needs for the work of each walk, written as plainly as C++ allows.

// Reads the folder's names once (readdir), sorts them and keeps those whose last three
// characters equal the file type, ignoring ASCII letter case.
std::vector<std::string> listMatchingNames(const std::string& folder, const std::string& fileType);

// One open for appending, one write and one close for each file.
void appendToEach(const std::vector<std::string>& paths, const std::string& text);

// The everyday way: a bash loop `printf '%s' "$text" >> "$f"` over the folder's "*.txt" files,
// one bash process for the whole batch.
void appendWithShellLoop(const std::string& folder, const std::string& text);

} // namespace bench

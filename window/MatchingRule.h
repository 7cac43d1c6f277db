#pragma once

#include <string_view>

namespace quorvelle {

// Whether a folder entry's name ends in the file type: the name's last three characters equal
// the whole file-type text, ignoring letter case and taking texts that Unicode holds equivalent
// (an accented letter, or the letter followed by a combining accent) as equal. No dot is looked
// for, and the kind of entry is not looked at.
bool matchesFileType(std::string_view entryName, std::string_view fileType);

// Whether two file-type texts match the same names.
bool sameFileType(std::string_view a, std::string_view b);

} // namespace quorvelle

#pragma once

#include <string_view>

namespace quorvelle {

// Whether a folder entry's name ends in the file type: the name's last three characters equal
// the whole file-type text, ignoring letter case. No dot is looked for, and the kind of entry
// is not looked at.
bool matchesFileType(std::string_view entryName, std::string_view fileType);

} // namespace quorvelle

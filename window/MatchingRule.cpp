#include "MatchingRule.h"

#include "framework/runtime/Text.h"

namespace quorvelle {

bool matchesFileType(std::string_view entryName, std::string_view fileType) {
    return fw::stringCompare(fw::Right(entryName, 3), fileType) == 0;
}

} // namespace quorvelle

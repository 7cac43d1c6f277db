#include "MatchingRule.h"

#include "framework/runtime/Text.h"

#include <QString>

#include <string>

namespace quorvelle {

namespace {

// The text in Unicode's composed form: an accented letter written as a letter and a combining
// accent becomes the one character, as most keyboards type it.
std::string composed(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()))
        .normalized(QString::NormalizationForm_C)
        .toStdString();
}

} // namespace

bool matchesFileType(std::string_view entryName, std::string_view fileType) {
    const std::string_view ending = fw::Right(entryName, 3);
    // No combining character is ASCII, so ASCII endings are already composed; this is the one
    // test that a folder walk makes of nearly every name.
    if (fw::isAscii(ending) && fw::isAscii(fileType))
        return fw::stringCompare(ending, fileType) == 0;
    const std::string name = composed(entryName);
    return fw::stringCompare(fw::Right(name, 3), composed(fileType)) == 0;
}

bool sameFileType(std::string_view a, std::string_view b) {
    return fw::stringCompare(composed(a), composed(b)) == 0;
}

} // namespace quorvelle

/*
 * Builds the texts of the message boxes shown when a listing or a batch fails. Each one joins
 * fixed wording with quoted names, counts paired with the singular or plural word, and either a
 * plain reason or the system's error text for the error number.
 */
#include "BatchMessages.h"

#include <cerrno>
#include <cstring>

namespace quorvelle::messages {

namespace {

// Joins by appending to one string: `"text" + std::string(...)` inserts at the front, which
// GCC 12 at -O3 warns about falsely (-Wrestrict).
template <typename... Parts> std::string concat(const Parts&... parts) {
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

std::string quoted(std::string_view name) {
    return concat("\"", name, "\"");
}

std::string counted(int64_t count, const char* singular, const char* plural) {
    // Only a count of exactly 1 takes the singular: 1 gives "1 file", while 0 and 3 give "0 files"
    // and "3 files".
    return concat(std::to_string(count), " ", count == 1 ? singular : plural);
}

// Why an entry could not be written, where the system's words would not tell a person.
std::string whyNotWritten(int errorNumber) {
    switch (errorNumber) {
    case EISDIR:
        return "it is a folder, not a file";
    case EOPNOTSUPP:
        return "it is not a regular file (a device, a pipe or a socket)";
    case ENOENT:
        return "it is a link to a file that does not exist";
    default:
        // Any other error number falls back to the system's own text for it.
        return std::strerror(errorNumber);
    }
}

} // namespace

std::string fileTypeChanged() {
    return "The file type has changed since the list was made, so nothing was changed.\n"
           "Click \"Select Folder\" to list the files again.";
}

std::string folderUnreadable(std::string_view folderName, int errorNumber) {
    return concat("The folder ", quoted(folderName),
                  " cannot be read: ", std::strerror(errorNumber), ".");
}

std::string batchStopped(std::string_view entryName, int errorNumber, int32_t filesAppended,
                         int32_t entriesStillListed) {
    return concat("Batch Append stopped at ", quoted(entryName), ": ", whyNotWritten(errorNumber),
                  ".\n", counted(filesAppended, "file", "files"), " got the text. ",
                  entriesStillListed == 1
                      ? "1 entry did not and is still listed: the one that stopped it.\n"
                      : concat(counted(entriesStillListed, "entry", "entries"),
                               " did not and are still listed, the one that stopped it first.\n"),
                  "Fix the cause or move ", quoted(entryName),
                  " out of the folder, then click \"Batch Append\" again: it appends to the "
                  "listed entries only.");
}

std::string goneEntries(const std::vector<std::string>& names) {
    // No names gives an empty string, which withNote in the batch code leaves out.
    if (names.empty())
        return {};
    constexpr size_t kNamed = 10;
    std::string text =
        concat(counted(int64_t(names.size()), "listed entry was", "listed entries were"),
               " no longer in the folder and got nothing:");
    // Example: 12 names give the first ten quoted and joined by ", ", then " and 2 more", then the
    // closing period.
    for (size_t i = 0; i < names.size() && i < kNamed; ++i)
        text += concat(i == 0 ? " " : ", ", quoted(names[i]));
    if (names.size() > kNamed)
        text += concat(" and ", std::to_string(names.size() - kNamed), " more");
    return text + ".";
}

} // namespace quorvelle::messages

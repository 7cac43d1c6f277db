#include "FolderSnapshot.h"

#include "framework/runtime/Exceptions.h"
#include "framework/runtime/LoopTurn.h"

#include <dirent.h>
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace fw {

namespace {

// The coarsest step of a file-system time stamp that we allow for (FAT keeps 2 seconds).
constexpr time_t kStampGranularitySeconds = 2;

bool operator==(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool isDotOrDotDot(const char* name) {
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// Reads the folder's entries into one buffer, each name followed by a NUL, and gives each
// name's offset there.
std::vector<size_t> readEntryNames(int folder, std::string& nameBytes) {
    // fdopendir takes over the descriptor it is given; the snapshot keeps its own.
    DIR* stream = ::fdopendir(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (!stream)
        throw IOException(errno);
    std::vector<size_t> offsets;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(stream);
        if (!entry)
            break;
        if (isDotOrDotDot(entry->d_name))
            continue;
        offsets.push_back(nameBytes.size());
        nameBytes.append(entry->d_name, std::strlen(entry->d_name) + 1);
    }
    int readError = errno;
    ::closedir(stream);
    if (readError != 0)
        throw IOException(readError);
    return offsets;
}

} // namespace

FolderSnapshot::FolderSnapshot(const std::string& folderPath)
    : path_(folderPath), folder_(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!folder_.isOpen())
        throw IOException(errno);
    timespec readStart{};
    ::clock_gettime(CLOCK_REALTIME, &readStart);
    // The stamp is taken before the entries are read, so a change during the read shows too.
    struct stat status;
    if (::fstat(folder_.get(), &status) != 0)
        throw IOException(errno);
    modified_ = status.st_mtim;
    changed_ = status.st_ctim;
    stampUnreliable_ = modified_.tv_sec >= readStart.tv_sec - kStampGranularitySeconds;
    std::vector<size_t> offsets = readEntryNames(folder_.get(), nameBytes_);
    names_.reserve(offsets.size());
    for (size_t offset : offsets)
        names_.emplace_back(nameBytes_.data() + offset);
    std::sort(names_.begin(), names_.end());
}

bool FolderSnapshot::folderUnchanged() const {
    if (stampUnreliable_)
        return false;
    if (const uint64_t turn = LoopTurn::current(); turn != stampComparedInTurn_) {
        struct stat status;
        unchangedInThatTurn_ = ::fstat(folder_.get(), &status) == 0 &&
                               status.st_mtim == modified_ && status.st_ctim == changed_;
        stampComparedInTurn_ = turn;
    }
    return unchangedInThatTurn_;
}

bool FolderSnapshot::stillPresent(size_t index) const {
    if (folderUnchanged())
        return true;
    struct stat status;
    // Each name is followed by a NUL in nameBytes_.
    return ::fstatat(folder_.get(), names_[index].data(), &status, AT_SYMLINK_NOFOLLOW) == 0 ||
           (errno != ENOENT && errno != ENOTDIR);
}

} // namespace fw

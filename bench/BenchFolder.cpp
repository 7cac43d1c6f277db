/*
 * Makes a throwaway folder under the system temporary folder, fills it with numbered files, and
 * removes it with everything in it when the object is destroyed. forListing and forBatch differ
 * only in file types and content. Both record every created file and keep matchingPaths_ for the
 * "txt" ones. Between runs, restoreSeeds resets the files and flushes the filesystem, and
 * everyFileGrewBy checks sizes after a run. Each failing system call throws a system_error
 * carrying errno.
 */
#include "BenchFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace bench {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void writeNewFile(const std::string& path, const std::string& content) {
    // O_EXCL makes creation fail if the name already exists, so no existing file is ever
    // overwritten.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        fail("cannot create " + path);
    // A short write counts as failure; the descriptor is closed before throwing, so no descriptor
    // is left open on either path.
    bool written = ::write(fd, content.data(), content.size()) == ssize_t(content.size());
    ::close(fd);
    if (!written)
        fail("cannot write " + path);
}

// Zero-padded so that the folder's byte order is the order of the numbers.
std::string numberedName(int number, const char* type) {
    char name[32];
    // For example, 42 and "txt" give "entry-0000042.txt"; the padding keeps byte order equal to
    // numeric order only up to 9,999,999.
    std::snprintf(name, sizeof name, "entry-%07d.%s", number, type);
    return name;
}

} // namespace

BenchFolder::BenchFolder() {
    std::string pattern =
        std::filesystem::temp_directory_path().string() + "/quorvelle-bench-XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the created folder's path.
    if (!::mkdtemp(pattern.data()))
        fail("cannot make a temporary folder");
    path_ = pattern;
}

// The moved-from object is left with an empty path, so its destructor removes nothing.
BenchFolder::BenchFolder(BenchFolder&& other) noexcept
    : path_(std::exchange(other.path_, {})), matchingPaths_(std::move(other.matchingPaths_)),
      entryCount_(other.entryCount_) {}

BenchFolder::~BenchFolder() {
    if (path_.empty())
        return;
    // Errors during removal are swallowed, so the destructor never throws.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

BenchFolder BenchFolder::forListing(int count) {
    BenchFolder folder;
    for (int i = 1; i <= count; ++i) {
        // Odd numbers match: with count 5, entries 1, 3 and 5 end in "txt" and 2 and 4 in "dat".
        bool matching = i % 2 == 1;
        folder.addFile(numberedName(i, matching ? "txt" : "dat"), {}, matching);
    }
    return folder;
}

BenchFolder BenchFolder::forBatch(int count) {
    BenchFolder folder;
    for (int i = 1; i <= count; ++i)
        folder.addFile(numberedName(i, "txt"), seedLine(), true);
    return folder;
}

void BenchFolder::addFile(const std::string& name, const std::string& content, bool matching) {
    std::string path = path_ + "/" + name;
    writeNewFile(path, content);
    ++entryCount_;
    if (matching)
        matchingPaths_.push_back(std::move(path));
}

void BenchFolder::waitUntilStampSettles() const {
    // A margin over the two seconds of the coarsest time stamps that the program allows for.
    constexpr auto settled = std::chrono::seconds(3);
    struct stat status;
    if (::stat(path_.c_str(), &status) != 0)
        fail("cannot read the stamp of " + path_);
    // Rebuilds the folder's modification time from seconds and nanoseconds as a system_clock time
    // point; sleep_until returns at once if that point plus three seconds has already passed.
    auto changed = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(status.st_mtim.tv_sec) +
            std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
    std::this_thread::sleep_until(changed + settled);
}

const std::string& BenchFolder::seedLine() {
    // Not empty on purpose: cutting a file back to nothing makes ext4 flush it at its next close
    // (its guard for files rewritten in place), a cost that no real batch pays.
    static const std::string seed = "first line\n";
    return seed;
}

void BenchFolder::restoreSeeds() const {
    // Truncating to the seed length drops whatever a run appended; every matching file must still
    // exist.
    for (const std::string& path : matchingPaths_)
        if (::truncate(path.c_str(), off_t(seedLine().size())) != 0)
            fail("cannot cut back " + path);
    int folder = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // syncfs flushes the whole filesystem that holds the folder, not just these files.
    bool synced = folder >= 0 && ::syncfs(folder) == 0;
    if (folder >= 0)
        ::close(folder);
    if (!synced)
        fail("cannot write out " + path_);
}

bool BenchFolder::everyFileGrewBy(size_t appendedBytes) const {
    for (const std::string& path : matchingPaths_) {
        struct stat status;
        // A file that cannot be read with stat counts as not grown.
        if (::stat(path.c_str(), &status) != 0 ||
            size_t(status.st_size) != seedLine().size() + appendedBytes)
            return false;
    }
    return true;
}

} // namespace bench

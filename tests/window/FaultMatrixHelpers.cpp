#include "FaultMatrixHelpers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <utility>

namespace fault_matrix {

void runInChildProcess(const std::string& what, std::chrono::seconds limit,
                       const std::function<void()>& body) {
    std::fflush(nullptr);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body();
        std::fflush(nullptr);
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            FAIL() << what << " did not finish within " << limit.count()
                   << " seconds: the program hangs";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(WIFEXITED(status)) << what << " ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "checks failed in the child, see above";
}

namespace {

__user_cap_header_struct capabilityHeader() {
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

} // namespace

// Capabilities belong to each thread, so the other threads of the process keep theirs.
PermissionBitsObeyed::PermissionBitsObeyed() {
    __user_cap_header_struct header = capabilityHeader();
    if (::syscall(SYS_capget, &header, saved_) != 0)
        return;
    __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
    std::memcpy(lowered, saved_, sizeof lowered);
    lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    header = capabilityHeader();
    changed_ = ::syscall(SYS_capset, &header, lowered) == 0;
}

PermissionBitsObeyed::~PermissionBitsObeyed() {
    if (!changed_)
        return;
    __user_cap_header_struct header = capabilityHeader();
    ::syscall(SYS_capset, &header, saved_);
}

Mount::Mount(const std::string& type, std::string mountPoint, const std::string& options)
    : mountPoint_(std::move(mountPoint)) {
    mounted_ = ::mount(type.c_str(), mountPoint_.c_str(), type.c_str(), MS_NOSUID | MS_NODEV,
                       options.c_str()) == 0;
    if (!mounted_)
        failure_ = std::strerror(errno);
}

Mount::~Mount() {
    // Detached, so that a descriptor still open inside cannot keep it mounted.
    if (mounted_)
        ::umount2(mountPoint_.c_str(), MNT_DETACH);
}

bool fillLeavingFreePages(const std::string& fillerPath, size_t freePages) {
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    int fd = ::open(fillerPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const std::string page(size_t(pageSize), 'f');
    off_t size = 0;
    ssize_t count;
    while ((count = ::write(fd, page.data(), page.size())) > 0)
        size += count;
    const bool full = count < 0 && errno == ENOSPC;
    const off_t pagesUsed = (size + pageSize - 1) / pageSize;
    const bool shrunk = full && pagesUsed >= off_t(freePages) &&
                        ::ftruncate(fd, (pagesUsed - off_t(freePages)) * pageSize) == 0;
    ::close(fd);
    return shrunk;
}

RecordAppender::RecordAppender(const std::string& path)
    : fd_(::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC)), thread_([this] {
          for (size_t number = 0; !stopping_; ++number) {
              const std::string bytes = record(number);
              if (::write(fd_, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
                  break;
              written_ = number + 1;
          }
          ended_ = true;
      }) {}

RecordAppender::~RecordAppender() {
    stop();
}

void RecordAppender::waitForMoreRecords(size_t more) const {
    const size_t target = written_ + more;
    while (written_ < target && !ended_)
        std::this_thread::yield();
}

std::string RecordAppender::stop() {
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
    std::string records;
    for (size_t number = 0; number < written_; ++number)
        records += record(number);
    return records;
}

namespace {

std::string fileBytes(int folder, const char* name) {
    std::string bytes;
    int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return "(unreadable: " + std::string(std::strerror(errno)) + ")";
    char buffer[65536];
    ssize_t count;
    while ((count = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, size_t(count));
    ::close(fd);
    return bytes;
}

std::string describe(int folder, const char* name) {
    struct stat status;
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return "gone";
    if (S_ISREG(status.st_mode))
        return "file " + fileBytes(folder, name);
    if (S_ISLNK(status.st_mode)) {
        char target[4096];
        ssize_t length = ::readlinkat(folder, name, target, sizeof target);
        return "link to " + std::string(target, size_t(length < 0 ? 0 : length));
    }
    if (S_ISDIR(status.st_mode))
        return "folder";
    if (S_ISFIFO(status.st_mode))
        return "fifo";
    return "other, mode " + std::to_string(status.st_mode);
}

} // namespace

std::map<std::string, std::string> describeEntries(const std::string& folder) {
    std::map<std::string, std::string> entries;
    DIR* stream = ::opendir(folder.c_str());
    if (!stream)
        return entries;
    while (const dirent* entry = ::readdir(stream)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            entries.emplace(entry->d_name, describe(::dirfd(stream), entry->d_name));
    }
    ::closedir(stream);
    return entries;
}

} // namespace fault_matrix

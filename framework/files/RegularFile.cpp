#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace fw {

namespace {

int notRegularError(mode_t mode) {
    return S_ISDIR(mode) ? EISDIR : EOPNOTSUPP;
}

EntryStatus statusOf(const struct stat& status) {
    return {{status.st_dev, status.st_ino}, status.st_mode};
}

} // namespace

int lookAtEntry(int folder, const char* path, EntryStatus& status) {
    struct stat found;
    if (::fstatat(folder, path, &found, 0) != 0)
        return errno;
    status = statusOf(found);
    return 0;
}

int openRegularFile(int folder, const char* path, int accessFlags, const EntryStatus* lookedAt,
                    FileDescriptor& file, FileIdentity& opened) {
    EntryStatus before;
    if (lookedAt) {
        before = *lookedAt;
    } else if (int error = lookAtEntry(folder, path, before); error != 0) {
        return error;
    }
    if (!S_ISREG(before.mode))
        return notRegularError(before.mode);

    FileDescriptor descriptor(
        ::openat(folder, path, accessFlags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!descriptor.isOpen())
        return errno;
    struct stat status;
    if (::fstat(descriptor.get(), &status) != 0)
        return errno;
    if (!S_ISREG(status.st_mode))
        return notRegularError(status.st_mode);
    // O_NONBLOCK only guarded the open; reads and writes of a regular file may wait as usual.
    // F_SETFL leaves the access mode as it is and sets the status flags to those asked for:
    // O_NONBLOCK is not among them.
    if (::fcntl(descriptor.get(), F_SETFL, accessFlags) != 0)
        return errno;
    file = std::move(descriptor);
    opened = statusOf(status).identity;
    return 0;
}

} // namespace fw

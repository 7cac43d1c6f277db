#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace fw {

namespace {

int notRegularError(mode_t mode) {
    return S_ISDIR(mode) ? EISDIR : EOPNOTSUPP;
}

} // namespace

int openRegularFile(int folder, const char* path, int accessFlags, FileDescriptor& file) {
    struct stat status;
    if (::fstatat(folder, path, &status, 0) != 0)
        return errno;
    if (!S_ISREG(status.st_mode))
        return notRegularError(status.st_mode);

    FileDescriptor opened(::openat(folder, path, accessFlags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!opened.isOpen())
        return errno;
    if (::fstat(opened.get(), &status) != 0)
        return errno;
    if (!S_ISREG(status.st_mode))
        return notRegularError(status.st_mode);
    // O_NONBLOCK only guarded the open; reads and writes of a regular file may wait as usual.
    // F_SETFL leaves the access mode as it is and sets the status flags to those asked for:
    // O_NONBLOCK is not among them.
    if (::fcntl(opened.get(), F_SETFL, accessFlags) != 0)
        return errno;
    file = std::move(opened);
    return 0;
}

} // namespace fw

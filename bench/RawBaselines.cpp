/*
 * Gives the bare operating-system work that each benchmark walk is measured against.
 * listMatchingNames reads a folder once, sorts the names and keeps those ending in the file type.
 * appendToEach appends text to each given path with one open, write and close per file.
 * appendWithShellLoop runs the same batch as a single bash process and waits for it. Every failure
 * throws a system_error.
 */
#include "RawBaselines.h"

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

extern char** environ;

namespace bench {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// Only a three-character type can match, and no dot is required: with "txt", both "a.TXT" and
// "notxt" match.
bool endsInType(const std::string& name, const std::string& fileType) {
    return fileType.size() == 3 && name.size() >= 3 &&
           ::strncasecmp(name.data() + name.size() - 3, fileType.data(), 3) == 0;
}

} // namespace

std::vector<std::string> listMatchingNames(const std::string& folder, const std::string& fileType) {
    DIR* stream = ::opendir(folder.c_str());
    if (!stream)
        fail("cannot read " + folder);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(stream))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    ::closedir(stream);
    // Names are sorted by byte value before filtering, so the kept names stay in that order.
    std::sort(names.begin(), names.end());
    std::erase_if(names, [&](const std::string& name) { return !endsInType(name, fileType); });
    return names;
}

void appendToEach(const std::vector<std::string>& paths, const std::string& text) {
    for (const std::string& path : paths) {
        int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd < 0)
            fail("cannot open " + path);
        ssize_t written = ::write(fd, text.data(), text.size());
        ::close(fd);
        if (written != ssize_t(text.size()))
            fail("cannot append to " + path);
    }
}

void appendWithShellLoop(const std::string& folder, const std::string& text) {
    // printf '%s' keeps the text from being read as a format; the loop stops at the first failed
    // append.
    static const char script[] =
        R"(cd -- "$1" || exit 1; for f in *.txt; do printf '%s' "$2" >> "$f" || exit 1; done)";
    // The second "bash" becomes $0, so the folder is $1 and the text is $2.
    const char* arguments[] = {"bash", "-c", script, "bash", folder.c_str(), text.c_str(), nullptr};
    pid_t child;
    int spawnError = ::posix_spawnp(&child, "bash", nullptr, nullptr,
                                    const_cast<char* const*>(arguments), environ);
    if (spawnError != 0) {
        errno = spawnError;
        fail("cannot start bash");
    }
    int status = 0;
    // A wait interrupted by a signal is retried; any other error throws.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            fail("cannot wait for bash");
    // Death by a signal and a non-zero exit are treated alike.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // errno is cleared so the thrown message carries no leftover error.
        errno = 0;
        fail("the shell loop failed");
    }
}

} // namespace bench

#pragma once

#include <sys/types.h>

#include <compare>
#include <functional>

namespace fw {

// Which file an entry leads to: the device and the inode number, the same for every name of one
// file (hard links, and symbolic links once followed).
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

} // namespace fw

template <> struct std::hash<fw::FileIdentity> {
    size_t operator()(const fw::FileIdentity& file) const noexcept {
        return std::hash<ino_t>()(file.inode) ^ (std::hash<dev_t>()(file.device) << 1);
    }
};

#pragma once

#include "FileDescriptor.h"

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The entries of one folder (all but "." and "..") as read at one moment, sorted by their
// name bytes. The folder stays open so that a later look-up can tell cheaply whether an entry
// has gone since: the folder's change stamp is compared first (one fstat, read once per turn of
// the event loop: see LoopTurn), and the entry itself is looked at (fstatat) only when the
// folder has changed.
class FolderSnapshot {
public:
    // Reads the folder; raises IOException with the system's error number when it cannot.
    explicit FolderSnapshot(const std::string& folderPath);
    // The names point into the snapshot's own buffer.
    FolderSnapshot(const FolderSnapshot&) = delete;
    FolderSnapshot& operator=(const FolderSnapshot&) = delete;

    const std::string& path() const { return path_; }
    size_t size() const { return names_.size(); }
    std::string_view name(size_t index) const { return names_[index]; }
    // Whether the entry at that index is still in the folder. An entry removed during the
    // current turn of the event loop may still count as present while the folder's stamp is
    // unchanged at the turn's first look; opening it then finds it gone.
    bool stillPresent(size_t index) const;
    // The open folder, from which each entry's name reaches it.
    int descriptor() const { return folder_.get(); }
    // The entry's name, followed by a NUL.
    const char* nameAsCString(size_t index) const { return names_[index].data(); }

private:
    bool folderUnchanged() const;

    std::string path_;
    FileDescriptor folder_;
    struct timespec modified_ {};
    struct timespec changed_ {};
    // The folder was modified so shortly before it was read that a later change could carry
    // the same stamp, so an unchanged stamp proves nothing.
    bool stampUnreliable_ = true;
    // The turn of the event loop in which the stamp was last compared, and what it showed.
    mutable uint64_t stampComparedInTurn_ = 0;
    mutable bool unchangedInThatTurn_ = false;
    // Every name in one buffer, each followed by a NUL: a large folder costs one allocation for
    // its names, not one for each.
    std::string nameBytes_;
    // The names in order, pointing into nameBytes_.
    std::vector<std::string_view> names_;
};

} // namespace fw

#pragma once

#include "NameList.h"

#include "framework/files/FileIdentity.h"
#include "framework/files/FolderItem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvelle {

// Which entries of the folder, as it reads now, a batch appends to: the listed ones that are
// still there. Listed names and the folder's entries are both in name-byte order, so one pass
// over the folder pairs them.
class BatchPlan {
public:
    struct Target {
        int32_t position = 0; // in the folder, 1-based
        size_t listedIndex = 0;
        fw::Ref<fw::FolderItem> entry;
        // The file it leads to, as the file itself told when the plan was made: the same for
        // every name of one file (hard or symbolic links); nullopt when it could not be told.
        std::optional<fw::FileIdentity> file;
    };

    // `count` is the folder's entry count as just read.
    BatchPlan(fw::FolderItem& folder, int32_t count, const NameList& listedNames);

    // In position order.
    const std::vector<Target>& targets() const { return targets_; }
    // The listed entries that the folder no longer has, by their index in the list.
    const std::vector<size_t>& gone() const { return gone_; }
    // How many files the targets lead to: a file listed under several names counts once, and
    // an entry whose file could not be told counts as a file of its own.
    size_t fileCount() const { return fileCount_; }

private:
    std::vector<Target> targets_;
    std::vector<size_t> gone_;
    size_t fileCount_ = 0;
};

} // namespace quorvelle

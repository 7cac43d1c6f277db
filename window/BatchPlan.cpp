/*
 * Pairs the listed names with the folder's current entries in one merge pass, since both run in
 * name-byte order. It then counts distinct files among the paired targets by sorting and
 * deduplicating their identities.
 */
#include "BatchPlan.h"

#include <algorithm>
#include <utility>

namespace quorvelle {

BatchPlan::BatchPlan(fw::FolderItem& folder, int32_t count, const NameList& listedNames) {
    size_t listed = 0;
    for (int32_t position = 1; position <= count && listed < listedNames.size(); ++position) {
        fw::Ref<fw::FolderItem> entry = folder.Item(position);
        if (!entry)
            continue;
        const std::string_view name = entry->nameBytes();
        // Example: listed a, c, d against entries b, c: a is gone at b, c becomes a target, d is
        // gone after the loop.
        for (; listed < listedNames.size() && listedNames[listed] < name; ++listed)
            gone_.push_back(listed);
        if (listed < listedNames.size() && listedNames[listed] == name) {
            std::optional<fw::FileIdentity> file = entry->identity();
            targets_.push_back({position, listed++, std::move(entry), file});
        }
    }
    for (; listed < listedNames.size(); ++listed)
        gone_.push_back(listed);

    std::vector<fw::FileIdentity> files;
    for (const Target& target : targets_) {
        if (target.file)
            files.push_back(*target.file);
        else
            ++fileCount_;
    }
    std::sort(files.begin(), files.end());
    fileCount_ += size_t(std::unique(files.begin(), files.end()) - files.begin());
}

} // namespace quorvelle

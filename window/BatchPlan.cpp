#include "BatchPlan.h"

#include <algorithm>

namespace quorvelle {

BatchPlan::BatchPlan(fw::FolderItem& folder, int32_t count, const NameList& listedNames) {
    size_t listed = 0;
    for (int32_t position = 1; position <= count && listed < listedNames.size(); ++position) {
        fw::Ref<fw::FolderItem> entry = folder.Item(position);
        if (!entry)
            continue;
        const std::string_view name = entry->nameBytes();
        for (; listed < listedNames.size() && listedNames[listed] < name; ++listed)
            gone_.push_back(listed);
        if (listed < listedNames.size() && listedNames[listed] == name)
            targets_.push_back({position, listed++, entry, entry->identity()});
    }
    for (; listed < listedNames.size(); ++listed)
        gone_.push_back(listed);
}

int32_t BatchPlan::fileCount() const {
    std::vector<fw::FileIdentity> identities;
    int32_t unknown = 0;
    for (const Target& target : targets_) {
        if (target.identity)
            identities.push_back(*target.identity);
        else
            ++unknown;
    }
    std::sort(identities.begin(), identities.end());
    const auto distinct = std::unique(identities.begin(), identities.end()) - identities.begin();
    return int32_t(distinct) + unknown;
}

} // namespace quorvelle

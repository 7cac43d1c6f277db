#include "BatchPlan.h"

#include "framework/files/FileIdentity.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quorvelle {

BatchPlan::BatchPlan(fw::FolderItem& folder, int32_t count, const NameList& listedNames) {
    // Each target's file, where it can be told, beside the target's index.
    std::vector<std::pair<std::optional<fw::FileIdentity>, size_t>> files;
    size_t listed = 0;
    for (int32_t position = 1; position <= count && listed < listedNames.size(); ++position) {
        fw::Ref<fw::FolderItem> entry = folder.Item(position);
        if (!entry)
            continue;
        const std::string_view name = entry->nameBytes();
        for (; listed < listedNames.size() && listedNames[listed] < name; ++listed)
            gone_.push_back(listed);
        if (listed < listedNames.size() && listedNames[listed] == name) {
            files.emplace_back(entry->identity(), targets_.size());
            targets_.push_back({position, listed++, std::move(entry)});
        }
    }
    for (; listed < listedNames.size(); ++listed)
        gone_.push_back(listed);

    std::sort(files.begin(), files.end());
    for (size_t i = 0; i < files.size(); ++i) {
        const auto& [identity, target] = files[i];
        if (!identity || i == 0 || identity != files[i - 1].first)
            ++fileCount_;
        targets_[target].file = fileCount_ - 1;
    }
}

} // namespace quorvelle

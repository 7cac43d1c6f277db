#pragma once

#include "BatchPlan.h"

#include "framework/files/FileIdentity.h"

#include <cstddef>
#include <optional>
#include <unordered_set>
#include <vector>

namespace quorvelle {

// What a batch did with the listed entries, as it goes: which files got the text, which listed
// entries had gone from the folder, and where it stopped; and from that, what is left to do.
class BatchOutcome {
public:
    // Where a batch stopped: the listed entry that could not be written, and why.
    struct Stop {
        size_t listedIndex = 0;
        int errorNumber = 0;
    };

    // Starts with the plan's entries that had gone before the batch began.
    explicit BatchOutcome(const BatchPlan& plan);

    // Whether the file that a target leads to has the text already, under an earlier name.
    bool hasTheText(const BatchPlan::Target& target) const;
    bool hasTheText(const fw::FileIdentity& file) const { return appended_.contains(file); }

    void appended(const fw::FileIdentity& file) { appended_.insert(file); }
    void gone(size_t listedIndex) { gone_.push_back(listedIndex); }
    void stoppedAt(size_t listedIndex, int errorNumber) { stop_ = Stop{listedIndex, errorNumber}; }

    size_t filesAppended() const { return appended_.size(); }
    const std::optional<Stop>& stop() const { return stop_; }
    // The listed entries found gone, in list order.
    std::vector<size_t> goneEntries() const;
    // After a stop: the listed entries still to append to, in list order: the one that stopped
    // the batch and those after it, but for the ones gone and the names of files that got the
    // text under an earlier name.
    std::vector<size_t> stillToAppend(size_t listedCount) const;

private:
    const BatchPlan& plan_;
    // The files that got the text, as each told when it was opened.
    std::unordered_set<fw::FileIdentity> appended_;
    std::vector<size_t> gone_;
    std::optional<Stop> stop_;
};

} // namespace quorvelle

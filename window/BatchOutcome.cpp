/*
 * Records a batch's results against the plan it runs, which it holds by reference and so must
 * outlive, and after a stop works out which listed entries remain.
 */
#include "BatchOutcome.h"

#include <algorithm>

namespace quorvelle {

BatchOutcome::BatchOutcome(const BatchPlan& plan) : plan_(plan), gone_(plan.gone()) {
    appended_.reserve(plan.fileCount());
}

bool BatchOutcome::hasTheText(const BatchPlan::Target& target) const {
    return target.file && hasTheText(*target.file);
}

std::vector<size_t> BatchOutcome::goneEntries() const {
    std::vector<size_t> sorted = gone_;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

std::vector<size_t> BatchOutcome::stillToAppend(size_t listedCount) const {
    if (!stop_)
        return {};
    std::vector<size_t> passedOver = gone_;
    for (const BatchPlan::Target& target : plan_.targets())
        if (hasTheText(target))
            passedOver.push_back(target.listedIndex);
    std::sort(passedOver.begin(), passedOver.end());
    std::vector<size_t> left;
    // Example: stopped at 2 of 6 listed, entry 4 gone, entry 5 another name of an appended file:
    // left is 2 and 3.
    for (size_t index = stop_->listedIndex; index < listedCount; ++index)
        if (!std::binary_search(passedOver.begin(), passedOver.end(), index))
            left.push_back(index);
    return left;
}

} // namespace quorvelle

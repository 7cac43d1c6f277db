#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvelle {

// Names kept back to back in one buffer: a list of many names costs a few allocations, not one
// for each name.
class NameList {
public:
    void push_back(std::string_view name) {
        bytes_.append(name);
        ends_.push_back(bytes_.size());
    }
    size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](size_t index) const {
        const size_t begin = index == 0 ? 0 : ends_[index - 1];
        return std::string_view(bytes_).substr(begin, ends_[index] - begin);
    }

private:
    std::string bytes_;
    std::vector<size_t> ends_;
};

} // namespace quorvelle

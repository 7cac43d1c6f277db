#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvelle {

// The layout records of the main window and of its fifteen controls: the initial value of every
// property, applied to each object in one call.
const std::string& windowRecord();
// The record of the control registered under that name.
const std::string& controlRecord(std::string_view controlName);

struct NamedRecord {
    std::string name;
    const std::string* bytes;
};
// Tests and the fuzzer's seeds only: the window's record, then the controls' in creation order.
std::vector<NamedRecord> allLayoutRecords();

} // namespace quorvelle

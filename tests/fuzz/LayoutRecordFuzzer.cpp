#include "framework/runtime/ClassBuilder.h"
#include "framework/runtime/Object.h"
#include "framework/ui/LayoutRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A small object whose properties cover the four value types, one key in another letter case,
// one read-only property and one property whose type differs from its key's, so that applying
// a record reaches every outcome.
class Sample : public fw::Object {
    FW_OBJECT
};

// A setter that checks the value it is given has the property's type.
fw::PropertyDef checked(std::string name, fw::ValueType type) {
    return fw::PropertyDef{std::move(name),
                           type,
                           [type](fw::Object&, const fw::PropertyValue& value) {
                               if (fw::typeOf(value) != type)
                                   std::abort();
                           },
                           {}};
}

const fw::ClassTable& Sample::lookup() {
    static const fw::ClassTable& table =
        fw::ClassBuilder("LayoutRecordFuzzSample")
            .property(checked("Width", fw::ValueType::Int32))
            .property(checked("MacProcId", fw::ValueType::Int32))
            .property(checked("Visible", fw::ValueType::Boolean))
            .property(checked("ScrollBarVertical", fw::ValueType::Boolean))
            .property(checked("BackColor", fw::ValueType::Colour))
            .property(checked("Title", fw::ValueType::String))
            .property(checked("Value", fw::ValueType::String))
            .readOnlyProperties({"Name"})
            .build();
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view record(reinterpret_cast<const char*>(data), size);
    try {
        std::vector<fw::LayoutEntry> entries = fw::decodeLayoutRecord(record);
        // A record that reads cleanly is exactly what the writer makes of its entries.
        fw::LayoutRecordWriter writer;
        for (const fw::LayoutEntry& entry : entries)
            writer.value(entry.key, entry.value);
        if (writer.bytes() != record)
            std::abort();
    } catch (const fw::LayoutRecordException&) {
    }
    try {
        Sample sample;
        fw::setProperties(sample, record);
    } catch (const fw::LayoutRecordException&) {
    }
    return 0;
}

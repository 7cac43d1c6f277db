#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace fw {

enum class ValueType { Int32, Boolean, Colour, String, Object };

struct Colour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// A value that a layout record carries for one property.
using PropertyValue = std::variant<int32_t, bool, Colour, std::string>;

ValueType typeOf(const PropertyValue& value);
const char* typeName(ValueType type);

} // namespace fw

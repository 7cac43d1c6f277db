#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace fw {

class Object;

enum class ValueType { Int32, Boolean, Colour, String, Object };

struct Colour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// The value of one property, in the order of ValueType. A layout record carries the first four;
// an object (or nil) is set and read through reflection only.
using PropertyValue = std::variant<int32_t, bool, Colour, std::string, std::shared_ptr<Object>>;

ValueType typeOf(const PropertyValue& value);
const char* typeName(ValueType type);

} // namespace fw

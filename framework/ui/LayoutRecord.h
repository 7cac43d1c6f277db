#pragma once

#include "framework/runtime/Exceptions.h"
#include "framework/runtime/PropertyValue.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class Object;

// A layout record that cannot be read, written or applied. The message names the key and the
// offset in the record where the entry begins.
class LayoutRecordException : public RuntimeException {
public:
    explicit LayoutRecordException(std::string message) : RuntimeException(0, std::move(message)) {}
    const char* className() const override { return "LayoutRecordException"; }
};

// A layout record is a run of entries with no header and no terminator. Each entry is a key
// (letters, digits and underscore, not starting with a digit), one 0x20 byte, then a value whose
// size follows from the key's type alone: int32 is 4 bytes big-endian, boolean 1 byte (00 or
// 01), colour 3 bytes (red, green, blue), string a 4-byte big-endian length and that many bytes.

// The value type of a layout key, spelled exactly; nullopt for a key outside the key table.
std::optional<ValueType> layoutKeyType(std::string_view key);

struct LayoutKey {
    std::string_view name;
    ValueType type;
};
// Tests only: the key table, every key that a layout record may carry with its value type. A
// key's type is the type of the properties that it names: a test compares them once.
std::span<const LayoutKey> layoutKeys();

struct LayoutEntry {
    std::string key;
    PropertyValue value;
    friend bool operator==(const LayoutEntry&, const LayoutEntry&) = default;
};

// Tests and the fuzzer only: every entry of the record in record order; throws
// LayoutRecordException when the record is malformed anywhere.
std::vector<LayoutEntry> decodeLayoutRecord(std::string_view record);

// Reads the record entry by entry and gives each value to the object's property of the key's
// name (letter case ignored), in record order. Throws LayoutRecordException at the first entry
// that is malformed or that the object's class cannot take; the entries before it stay applied.
void setProperties(Object& object, std::string_view record);

// Builds a layout record from typed values. Throws LayoutRecordException for a key outside the
// key table, a value of another type than the key's, or a key written twice.
class LayoutRecordWriter {
public:
    LayoutRecordWriter& int32(std::string_view key, int32_t value);
    LayoutRecordWriter& boolean(std::string_view key, bool value);
    LayoutRecordWriter& colour(std::string_view key, Colour value);
    LayoutRecordWriter& string(std::string_view key, std::string_view value);
    // The value's own type chooses among the four above.
    LayoutRecordWriter& value(std::string_view key, const PropertyValue& value);

    const std::string& bytes() const { return bytes_; }

private:
    void beginEntry(std::string_view key, ValueType type);
    void appendUint32(uint32_t value);

    std::string bytes_;
    std::vector<std::string> keys_;
};

} // namespace fw

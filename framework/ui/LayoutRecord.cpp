/*
 * Reads and writes layout records: a run of entries, each a key from the table below, one space,
 * then a value sized by the key's type. An int32 takes four big-endian bytes, a boolean one byte 0
 * or 1, a colour three bytes red, green, blue, and a string a four-byte big-endian length then
 * that many bytes. RecordReader takes one entry at a time and throws LayoutRecordException at the
 * first malformed, unknown or repeated key. decodeLayoutRecord collects the entries, setProperties
 * applies them through the object's class table, and LayoutRecordWriter writes the same format.
 */
#include "LayoutRecord.h"

#include "framework/runtime/ClassTable.h"
#include "framework/runtime/Object.h"

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <iterator>
#include <limits>
#include <variant>

namespace fw {

namespace {

constexpr ValueType I = ValueType::Int32;
constexpr ValueType B = ValueType::Boolean;
constexpr ValueType C = ValueType::Colour;
constexpr ValueType S = ValueType::String;

// Every key that a layout record may carry, with the type that fixes its value's size. The
// spelling is exact: a record's key matches its property ignoring letter case, but the key
// itself must be one of these, so both ScrollbarVertical and ScrollBarVertical are listed.
constexpr LayoutKey keyTable[] = {
    {"Placement", I},
    {"Width", I},
    {"Height", I},
    {"MinWidth", I},
    {"MinHeight", I},
    {"MaxWidth", I},
    {"MaxHeight", I},
    {"Frame", I},
    {"MacProcID", I},
    {"Index", I},
    {"Left", I},
    {"Top", I},
    {"TabPanelIndex", I},
    {"TabIndex", I},
    {"LimitText", I},
    {"Alignment", I},
    {"TextAlign", I},
    {"ButtonStyle", I},
    {"Value", I},
    {"ColumnCount", I},
    {"HeadingIndex", I},
    {"GridLinesHorizontal", I},
    {"GridLinesVertical", I},
    {"DefaultRowHeight", I},
    {"_ScrollWidth", I},
    {"SelectionType", I},
    {"Maximum", I},

    {"Composite", B},
    {"HasBackColor", B},
    {"Visible", B},
    {"FullScreen", B},
    {"MenuBarVisible", B},
    {"CloseButton", B},
    {"Resizeable", B},
    {"LiveResize", B},
    {"MaximizeButton", B},
    {"MinimizeButton", B},
    {"LockLeft", B},
    {"LockTop", B},
    {"LockRight", B},
    {"LockBottom", B},
    {"TabStop", B},
    {"Enabled", B},
    {"AutoDeactivate", B},
    {"Bold", B},
    {"Italic", B},
    {"Underline", B},
    {"Border", B},
    {"Multiline", B},
    {"ScrollbarHorizontal", B},
    {"ScrollbarVertical", B},
    {"Styled", B},
    {"UseFocusRing", B},
    {"HideSelection", B},
    {"ReadOnly", B},
    {"AcceptTabs", B},
    {"AutomaticallyCheckSpelling", B},
    {"Selectable", B},
    {"Transparent", B},
    {"Default", B},
    {"Cancel", B},
    {"SmallTabs", B},
    {"HasHeading", B},
    {"ScrollBarVertical", B},
    {"Hierarchical", B},
    {"EnableDrag", B},
    {"EnableDragReorder", B},
    {"RequiresSelection", B},
    {"ColumnsResizable", B},
    {"AutoHideScrollbars", B},

    {"BackColor", C},
    {"TextColor", C},

    {"Title", S},
    {"Name", S},
    {"Caption", S},
    {"HelpTag", S},
    {"TextFont", S},
    {"InitialParent", S},
    {"Format", S},
    {"Text", S},
    {"Mask", S},
    {"DataSource", S},
    {"DataField", S},
    {"TabDefinition", S},
    {"ColumnWidths", S},
    {"InitialValue", S},
};

// One bit per key in RecordReader's seen_ set, so a key's position in the table is also its bit.
constexpr size_t layoutKeyCount = std::size(keyTable);

// A linear search with an exact, case-sensitive match; the index found serves both for the key's
// type and for its duplicate bit.
std::optional<size_t> layoutKeyIndex(std::string_view key) {
    auto found = std::find_if(std::begin(keyTable), std::end(keyTable),
                              [&](const LayoutKey& k) { return k.name == key; });
    if (found == std::end(keyTable))
        return std::nullopt;
    return static_cast<size_t>(found - std::begin(keyTable));
}

// The key in quotes, fit for a message whatever bytes it holds.
std::string quotedKey(std::string_view key) {
    // Shows at most 64 bytes and adds ... after the closing quote when there were more; any byte
    // outside printable ASCII, and the quote and backslash, becomes \xNN, so a tab shows as \x09,
    // four characters that fit escaped with its terminator.
    constexpr size_t shown = 64;
    std::string text = "\"";
    for (unsigned char c : key.substr(0, shown)) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            text += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            text += escaped;
        }
    }
    text += key.size() > shown ? "\"..." : "\"";
    return text;
}

// The offset is where the failing entry starts in the record, or for the writer how many bytes it
// had written so far.
[[noreturn]] void fail(std::string_view key, size_t offset, const std::string& problem) {
    throw LayoutRecordException("Layout record key " + quotedKey(key) + " at offset " +
                                std::to_string(offset) + ": " + problem);
}

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string describeByte(unsigned char byte) {
    char text[5];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

// Reads one entry at a time, never past the record's end.
class RecordReader {
public:
    explicit RecordReader(std::string_view record) : record_(record) {}

    // The end is reached only when the offset equals the size exactly; take and readKey never move
    // it past the end.
    bool atEnd() const { return offset_ == record_.size(); }
    size_t entryOffset() const { return entryOffset_; }

    LayoutEntry next() {
        // The entry's start is kept before anything is read, so a failure inside the entry reports
        // where it began; the key is looked up before its value because the key's type fixes how
        // many bytes the value takes.
        entryOffset_ = offset_;
        std::string_view key = readKey();
        ValueType type = keyTable[keyIndex(key)].type;
        return LayoutEntry{std::string(key), readValue(key, type)};
    }

private:
    std::string_view readKey() {
        // The key runs to the first space: in "Width " followed by four value bytes the key is
        // Width and the offset moves past the space; with no space left the whole rest is reported
        // as the key.
        std::string_view rest = record_.substr(offset_);
        size_t space = rest.find(' ');
        if (space == std::string_view::npos)
            fail(rest, offset_, "the record ends before the space that closes the key");
        std::string_view key = rest.substr(0, space);
        if (key.empty())
            fail(key, offset_, "the key is empty");
        // Only ASCII letters, digits and '_' pass, with no leading digit; no such key is in the
        // table either, but these checks give the more precise message first.
        if (isAsciiDigit(key.front()))
            fail(key, offset_, "the key starts with a digit");
        if (!std::all_of(key.begin(), key.end(),
                         [](char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_'; }))
            fail(key, offset_, "the key holds a character other than a letter, digit or '_'");
        offset_ += space + 1;
        return key;
    }

    size_t keyIndex(std::string_view key) {
        std::optional<size_t> index = layoutKeyIndex(key);
        if (!index)
            fail(key, entryOffset_, "unknown key");
        // A second Width in one record fails at the second entry's offset, since the first already
        // set its bit.
        if (seen_[*index])
            fail(key, entryOffset_, "the key appears twice in the record");
        seen_.set(*index);
        return *index;
    }

    PropertyValue readValue(std::string_view key, ValueType type) {
        switch (type) {
        case ValueType::Int32:
            // The four bytes are read unsigned and then cast, so FF FF FF FE gives -2, the same
            // bits that the writer's int32 puts out.
            return static_cast<int32_t>(readUint32(key, "its int32 value"));
        case ValueType::Boolean: {
            auto byte = static_cast<unsigned char>(take(key, 1, "its boolean value")[0]);
            if (byte > 1)
                fail(key, entryOffset_,
                     "boolean value " + describeByte(byte) + " is neither 0x00 nor 0x01");
            return byte == 1;
        }
        case ValueType::Colour: {
            std::string_view bytes = take(key, 3, "its colour value");
            return Colour{static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]),
                          static_cast<uint8_t>(bytes[2])};
        }
        case ValueType::String: {
            // Checking the length against the bytes left before take gives a message with both
            // numbers: a length of 10 with 4 bytes left fails as more than the 4 byte(s) left.
            uint32_t length = readUint32(key, "the length of its string value");
            size_t remaining = record_.size() - offset_;
            if (length > remaining)
                fail(key, entryOffset_,
                     "string length " + std::to_string(length) + " is more than the " +
                         std::to_string(remaining) + " byte(s) left in the record");
            return std::string(take(key, length, "its string value"));
        }
        // Object values have no encoding in a record and fall through to the failure below, which
        // throws, so no value is returned.
        case ValueType::Object:
            break;
        }
        fail(key, entryOffset_, "the key has no value type of a layout record");
    }

    uint32_t readUint32(std::string_view key, const char* what) {
        std::string_view bytes = take(key, 4, what);
        uint32_t value = 0;
        // Most significant byte first: 00 00 01 2C reads as 300.
        for (char byte : bytes)
            value = (value << 8) | static_cast<unsigned char>(byte);
        return value;
    }

    std::string_view take(std::string_view key, size_t count, const char* what) {
        // Comparing the bytes left with the count, rather than adding the count to the offset,
        // cannot overflow, since the offset never passes the size.
        if (record_.size() - offset_ < count)
            fail(key, entryOffset_, std::string("the record ends inside ") + what);
        std::string_view bytes = record_.substr(offset_, count);
        offset_ += count;
        return bytes;
    }

    std::string_view record_;
    size_t offset_ = 0;
    size_t entryOffset_ = 0;
    std::bitset<layoutKeyCount> seen_;
};

} // namespace

std::optional<ValueType> layoutKeyType(std::string_view key) {
    std::optional<size_t> index = layoutKeyIndex(key);
    if (!index)
        return std::nullopt;
    return keyTable[*index].type;
}

std::span<const LayoutKey> layoutKeys() {
    return keyTable;
}

std::vector<LayoutEntry> decodeLayoutRecord(std::string_view record) {
    std::vector<LayoutEntry> entries;
    RecordReader reader(record);
    // Entries come out in record order; an empty record gives none, and a bad entry throws, so no
    // partial list is returned.
    while (!reader.atEnd())
        entries.push_back(reader.next());
    return entries;
}

void setProperties(Object& object, std::string_view record) {
    const ClassTable& table = object.classTable();
    RecordReader reader(record);
    // Each entry is applied as soon as it is read, so a failure on a later entry leaves the
    // earlier properties already set on the object.
    while (!reader.atEnd()) {
        LayoutEntry entry = reader.next();
        const PropertyDef* property = table.property(entry.key);
        if (!property)
            fail(entry.key, reader.entryOffset(), "class " + table.name + " has no such property");
        if (!property->set)
            fail(entry.key, reader.entryOffset(),
                 "property " + table.name + "." + property->name + " is read-only");
        ValueType valueType = typeOf(entry.value);
        // The value's type must equal the property's exactly; an int32 entry is not converted for
        // a boolean property.
        if (property->type != valueType)
            fail(entry.key, reader.entryOffset(),
                 std::string("the key's value is ") + typeName(valueType) + " but property " +
                     table.name + "." + property->name + " takes " + typeName(property->type));
        property->set(object, entry.value);
    }
}

LayoutRecordWriter& LayoutRecordWriter::int32(std::string_view key, int32_t value) {
    beginEntry(key, ValueType::Int32);
    // The cast keeps the two's-complement bits, so -2 goes out as FF FF FF FE.
    appendUint32(static_cast<uint32_t>(value));
    return *this;
}

LayoutRecordWriter& LayoutRecordWriter::boolean(std::string_view key, bool value) {
    beginEntry(key, ValueType::Boolean);
    bytes_ += value ? '\x01' : '\x00';
    return *this;
}

LayoutRecordWriter& LayoutRecordWriter::colour(std::string_view key, Colour value) {
    beginEntry(key, ValueType::Colour);
    bytes_ += static_cast<char>(value.red);
    bytes_ += static_cast<char>(value.green);
    bytes_ += static_cast<char>(value.blue);
    return *this;
}

LayoutRecordWriter& LayoutRecordWriter::string(std::string_view key, std::string_view value) {
    // The length is checked first so a refused string writes nothing; the offset reported is the
    // count of bytes already written, where this entry would have started.
    if (value.size() > std::numeric_limits<uint32_t>::max())
        fail(key, bytes_.size(), "the string value is too long for its 4-byte length");
    beginEntry(key, ValueType::String);
    appendUint32(static_cast<uint32_t>(value.size()));
    bytes_ += value;
    return *this;
}

LayoutRecordWriter& LayoutRecordWriter::value(std::string_view key, const PropertyValue& value) {
    struct Write {
        LayoutRecordWriter& writer;
        std::string_view key;
        void operator()(int32_t v) { writer.int32(key, v); }
        void operator()(bool v) { writer.boolean(key, v); }
        void operator()(Colour v) { writer.colour(key, v); }
        void operator()(const std::string& v) { writer.string(key, v); }
        void operator()(const std::shared_ptr<Object>&) {
            fail(key, writer.bytes_.size(), "a layout record holds no object");
        }
    };
    // std::visit calls the Write overload for the value's alternative; an object value throws
    // instead of writing.
    std::visit(Write{*this, key}, value);
    return *this;
}

void LayoutRecordWriter::beginEntry(std::string_view key, ValueType type) {
    // All three checks come before anything is appended, so a refused key leaves bytes_ and keys_
    // as they were; keys must match the table exactly, as the reader requires.
    std::optional<ValueType> keyType = layoutKeyType(key);
    if (!keyType)
        fail(key, bytes_.size(), "unknown key");
    if (*keyType != type)
        fail(key, bytes_.size(),
             std::string("the key takes ") + typeName(*keyType) + " values, not " + typeName(type));
    if (std::find(keys_.begin(), keys_.end(), key) != keys_.end())
        fail(key, bytes_.size(), "the key appears twice in the record");
    keys_.emplace_back(key);
    bytes_ += key;
    bytes_ += ' ';
}

void LayoutRecordWriter::appendUint32(uint32_t value) {
    // Most significant byte first, as readUint32 expects.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes_ += static_cast<char>((value >> shift) & 0xFF);
}

} // namespace fw

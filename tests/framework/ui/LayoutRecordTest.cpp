/*
 * Tests the layout record: a run of entries, each a key, one space and a value whose type is fixed
 * by the key. LayoutRecordWriter writes records, decodeLayoutRecord reads them back into entries,
 * and setProperties applies a record's entries to an object's properties. The tests cover the byte
 * form of each value type, the writer's and reader's refusal of anything outside the key table
 * with a message naming the key and, when reading, its byte offset, and how applying matches keys
 * to properties. Gadget, defined here, notes every value its properties are given so the order of
 * assignments can be checked.
 */
#include "framework/ui/LayoutRecord.h"

#include "framework/runtime/ClassBuilder.h"
#include "framework/runtime/Object.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TabPanel.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fw {
namespace {

using namespace std::string_literals;

// Writes each entry through the writer's generic value call, in the order given, so every check
// the writer makes applies and a bad entry throws before any bytes are returned.
std::string encode(const std::vector<LayoutEntry>& entries) {
    LayoutRecordWriter writer;
    for (const LayoutEntry& entry : entries)
        writer.value(entry.key, entry.value);
    return writer.bytes();
}

// A heap copy of exactly the record's bytes, so that the sanitizer sees any read past its end.
std::unique_ptr<char[]> exactCopy(std::string_view bytes) {
    auto copy = std::make_unique<char[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), copy.get());
    return copy;
}

// The message of the LayoutRecordException that the call raises; fails the test when it
// raises none.
template <typename Call> std::string failureOf(Call call) {
    // When the call returns without throwing, ADD_FAILURE marks the test failed and the empty
    // message then also fails the caller's check for the quoted key; any other exception type is
    // not caught here.
    try {
        call();
    } catch (const LayoutRecordException& e) {
        return e.message();
    }
    ADD_FAILURE() << "no LayoutRecordException";
    return {};
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Int32 values are four big-endian bytes in two's complement, so 800 (0x320) is 00 00 03 20 and -1
// is four FF bytes; booleans take one byte, colours three in the order given, and strings a
// four-byte big-endian length and their bytes with no terminator, as "Select Folder" has 13 bytes
// (0x0D) and "Append\rSearch and Replace" 25 (0x19). The s suffix keeps the zero bytes that a
// plain literal would end at.
TEST(LayoutRecord, EncodesEachValueTypeAndReadsItBack) {
    struct Case {
        std::string key;
        PropertyValue value;
        std::string valueBytes;
    };
    const Case cases[] = {
        {"Index", INT32_MIN, "\x80\x00\x00\x00"s},
        {"Index", -1, "\xFF\xFF\xFF\xFF"s},
        {"Index", INT32_MAX, "\x7F\xFF\xFF\xFF"s},
        {"Width", 800, "\x00\x00\x03\x20"s},
        {"Visible", false, "\x00"s},
        {"Visible", true, "\x01"s},
        {"TextColor", Colour{0x12, 0x34, 0x56}, "\x12\x34\x56"s},
        {"HelpTag", ""s, "\x00\x00\x00\x00"s},
        {"Caption", "Select Folder"s, "\x00\x00\x00\x0DSelect Folder"s},
        {"TabDefinition", "Append\rSearch and Replace"s,
         "\x00\x00\x00\x19"s + "Append\rSearch and Replace"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " " + c.valueBytes);
        std::string record = encode({{c.key, c.value}});
        EXPECT_EQ(record, c.key + " " + c.valueBytes);
        EXPECT_EQ(decodeLayoutRecord(record), (std::vector<LayoutEntry>{{c.key, c.value}}));
    }
}

// 0x20202020 and the colour 20 20 20 are made of space bytes, the same byte that ends a key, so
// this passes only if each value is read by its type's length rather than up to the next space.
TEST(LayoutRecord, SpacesInsideValuesEndNothing) {
    const std::vector<LayoutEntry> entries = {
        {"Width", 800},       {"Caption", "Batch Search and Replace"s}, {"HelpTag", ""s},
        {"Left", 0x20202020}, {"BackColor", Colour{0x20, 0x20, 0x20}},  {"Text", " "s},
        {"Enabled", true},
    };
    EXPECT_EQ(decodeLayoutRecord(encode(entries)), entries);
}

TEST(LayoutRecord, EmptyRecordHasNoEntries) {
    EXPECT_TRUE(decodeLayoutRecord("").empty());
}

// Each key of the key table has the type of the property that it names in every framework class
// that takes layout records, and that property has a getter and a setter.
TEST(LayoutRecord, EveryKeyHasTheTypeOfThePropertiesItNames) {
    // These are the framework classes that take layout records; a key counts as used when at least
    // one of them has a property of that name.
    const ClassTable* classes[] = {&Window::lookup(),  &GroupBox::lookup(),   &TextArea::lookup(),
                                   &Label::lookup(),   &PushButton::lookup(), &TabPanel::lookup(),
                                   &Listbox::lookup(), &ProgressBar::lookup()};
    // For each key, every class that has the property must give it the key's type and both a
    // setter and a getter; types are compared by name so a failure prints readable type names, and
    // a key that no class uses fails on its own.
    for (const LayoutKey& key : layoutKeys()) {
        SCOPED_TRACE(key.name);
        int named = 0;
        for (const ClassTable* table : classes) {
            const PropertyDef* property = table->property(key.name);
            if (!property)
                continue;
            ++named;
            EXPECT_STREQ(typeName(property->type), typeName(key.type))
                << table->name << "." << property->name;
            EXPECT_TRUE(property->set && property->get) << table->name << "." << property->name;
        }
        EXPECT_GT(named, 0) << "no class has the key's property";
    }
}

// Keys match only in their exact spelling: both letter cases of ScrollbarVertical are keys, while
// the key table's other keys are spelled MacProcID, Multiline and ScrollbarHorizontal, so the
// forms listed here give no type, as do a trailing space and the empty text.
TEST(LayoutRecord, KeysAreSpelledExactly) {
    EXPECT_EQ(layoutKeyType("ScrollbarVertical"), ValueType::Boolean);
    EXPECT_EQ(layoutKeyType("ScrollBarVertical"), ValueType::Boolean);
    for (std::string_view notAKey :
         {"ScrollBarHorizontal", "MacProcId", "MultiLine", "width", "Width ", "", "Colour"})
        EXPECT_FALSE(layoutKeyType(notAKey)) << notAKey;
}

// The writer checks each call against the key table, and its message must name the refused key in
// quotes; the repeat of Width is caught across chained calls on the same writer even with Height
// written between them.
TEST(LayoutRecord, WriterRefusesWhatNoRecordMayHold) {
    struct Case {
        const char* name;
        void (*write)(LayoutRecordWriter&);
        const char* key;
    };
    const Case cases[] = {
        {"unknown key", [](LayoutRecordWriter& w) { w.int32("Colour", 1); }, "Colour"},
        {"key in another letter case", [](LayoutRecordWriter& w) { w.int32("MacProcId", 0); },
         "MacProcId"},
        {"int32 for a boolean key", [](LayoutRecordWriter& w) { w.int32("Visible", 1); },
         "Visible"},
        {"string for a colour key", [](LayoutRecordWriter& w) { w.string("BackColor", "white"); },
         "BackColor"},
        {"boolean for a string key", [](LayoutRecordWriter& w) { w.boolean("Title", true); },
         "Title"},
        {"same key twice",
         [](LayoutRecordWriter& w) { w.int32("Width", 1).int32("Height", 2).int32("Width", 3); },
         "Width"},
        {"object for any key",
         [](LayoutRecordWriter& w) { w.value("Title", std::shared_ptr<Object>()); }, "Title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutRecordWriter writer;
        std::string message = failureOf([&] { c.write(writer); });
        EXPECT_TRUE(contains(message, "\""s + c.key + "\"")) << message;
    }
}

// The reported offset is where the refused entry's key starts: the Width entry is 5 + 1 + 4 = 10
// bytes, so an entry after it is at 10, and after a further 11-byte Height entry at 21. The two
// spellings of ScrollBarVertical are distinct keys, so only the third entry, at 19 + 19 = 38,
// repeats one. Bytes that are not printable ASCII appear in the message as \xNN, and a value cut
// short is reported at its key, not where the bytes ran out.
TEST(LayoutRecord, MalformedRecordsAreRefusedNamingKeyAndOffset) {
    const std::string width = "Width \x00\x00\x03\x20"s; // a valid entry of 10 bytes
    struct Case {
        const char* name;
        std::string record;
        std::string quotedKey;
        size_t offset;
    };
    const Case cases[] = {
        {"unknown key", width + "Colour \x01\x02\x03"s, "\"Colour\"", 10},
        {"key in another letter case", "width \x00\x00\x03\x20"s, "\"width\"", 0},
        {"no space after the key", width + "Height", "\"Height\"", 10},
        {"bytes after the last value", width + "\x01"s, "\"\\x01\"", 10},
        {"empty key", " \x00\x00\x00\x00"s, "\"\"", 0},
        {"key starting with a digit", "1Width \x00\x00\x00\x01"s, "\"1Width\"", 0},
        {"key with a hyphen", "Wid-th \x00\x00\x00\x01"s, "\"Wid-th\"", 0},
        {"key with a non-ASCII letter", "Widt\xC3\xA9 \x00\x00\x00\x01"s, "\"Widt\\xC3\\xA9\"", 0},
        {"key with a control character", "\rWidth \x00\x00\x00\x01"s, "\"\\x0DWidth\"", 0},
        {"same key twice", width + "Height \x00\x00\x00\x01"s + width, "\"Width\"", 21},
        {"same key twice, other spelling",
         "ScrollBarVertical \x01ScrollbarVertical \x00ScrollBarVertical \x01"s,
         "\"ScrollBarVertical\"", 38},
        {"boolean byte 02", "Visible \x02"s, "\"Visible\"", 0},
        {"boolean byte FF", width + "Visible \xFF"s, "\"Visible\"", 10},
        {"ends inside an int32", "Width \x00\x00\x03"s, "\"Width\"", 0},
        {"ends inside a colour", "BackColor \xFF\xFF"s, "\"BackColor\"", 0},
        {"ends before a boolean", "Visible "s, "\"Visible\"", 0},
        {"ends inside a string length", width + "Title \x00\x00"s, "\"Title\"", 10},
        {"ends inside a string text", "Title \x00\x00\x00\x09Quor"s, "\"Title\"", 0},
        {"string length 2^32-1", "Title \xFF\xFF\xFF\xFFQuorvelle"s, "\"Title\"", 0},
        {"string length 2^32-6", "Title \xFF\xFF\xFF\xFAQuorvelle"s, "\"Title\"", 0},
        {"string length 2^31", "Title \x80\x00\x00\x00Quorvelle"s, "\"Title\"", 0},
        {"string length one too many", "Title \x00\x00\x00\x0AQuorvelle"s, "\"Title\"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each record is decoded from an exact-size heap copy, so a read past its end, which the
        // huge and one-too-many string lengths invite, is seen by the sanitizer.
        auto bytes = exactCopy(c.record);
        std::string message =
            failureOf([&] { decodeLayoutRecord(std::string_view(bytes.get(), c.record.size())); });
        EXPECT_TRUE(contains(message, c.quotedKey)) << message;
        EXPECT_TRUE(contains(message, "offset " + std::to_string(c.offset))) << message;
    }
}

// A class whose properties note every value they are given, in order.
class Gadget : public Object {
    FW_OBJECT
public:
    // One pair per assignment, holding the property's name as the class table spells it and the
    // value given, in call order.
    std::vector<std::pair<std::string, PropertyValue>> assigned;
};

// The setter keeps its own copy of the name, so each property records itself under its table
// spelling; it casts to Gadget, so these properties may only be given to Gadget objects. The
// getter is left empty.
PropertyDef noting(std::string name, ValueType type) {
    return PropertyDef{name,
                       type,
                       [name](Object& object, const PropertyValue& value) {
                           static_cast<Gadget&>(object).assigned.emplace_back(name, value);
                       },
                       {}};
}

// Several properties are spelled in another letter case than their keys (MacProcId for MacProcID,
// MultiLine for Multiline), Name is read-only, Value is a string, and there is no Height, which
// the apply tests rely on.
const ClassTable& Gadget::lookup() {
    static const ClassTable& table =
        ClassBuilder("LayoutRecordTestGadget")
            .property(noting("Width", ValueType::Int32))
            .property(noting("MacProcId", ValueType::Int32))
            .property(noting("MultiLine", ValueType::Boolean))
            .property(noting("ScrollBarHorizontal", ValueType::Boolean))
            .property(noting("ScrollBarVertical", ValueType::Boolean))
            .property(noting("BackColor", ValueType::Colour))
            .property(noting("Title", ValueType::String))
            .property(noting("Value", ValueType::String))
            .readOnlyProperties({"Name"})
            .build();
    return table;
}

// The record uses the keys' spellings and the expected assignments use the properties', so each
// entry is matched to its property ignoring letter case. Both spellings of ScrollBarVertical reach
// the same property, in record order, leaving false as the last value given.
TEST(LayoutRecord, ApplySetsPropertiesInRecordOrderIgnoringLetterCase) {
    const std::string record = encode({
        {"Title", "Quorvelle"s},
        {"MacProcID", 7},
        {"Multiline", true},
        {"ScrollbarHorizontal", false},
        {"ScrollbarVertical", true},
        {"Width", INT32_MIN},
        {"BackColor", Colour{1, 2, 3}},
        {"ScrollBarVertical", false},
    });
    Gadget gadget;
    setProperties(gadget, record);

    const std::vector<std::pair<std::string, PropertyValue>> expected = {
        {"Title", "Quorvelle"s},
        {"MacProcId", 7},
        {"MultiLine", true},
        {"ScrollBarHorizontal", false},
        {"ScrollBarVertical", true},
        {"Width", INT32_MIN},
        {"BackColor", Colour{1, 2, 3}},
        {"ScrollBarVertical", false},
    };
    EXPECT_EQ(gadget.assigned, expected);

    // An empty record sets no property at all.
    Gadget untouched;
    setProperties(untouched, "");
    EXPECT_TRUE(untouched.assigned.empty());
}

// Width, 10 bytes, is applied first, then the refused entry at offset 10 ends the call: the Title
// after it is never set and Width stays set, so entries are applied one by one rather than after
// the whole record is checked.
TEST(LayoutRecord, ApplyStopsAtAnEntryTheClassCannotTake) {
    struct Case {
        const char* name;
        std::string key;
        std::string entry;
    };
    const Case cases[] = {
        {"property the class lacks", "Height", encode({{"Height", 500}})},
        {"read-only property", "Name", encode({{"Name", "Gadget"s}})},
        {"property of another type", "Value", encode({{"Value", 3}})},
        {"malformed entry", "Visible", "Visible \x02"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string record = encode({{"Width", 800}}) + c.entry + encode({{"Title", "late"s}});
        Gadget gadget;
        std::string message = failureOf([&] { setProperties(gadget, record); });
        EXPECT_TRUE(contains(message, "\"" + c.key + "\" at offset 10")) << message;
        const std::vector<std::pair<std::string, PropertyValue>> appliedBefore = {{"Width", 800}};
        EXPECT_EQ(gadget.assigned, appliedBefore);
    }
}

} // namespace
} // namespace fw

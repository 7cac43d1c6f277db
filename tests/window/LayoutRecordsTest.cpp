/*
 * Checks the serialized layout records of the window and of each control by decoding them with
 * `fw::decodeLayoutRecord` and writing them back with `fw::LayoutRecordWriter`. `keysByClass`
 * gives the expected key sequence for each control class, built by `controlKeys` from a shared
 * head, a class-specific middle and a fixed tail. The tests compare decoded keys, byte-exact round
 * trips, chosen values, counts of distinct keys by type across all records, and how every
 * truncated prefix of each record decodes. The helpers are free functions, and the class table is
 * a function-local static built on first use.
 */
#include "window/LayoutRecords.h"

#include "framework/ui/LayoutRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fw::Colour;
using fw::LayoutEntry;
using fw::PropertyValue;

// The colour expected for every BackColor entry checked here.
constexpr Colour white{0xFF, 0xFF, 0xFF};

// The keys of a class's records in record order.
struct ClassKeys {
    // The expected number of keys, stated separately so that a miscounted key list fails its own
    // size check before any record is decoded.
    size_t count;
    std::vector<std::string> keys;
};

// Splits on single spaces: "a b" gives {"a", "b"}, empty text gives nothing, a trailing space adds
// no empty word, and a doubled space adds an empty one. `std::min` turns `npos` into the text's
// end.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> split;
    for (size_t begin = 0; begin < text.size();) {
        size_t end = std::min(text.find(' ', begin), text.size());
        split.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return split;
}

// Every control record opens with the same eleven keys and closes with InitialParent.
ClassKeys controlKeys(size_t count, std::string_view between) {
    // The count is 12 plus the words in `between`. For example, GroupBox has 11 middle words, so
    // 11 + 11 + 1 = 23, and ProgressBar has 6, giving 18.
    std::vector<std::string> keys =
        words("Name Index Left Top Width Height LockLeft LockTop LockRight LockBottom "
              "TabPanelIndex");
    for (std::string& key : words(between))
        keys.push_back(std::move(key));
    keys.push_back("InitialParent");
    return {count, keys};
}

const std::map<std::string, ClassKeys>& keysByClass() {
    // A function-local static, so the map is built once, on the first call.
    static const std::map<std::string, ClassKeys> classes = {
        {"GroupBox", controlKeys(23, "TabIndex TabStop Caption Enabled Visible HelpTag "
                                     "AutoDeactivate TextFont Bold Italic Underline")},
        {"TextArea",
         controlKeys(41, "TabIndex TabStop Border Multiline ScrollbarHorizontal ScrollbarVertical "
                         "Styled UseFocusRing TextColor BackColor Enabled Format Visible HelpTag "
                         "AutoDeactivate HideSelection TextFont Bold Italic Underline Text Mask "
                         "ReadOnly LimitText AcceptTabs Alignment AutomaticallyCheckSpelling "
                         "DataSource DataField")},
        {"Label", controlKeys(29, "TabIndex Text TextAlign TextColor Multiline Enabled Visible "
                                  "Selectable Transparent HelpTag AutoDeactivate TextFont Bold "
                                  "Italic Underline DataSource DataField")},
        {"PushButton", controlKeys(26, "TabIndex TabStop Caption Default Cancel Enabled Visible "
                                       "HelpTag AutoDeactivate ButtonStyle TextFont Bold Italic "
                                       "Underline")},
        {"TabPanel", controlKeys(25, "TabIndex TabStop TabDefinition SmallTabs Value Visible "
                                     "HelpTag AutoDeactivate Enabled TextFont Bold Italic "
                                     "Underline")},
        {"Listbox",
         controlKeys(44, "TabIndex TabStop Visible HelpTag AutoDeactivate Enabled Border "
                         "ColumnCount ColumnWidths HasHeading UseFocusRing InitialValue "
                         "HeadingIndex ScrollbarHorizontal ScrollBarVertical GridLinesHorizontal "
                         "GridLinesVertical DefaultRowHeight _ScrollWidth TextFont Bold Italic "
                         "Underline Hierarchical EnableDrag EnableDragReorder RequiresSelection "
                         "SelectionType ColumnsResizable AutoHideScrollbars DataSource DataField")},
        {"ProgressBar", controlKeys(18, "Visible HelpTag AutoDeactivate Enabled Value Maximum")},
    };
    return classes;
}

// Drops the values so that key order can be compared on its own.
std::vector<std::string> keysOf(const std::vector<LayoutEntry>& entries) {
    std::vector<std::string> keys;
    for (const LayoutEntry& entry : entries)
        keys.push_back(entry.key);
    return keys;
}

// Writes the entries back with the one encoder: equal bytes show that decoding took every byte
// of the record and nothing more.
std::string reencoded(const std::vector<LayoutEntry>& entries) {
    // Writes each entry with the same encoder, in decoded order, and returns the bytes.
    fw::LayoutRecordWriter writer;
    for (const LayoutEntry& entry : entries)
        writer.value(entry.key, entry.value);
    return writer.bytes();
}

// Decodes the whole record on every call and returns the first entry with that key. A missing key
// throws `std::out_of_range`, which gtest reports as a failure of the calling test.
PropertyValue valueOf(const std::string& record, const std::string& key) {
    for (const LayoutEntry& entry : fw::decodeLayoutRecord(record))
        if (entry.key == key)
            return entry.value;
    throw std::out_of_range("the record has no key " + key);
}

TEST(WindowRecord, Is276BytesOfTheTwentyOneWindowEntries) {
    const std::string& record = quorvelle::windowRecord();
    EXPECT_EQ(record.size(), 276u);

    const std::vector<LayoutEntry> expected = {
        {"Placement", 0},          {"Width", 800},
        {"Height", 500},           {"MinWidth", 800},
        {"MinHeight", 500},        {"MaxWidth", 2048},
        {"MaxHeight", 1024},       {"Frame", 0},
        {"Composite", false},      {"HasBackColor", false},
        {"BackColor", white},      {"Title", std::string("Quorvelle")},
        {"Visible", true},         {"FullScreen", false},
        {"MenuBarVisible", true},  {"CloseButton", true},
        {"Resizeable", true},      {"LiveResize", true},
        {"MaximizeButton", false}, {"MinimizeButton", false},
        {"MacProcID", 0},
    };
    // Decoding must give all 21 entries in order, and writing them back must give the same 276
    // bytes.
    std::vector<LayoutEntry> entries = fw::decodeLayoutRecord(record);
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(reencoded(entries), record);
    // Fourteen bytes are the key, a space and four zero bytes for the value 0. The length argument
    // keeps the embedded zero bytes in the string.
    EXPECT_EQ(record.substr(record.size() - 14), std::string("MacProcID \0\0\0\0", 14))
        << "the last entry ends at the record's last byte";
}

TEST(WindowRecord, SpellsItsEntriesByteByByte) {
    const std::string& record = quorvelle::windowRecord();
    // Each entry is built with an explicit length so that zero bytes inside it are kept. The
    // failure message prints the text before the first space.
    const std::string spelled[] = {
        {"\x57\x69\x64\x74\x68\x20\x00\x00\x03\x20", 10},
        {"\x43\x6F\x6D\x70\x6F\x73\x69\x74\x65\x20\x00", 11},
        {"\x42\x61\x63\x6B\x43\x6F\x6C\x6F\x72\x20\xFF\xFF\xFF", 13},
        std::string("\x54\x69\x74\x6C\x65\x20\x00\x00\x00\x09", 10) + "Quorvelle",
    };
    // Only looks for each byte run somewhere in the record, not at a particular offset.
    for (const std::string& entry : spelled)
        EXPECT_NE(record.find(entry), std::string::npos) << entry.substr(0, entry.find(' '));
}

TEST(ControlRecords, EachDecodesExactlyWithItsClassKeysInOrder) {
    const std::pair<const char*, const char*> controls[] = {
        {"GroupBox1", "GroupBox"},
        {"EditFieldfileType", "TextArea"},
        {"StaticTextFolderName1", "Label"},
        {"StaticTextFolderName", "Label"},
        {"PushButtonSelFolder", "PushButton"},
        {"TabPanel1", "TabPanel"},
        {"EditFieldTextAppend", "TextArea"},
        {"TextFieldTextSearch", "TextArea"},
        {"TextFieldTextReplace", "TextArea"},
        {"PushButtonBatch", "PushButton"},
        {"PushButtonBatchSR", "PushButton"},
        {"ListBox1", "Listbox"},
        {"ProgressBar1", "ProgressBar"},
        {"StaticTextItems", "Label"},
        {"StaticTextVersion", "Label"},
    };
    // The first record is the window's and the rest follow the table's order, so 1 + 15 gives 16
    // records.
    std::vector<quorvelle::NamedRecord> all = quorvelle::allLayoutRecords();
    ASSERT_EQ(all.size(), 1 + std::size(controls));
    EXPECT_EQ(all[0].name, "Window1");
    EXPECT_EQ(all[0].bytes, &quorvelle::windowRecord());

    for (size_t i = 0; i < std::size(controls); ++i) {
        const auto& [name, className] = controls[i];
        SCOPED_TRACE(name);
        const quorvelle::NamedRecord& named = all[1 + i];
        EXPECT_EQ(named.name, name);
        // Compares addresses: the list must point at the very strings that `controlRecord`
        // returns.
        EXPECT_EQ(named.bytes, &quorvelle::controlRecord(name));

        const ClassKeys& expected = keysByClass().at(className);
        // An `ASSERT` here ends the whole test, not just this control, when a hand-written key
        // list has the wrong length.
        ASSERT_EQ(expected.keys.size(), expected.count);
        std::vector<LayoutEntry> entries = fw::decodeLayoutRecord(*named.bytes);
        EXPECT_EQ(keysOf(entries), expected.keys);
        EXPECT_EQ(reencoded(entries), *named.bytes);
        EXPECT_EQ(valueOf(*named.bytes, "Name"), PropertyValue(std::string(name)));
        EXPECT_NE(named.bytes->find(std::string("Index \x80\x00\x00\x00", 10)), std::string::npos)
            << "Index is the smallest 32-bit integer";
        // The literal 2147483648 does not fit in `int`, so it takes a wider type; negating it and
        // converting gives `INT32_MIN`.
        EXPECT_EQ(valueOf(*named.bytes, "Index"), PropertyValue(int32_t(-2147483648)));
    }
}

TEST(ControlRecords, CarryTheValuesOfTheTables) {
    struct Case {
        const char* control;
        const char* key;
        PropertyValue value;
    };
    const Case cases[] = {
        {"PushButtonSelFolder", "HelpTag",
         std::string("All the files (of the indicated file type extension) in this folder will "
                     "be overwrite using the method below. All other type of files will be "
                     "ignored. Batch is not recursive through the folders.")},
        {"TabPanel1", "TabDefinition", std::string("Append\rSearch and Replace")},
        {"TabPanel1", "Value", 0},
        {"ListBox1", "ScrollbarHorizontal", false},
        {"ListBox1", "ScrollBarVertical", true},
        {"ListBox1", "HeadingIndex", -1},
        {"ListBox1", "InitialValue", std::string()},
        {"EditFieldfileType", "Multiline", false},
        {"EditFieldfileType", "LimitText", 5},
        {"EditFieldfileType", "InitialParent", std::string("GroupBox1")},
        {"EditFieldTextAppend", "LimitText", 0},
        {"TextFieldTextSearch", "HelpTag", std::string("Not yet implemented")},
        {"TextFieldTextSearch", "Styled", true},
        {"TextFieldTextReplace", "Enabled", false},
        {"TextFieldTextReplace", "TabPanelIndex", 2},
        {"EditFieldTextAppend", "BackColor", white},
        {"StaticTextFolderName", "Bold", true},
        {"StaticTextVersion", "LockLeft", true},
        {"StaticTextVersion", "LockTop", false},
        {"StaticTextVersion", "LockRight", true},
        {"PushButtonBatch", "Enabled", false},
        {"PushButtonBatch", "Bold", true},
        {"PushButtonBatchSR", "Caption", std::string("Batch Search and Replace")},
        {"GroupBox1", "Caption", std::string("Source and destination folder are the same")},
        {"GroupBox1", "TabIndex", 13},
        {"ProgressBar1", "Maximum", 9999},
        {"StaticTextItems", "Text", std::string("0 items")},
    };
    // Each case decodes its control's record again through `valueOf`, and the message names the
    // control and key that differ.
    for (const Case& c : cases)
        EXPECT_EQ(valueOf(quorvelle::controlRecord(c.control), c.key), c.value)
            << c.control << "." << c.key;
}

// Together the sixteen records use 86 keys: 27 of int32, 43 boolean, 2 colour and 14 string.
TEST(LayoutRecords, UseEightySixKeysOfFourTypes) {
    // Maps each distinct key to the type of its last decoded value, so a key used in several
    // records is counted once.
    std::map<std::string, fw::ValueType> keys;
    for (const quorvelle::NamedRecord& named : quorvelle::allLayoutRecords())
        for (const LayoutEntry& entry : fw::decodeLayoutRecord(*named.bytes))
            keys[entry.key] = fw::typeOf(entry.value);
    // `operator[]` starts each missing type's count at zero. The expected counts 27 + 43 + 2 + 14
    // add up to the 86 keys.
    std::map<fw::ValueType, int> keysByType;
    for (const auto& [key, type] : keys)
        ++keysByType[type];
    EXPECT_EQ(keys.size(), 86u);
    EXPECT_EQ(keysByType[fw::ValueType::Int32], 27);
    EXPECT_EQ(keysByType[fw::ValueType::Boolean], 43);
    EXPECT_EQ(keysByType[fw::ValueType::Colour], 2);
    EXPECT_EQ(keysByType[fw::ValueType::String], 14);
}

// A record cut anywhere but at the end of an entry fails, naming the offset of the entry that it
// cuts, and is never read past the cut: each cut is copied to a block of exactly its size, so
// the sanitizer build sees any read beyond it.
TEST(LayoutRecords, EveryTruncationFailsAtTheEntryItCuts) {
    for (const quorvelle::NamedRecord& named : quorvelle::allLayoutRecords()) {
        SCOPED_TRACE(named.name);
        const std::string& record = *named.bytes;
        const std::vector<LayoutEntry> entries = fw::decodeLayoutRecord(record);
        std::set<size_t> entryEnds;
        // The size of the first n entries, re-encoded for n from 0 to all, marks every offset
        // where an entry ends; the set always holds 0.
        for (size_t count = 0; count <= entries.size(); ++count)
            entryEnds.insert(reencoded({entries.begin(), entries.begin() + count}).size());

        // Stops short of the full length, since whole records are checked elsewhere.
        for (size_t length = 0; length < record.size(); ++length) {
            SCOPED_TRACE(length);
            // A copy of exactly `length` bytes, so the view cannot run on into the rest of the
            // original record.
            const std::vector<char> cut(record.begin(), record.begin() + length);
            const std::string_view truncated(cut.data(), cut.size());
            // A cut at an entry boundary is a shorter valid record and must decode without
            // throwing.
            if (entryEnds.contains(length)) {
                EXPECT_NO_THROW(fw::decodeLayoutRecord(truncated));
                continue;
            }
            // `upper_bound` finds the first end past the cut, and `prev` steps back to the start
            // of the entry that was cut. Because 0 is always in the set, the step back is always
            // valid. For ends {0, 10, 21} and length 15, the offset is 10.
            const std::string offset =
                "offset " + std::to_string(*std::prev(entryEnds.upper_bound(length)));
            try {
                fw::decodeLayoutRecord(truncated);
                ADD_FAILURE() << "no LayoutRecordException";
            } catch (const fw::LayoutRecordException& e) {
                EXPECT_NE(e.message().find(offset), std::string::npos) << e.message();
            }
        }
    }
}

TEST(ControlRecords, AnEmptyStringTakesFourZeroBytes) {
    const std::string& record = quorvelle::controlRecord("GroupBox1");
    // 8 bytes of "HelpTag ", 4 zero bytes for the empty string, then the next key's 14 bytes, for
    // 26 in all.
    EXPECT_NE(record.find(std::string("HelpTag \0\0\0\0AutoDeactivate", 26)), std::string::npos);
    // The window record is not reachable through `controlRecord`; asking for it by its name
    // throws.
    EXPECT_THROW(quorvelle::controlRecord("Window1"), std::out_of_range);
}

} // namespace

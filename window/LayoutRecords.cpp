#include "LayoutRecords.h"

#include "framework/ui/LayoutRecord.h"

#include <map>
#include <stdexcept>

namespace quorvelle {

namespace {

using fw::Colour;
using fw::LayoutRecordWriter;

constexpr Colour black{0x00, 0x00, 0x00};
constexpr Colour white{0xFF, 0xFF, 0xFF};
constexpr int32_t noIndex = -2147483648; // every control is found by its name alone

// Where a control stands: the eleven keys that open every control record, and the container
// whose name closes it.
struct Place {
    const char* name;
    int32_t left, top, width, height;
    bool lockLeft, lockTop, lockRight, lockBottom;
    int32_t page;
    const char* parent;
};

LayoutRecordWriter openRecord(const Place& place) {
    LayoutRecordWriter record;
    record.string("Name", place.name)
        .int32("Index", noIndex)
        .int32("Left", place.left)
        .int32("Top", place.top)
        .int32("Width", place.width)
        .int32("Height", place.height)
        .boolean("LockLeft", place.lockLeft)
        .boolean("LockTop", place.lockTop)
        .boolean("LockRight", place.lockRight)
        .boolean("LockBottom", place.lockBottom)
        .int32("TabPanelIndex", place.page);
    return record;
}

// The font keys, in the order every class writes them: the desktop font, plain or bold.
LayoutRecordWriter& font(LayoutRecordWriter& record, bool bold) {
    return record.string("TextFont", "System")
        .boolean("Bold", bold)
        .boolean("Italic", false)
        .boolean("Underline", false);
}

std::string closeRecord(LayoutRecordWriter& record, const Place& place) {
    record.string("InitialParent", place.parent);
    return record.bytes();
}

std::string groupBoxRecord(const Place& place, int32_t tabIndex, const char* caption) {
    LayoutRecordWriter record = openRecord(place);
    record.int32("TabIndex", tabIndex)
        .boolean("TabStop", true)
        .string("Caption", caption)
        .boolean("Enabled", true)
        .boolean("Visible", true)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true);
    font(record, false);
    return closeRecord(record, place);
}

struct TextAreaValues {
    int32_t tabIndex;
    bool multiline;
    bool styled;
    bool enabled;
    const char* helpTag;
    const char* text;
    int32_t limitText;
};

std::string textAreaRecord(const Place& place, const TextAreaValues& values) {
    LayoutRecordWriter record = openRecord(place);
    record.int32("TabIndex", values.tabIndex)
        .boolean("TabStop", true)
        .boolean("Border", true)
        .boolean("Multiline", values.multiline)
        .boolean("ScrollbarHorizontal", false)
        .boolean("ScrollbarVertical", values.multiline)
        .boolean("Styled", values.styled)
        .boolean("UseFocusRing", true)
        .colour("TextColor", black)
        .colour("BackColor", white)
        .boolean("Enabled", values.enabled)
        .string("Format", "")
        .boolean("Visible", true)
        .string("HelpTag", values.helpTag)
        .boolean("AutoDeactivate", true)
        .boolean("HideSelection", true);
    font(record, false)
        .string("Text", values.text)
        .string("Mask", "")
        .boolean("ReadOnly", false)
        .int32("LimitText", values.limitText)
        .boolean("AcceptTabs", false)
        .int32("Alignment", 1)
        .boolean("AutomaticallyCheckSpelling", false)
        .string("DataSource", "")
        .string("DataField", "");
    return closeRecord(record, place);
}

std::string labelRecord(const Place& place, int32_t tabIndex, const char* text, bool bold) {
    LayoutRecordWriter record = openRecord(place);
    record.int32("TabIndex", tabIndex)
        .string("Text", text)
        .int32("TextAlign", 0)
        .colour("TextColor", black)
        .boolean("Multiline", false)
        .boolean("Enabled", true)
        .boolean("Visible", true)
        .boolean("Selectable", false)
        .boolean("Transparent", false)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true);
    font(record, bold).string("DataSource", "").string("DataField", "");
    return closeRecord(record, place);
}

struct PushButtonValues {
    int32_t tabIndex;
    const char* caption;
    bool enabled;
    const char* helpTag;
    bool bold;
};

std::string pushButtonRecord(const Place& place, const PushButtonValues& values) {
    LayoutRecordWriter record = openRecord(place);
    record.int32("TabIndex", values.tabIndex)
        .boolean("TabStop", true)
        .string("Caption", values.caption)
        .boolean("Default", false)
        .boolean("Cancel", false)
        .boolean("Enabled", values.enabled)
        .boolean("Visible", true)
        .string("HelpTag", values.helpTag)
        .boolean("AutoDeactivate", true)
        .int32("ButtonStyle", 0);
    font(record, values.bold);
    return closeRecord(record, place);
}

std::string tabPanelRecord(const Place& place) {
    LayoutRecordWriter record = openRecord(place);
    record.int32("TabIndex", 12)
        .boolean("TabStop", true)
        .string("TabDefinition", "Append\rSearch and Replace")
        .boolean("SmallTabs", false)
        .int32("Value", 0)
        .boolean("Visible", true)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true)
        .boolean("Enabled", true);
    font(record, false);
    return closeRecord(record, place);
}

std::string listboxRecord(const Place& place) {
    LayoutRecordWriter record = openRecord(place);
    record.int32("TabIndex", 1)
        .boolean("TabStop", true)
        .boolean("Visible", true)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true)
        .boolean("Enabled", true)
        .boolean("Border", true)
        .int32("ColumnCount", 1)
        .string("ColumnWidths", "")
        .boolean("HasHeading", false)
        .boolean("UseFocusRing", true)
        .string("InitialValue", "")
        .int32("HeadingIndex", -1)
        .boolean("ScrollbarHorizontal", false)
        .boolean("ScrollBarVertical", true)
        .int32("GridLinesHorizontal", 0)
        .int32("GridLinesVertical", 0)
        .int32("DefaultRowHeight", -1)
        .int32("_ScrollWidth", -1);
    font(record, false)
        .boolean("Hierarchical", false)
        .boolean("EnableDrag", false)
        .boolean("EnableDragReorder", false)
        .boolean("RequiresSelection", false)
        .int32("SelectionType", 0)
        .boolean("ColumnsResizable", false)
        .boolean("AutoHideScrollbars", true)
        .string("DataSource", "")
        .string("DataField", "");
    return closeRecord(record, place);
}

std::string progressBarRecord(const Place& place) {
    LayoutRecordWriter record = openRecord(place);
    record.boolean("Visible", true)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true)
        .boolean("Enabled", true)
        .int32("Value", 0)
        .int32("Maximum", 9999);
    return closeRecord(record, place);
}

constexpr const char* selectFolderHelp =
    "All the files (of the indicated file type extension) in this folder will be overwrite "
    "using the method below. All other type of files will be ignored. Batch is not recursive "
    "through the folders.";

const std::vector<NamedRecord>& controlRecords() {
    static const std::vector<std::pair<std::string, std::string>> records = {
        {"GroupBox1",
         groupBoxRecord({"GroupBox1", 20, 107, 453, 98, true, true, true, false, 0, ""}, 13,
                        "Source and destination folder are the same")},
        {"EditFieldfileType", textAreaRecord({"EditFieldfileType", 98, 168, 39, 24, true, true,
                                              false, false, 0, "GroupBox1"},
                                             {0, false, false, true, "", "txt", 5})},
        {"StaticTextFolderName1", labelRecord({"StaticTextFolderName1", 36, 169, 59, 20, false,
                                               false, false, false, 0, "GroupBox1"},
                                              1, "File type: .", false)},
        {"StaticTextFolderName", labelRecord({"StaticTextFolderName", 214, 135, 239, 20, false,
                                              false, false, false, 0, "GroupBox1"},
                                             2, "No folder selected", true)},
        {"PushButtonSelFolder",
         pushButtonRecord(
             {"PushButtonSelFolder", 30, 135, 172, 20, false, false, false, false, 0, "GroupBox1"},
             {3, "Select Folder", true, selectFolderHelp, false})},
        {"TabPanel1",
         tabPanelRecord({"TabPanel1", 20, 217, 453, 263, true, true, true, true, 0, ""})},
        {"EditFieldTextAppend", textAreaRecord({"EditFieldTextAppend", 29, 255, 435, 181, true,
                                                true, true, true, 1, "TabPanel1"},
                                               {0, true, false, true, "", "Append me...", 0})},
        {"TextFieldTextSearch",
         textAreaRecord(
             {"TextFieldTextSearch", 29, 255, 435, 77, true, true, true, false, 2, "TabPanel1"},
             {0, true, true, false, "Not yet implemented", "Search for me...", 0})},
        {"TextFieldTextReplace",
         textAreaRecord(
             {"TextFieldTextReplace", 29, 345, 435, 91, true, true, true, true, 2, "TabPanel1"},
             {1, true, true, false, "Not yet implemented", "Replace with me...", 0})},
        {"PushButtonBatch", pushButtonRecord({"PushButtonBatch", 264, 448, 200, 20, false, false,
                                              true, true, 1, "TabPanel1"},
                                             {1, "Batch Append", false, "", true})},
        {"PushButtonBatchSR", pushButtonRecord({"PushButtonBatchSR", 264, 448, 200, 20, false,
                                                false, true, true, 2, "TabPanel1"},
                                               {2, "Batch Search and Replace", false, "", true})},
        {"ListBox1",
         listboxRecord({"ListBox1", 485, 14, 295, 422, false, true, true, true, 0, ""})},
        {"ProgressBar1",
         progressBarRecord({"ProgressBar1", 485, 451, 195, 18, false, false, true, true, 0, ""})},
        {"StaticTextItems",
         labelRecord({"StaticTextItems", 692, 447, 88, 20, false, false, true, true, 0, ""}, 7,
                     "0 items", false)},
        {"StaticTextVersion",
         labelRecord({"StaticTextVersion", 323, 44, 32, 20, true, false, true, false, 0, ""}, 9,
                     "v1.0", false)},
    };
    static const std::vector<NamedRecord> named = [] {
        std::vector<NamedRecord> list;
        for (const auto& [name, bytes] : records)
            list.push_back({name, &bytes});
        return list;
    }();
    return named;
}

} // namespace

const std::string& windowRecord() {
    static const std::string record = LayoutRecordWriter()
                                          .int32("Placement", 0)
                                          .int32("Width", 800)
                                          .int32("Height", 500)
                                          .int32("MinWidth", 800)
                                          .int32("MinHeight", 500)
                                          .int32("MaxWidth", 2048)
                                          .int32("MaxHeight", 1024)
                                          .int32("Frame", 0)
                                          .boolean("Composite", false)
                                          .boolean("HasBackColor", false)
                                          .colour("BackColor", white)
                                          .string("Title", "Quorvelle")
                                          .boolean("Visible", true)
                                          .boolean("FullScreen", false)
                                          .boolean("MenuBarVisible", true)
                                          .boolean("CloseButton", true)
                                          .boolean("Resizeable", true)
                                          .boolean("LiveResize", true)
                                          .boolean("MaximizeButton", false)
                                          .boolean("MinimizeButton", false)
                                          .int32("MacProcID", 0)
                                          .bytes();
    return record;
}

const std::string& controlRecord(std::string_view controlName) {
    for (const NamedRecord& record : controlRecords())
        if (record.name == controlName)
            return *record.bytes;
    throw std::out_of_range("no layout record for " + std::string(controlName));
}

std::vector<NamedRecord> allLayoutRecords() {
    std::vector<NamedRecord> all{{"Window1", &windowRecord()}};
    const auto& controls = controlRecords();
    all.insert(all.end(), controls.begin(), controls.end());
    return all;
}

} // namespace quorvelle

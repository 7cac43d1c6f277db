/*
 * Writes the serialized layout of the main window and of each of its controls with
 * LayoutRecordWriter, building them once into function-local statics. Every control record has one
 * shape: openRecord writes the name and placement keys, a per-class builder adds its own keys and
 * the font keys, and closeRecord ends it with the parent's name and takes the bytes. controlRecord
 * finds one control's bytes by name, and allLayoutRecords hands out the window's record followed
 * by every control's, as pointers into those statics.
 */
#include "LayoutRecords.h"

#include "framework/ui/LayoutRecord.h"

#include <map>
#include <stdexcept>

namespace quorvelle {

namespace {

using fw::Colour;
using fw::LayoutRecordWriter;

// Text colour of every text area and label.
constexpr Colour black{0x00, 0x00, 0x00};
// Background of the text areas and of the window.
constexpr Colour white{0xFF, 0xFF, 0xFF};
constexpr int32_t noIndex = -2147483648; // every control is found by its name alone

// A control's name and where it stands: the keys that open every control record, and the
// container whose name closes it.
struct Place {
    // Also the key the record is registered under, so controlRecord finds the record by this name.
    const char* name;
    int32_t left, top, width, height;
    bool lockLeft = false, lockTop = false, lockRight = false, lockBottom = false;
    // Written as TabPanelIndex: 0 for every control in the table that is not on the tab panel, 1
    // or 2 for those on its Append or Search and Replace page.
    int32_t page = 0;
    // Empty unless the table names a container, as GroupBox1 or TabPanel1.
    const char* parent = "";
};

// A control's record with the name it is registered under.
struct ControlRecord {
    std::string name;
    // The finished record as the writer's bytes, held in this struct's own string.
    std::string bytes;
};

// Starts every control record with the same keys in the same order; each class builder chains its
// own keys after these, and the Index key is always noIndex.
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
    // Returns the same writer, so callers can keep chaining keys after the font ones, as text
    // areas, labels and list boxes do.
    return record.string("TextFont", "System")
        .boolean("Bold", bold)
        .boolean("Italic", false)
        .boolean("Underline", false);
}

ControlRecord closeRecord(LayoutRecordWriter& record, const Place& place) {
    // InitialParent is always the last key, after any keys a builder chained past the font.
    record.string("InitialParent", place.parent);
    return {place.name, record.bytes()};
}

// A group box takes its tab index and caption from the caller; every other value is fixed.
ControlRecord groupBoxRecord(const Place& place, int32_t tabIndex, const char* caption) {
    LayoutRecordWriter record = openRecord(place);
    record.int32("TabIndex", tabIndex)
        .boolean("TabStop", true)
        .string("Caption", caption)
        .boolean("Enabled", true)
        .boolean("Visible", true)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true);
    // For group boxes the plain font keys come last before InitialParent.
    font(record, false);
    return closeRecord(record, place);
}

struct TextAreaValues {
    int32_t tabIndex = 0;
    // Drives both Multiline and ScrollbarVertical, so a single-line field also gets no vertical
    // scroll bar.
    bool multiline = true;
    bool styled = false;
    bool enabled = true;
    const char* helpTag = "";
    // Has no default: each text area in the table gives its initial text.
    const char* text;
    // Written as LimitText; EditFieldfileType sets 5 in the table, and every other field keeps 0.
    int32_t limitText = 0;
};

// Only the tab index, multiline, styled, enabled, help tag, text and limit vary between text
// areas, with the vertical scroll bar following multiline; every other key is fixed.
ControlRecord textAreaRecord(const Place& place, const TextAreaValues& values) {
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
    // Text areas continue past the font keys with their text, mask, alignment and data keys before
    // closing.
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

// The bold flag reaches only the font keys; the table sets it for StaticTextFolderName, which the
// listing fills with the chosen folder's name.
ControlRecord labelRecord(const Place& place, int32_t tabIndex, const char* text, bool bold) {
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
    // tabIndex and caption have no defaults; every button in the table sets both.
    int32_t tabIndex;
    const char* caption;
    bool enabled = true;
    const char* helpTag = "";
    bool bold = false;
};

// Default and Cancel are written false and ButtonStyle 0 for every button; the enabled state, help
// tag and bold font come from the values.
ControlRecord pushButtonRecord(const Place& place, const PushButtonValues& values) {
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

ControlRecord tabPanelRecord(const Place& place) {
    // The tab index is fixed at 12 here, not taken from the caller.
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

// One column with no heading; the batch code reads each entry's name from column 0.
ControlRecord listboxRecord(const Place& place) {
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
    // List boxes write their drag, selection and data keys after the font keys.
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

ControlRecord progressBarRecord(const Place& place) {
    LayoutRecordWriter record = openRecord(place);
    // Maximum 9999 is only the layout's value; the listing and the batch set the bar's maximum to
    // the folder's entry count at run time.
    record.boolean("Visible", true)
        .string("HelpTag", "")
        .boolean("AutoDeactivate", true)
        .boolean("Enabled", true)
        .int32("Value", 0)
        .int32("Maximum", 9999);
    return closeRecord(record, place);
}

// Help tag of the Select Folder button.
constexpr const char* selectFolderHelp =
    "All the files (of the indicated file type extension) in this folder will be overwrite "
    "using the method below. All other type of files will be ignored. Batch is not recursive "
    "through the folders.";

// Built on first use and kept for the program's lifetime, so the references and pointers handed
// out by controlRecord and allLayoutRecords stay valid.
const std::vector<ControlRecord>& controlRecords() {
    // Table order is the order allLayoutRecords returns. PushButtonBatch and PushButtonBatchSR
    // share one place on different pages of TabPanel1, and both start disabled; the listing
    // enables Batch Append once it completes. The Select Folder button, the folder name label and
    // the file type field have GroupBox1 as their parent.
    static const std::vector<ControlRecord> records = {
        groupBoxRecord({.name = "GroupBox1",
                        .left = 20,
                        .top = 107,
                        .width = 453,
                        .height = 98,
                        .lockLeft = true,
                        .lockTop = true,
                        .lockRight = true},
                       13, "Source and destination folder are the same"),
        textAreaRecord({.name = "EditFieldfileType",
                        .left = 98,
                        .top = 168,
                        .width = 39,
                        .height = 24,
                        .lockLeft = true,
                        .lockTop = true,
                        .parent = "GroupBox1"},
                       {.tabIndex = 0, .multiline = false, .text = "txt", .limitText = 5}),
        labelRecord({.name = "StaticTextFolderName1",
                     .left = 36,
                     .top = 169,
                     .width = 59,
                     .height = 20,
                     .parent = "GroupBox1"},
                    1, "File type: .", false),
        labelRecord({.name = "StaticTextFolderName",
                     .left = 214,
                     .top = 135,
                     .width = 239,
                     .height = 20,
                     .parent = "GroupBox1"},
                    2, "No folder selected", true),
        pushButtonRecord({.name = "PushButtonSelFolder",
                          .left = 30,
                          .top = 135,
                          .width = 172,
                          .height = 20,
                          .parent = "GroupBox1"},
                         {.tabIndex = 3, .caption = "Select Folder", .helpTag = selectFolderHelp}),
        tabPanelRecord({.name = "TabPanel1",
                        .left = 20,
                        .top = 217,
                        .width = 453,
                        .height = 263,
                        .lockLeft = true,
                        .lockTop = true,
                        .lockRight = true,
                        .lockBottom = true}),
        textAreaRecord({.name = "EditFieldTextAppend",
                        .left = 29,
                        .top = 255,
                        .width = 435,
                        .height = 181,
                        .lockLeft = true,
                        .lockTop = true,
                        .lockRight = true,
                        .lockBottom = true,
                        .page = 1,
                        .parent = "TabPanel1"},
                       {.tabIndex = 0, .text = "Append me..."}),
        textAreaRecord({.name = "TextFieldTextSearch",
                        .left = 29,
                        .top = 255,
                        .width = 435,
                        .height = 77,
                        .lockLeft = true,
                        .lockTop = true,
                        .lockRight = true,
                        .page = 2,
                        .parent = "TabPanel1"},
                       {.tabIndex = 0,
                        .styled = true,
                        .enabled = false,
                        .helpTag = "Not yet implemented",
                        .text = "Search for me..."}),
        textAreaRecord({.name = "TextFieldTextReplace",
                        .left = 29,
                        .top = 345,
                        .width = 435,
                        .height = 91,
                        .lockLeft = true,
                        .lockTop = true,
                        .lockRight = true,
                        .lockBottom = true,
                        .page = 2,
                        .parent = "TabPanel1"},
                       {.tabIndex = 1,
                        .styled = true,
                        .enabled = false,
                        .helpTag = "Not yet implemented",
                        .text = "Replace with me..."}),
        pushButtonRecord(
            {.name = "PushButtonBatch",
             .left = 264,
             .top = 448,
             .width = 200,
             .height = 20,
             .lockRight = true,
             .lockBottom = true,
             .page = 1,
             .parent = "TabPanel1"},
            {.tabIndex = 1, .caption = "Batch Append", .enabled = false, .bold = true}),
        pushButtonRecord(
            {.name = "PushButtonBatchSR",
             .left = 264,
             .top = 448,
             .width = 200,
             .height = 20,
             .lockRight = true,
             .lockBottom = true,
             .page = 2,
             .parent = "TabPanel1"},
            {.tabIndex = 2, .caption = "Batch Search and Replace", .enabled = false, .bold = true}),
        listboxRecord({.name = "ListBox1",
                       .left = 485,
                       .top = 14,
                       .width = 295,
                       .height = 422,
                       .lockTop = true,
                       .lockRight = true,
                       .lockBottom = true}),
        progressBarRecord({.name = "ProgressBar1",
                           .left = 485,
                           .top = 451,
                           .width = 195,
                           .height = 18,
                           .lockRight = true,
                           .lockBottom = true}),
        labelRecord({.name = "StaticTextItems",
                     .left = 692,
                     .top = 447,
                     .width = 88,
                     .height = 20,
                     .lockRight = true,
                     .lockBottom = true},
                    7, "0 items", false),
        labelRecord({.name = "StaticTextVersion",
                     .left = 323,
                     .top = 44,
                     .width = 32,
                     .height = 20,
                     .lockLeft = true,
                     .lockRight = true},
                    9, "v1.0", false),
    };
    return records;
}

} // namespace

// Window keys only, with no Name or InitialParent key: allLayoutRecords registers the record as
// Window1. The minimum size written equals the initial 800 by 500, and the maximum is 2048 by
// 1024.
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

// Linear search in table order, where the first record with the name wins; an unknown name throws
// std::out_of_range naming it rather than returning an empty record.
const std::string& controlRecord(std::string_view controlName) {
    for (const ControlRecord& record : controlRecords())
        if (record.name == controlName)
            return record.bytes;
    throw std::out_of_range("no layout record for " + std::string(controlName));
}

std::vector<NamedRecord> allLayoutRecords() {
    // The window comes first under the name Window1, then each control in table order; every
    // pointer aims at a static record, so the pointers stay valid after the call returns.
    std::vector<NamedRecord> all{{"Window1", &windowRecord()}};
    for (const ControlRecord& record : controlRecords())
        all.push_back({record.name, &record.bytes});
    return all;
}

} // namespace quorvelle

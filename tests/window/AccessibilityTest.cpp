/*
 * Checks the batch window as a screen reader meets it through Qt's accessibility interfaces: each
 * control's role, name and description when the window is fresh, the list and progress bar once a
 * folder is chosen, the name and value reports sent while a folder is walked, and long names read
 * whole while their labels elide. Each test fills the fixture's temporary folder, chooses it
 * through selectFolder, and turns the event loop once before reading, because the list's rows
 * reach the accessibility layer only then. Controls are found by name and asked about through
 * their focus target.
 */
#include "BatchWindowTest.h"

#include "framework/ui/Accessibility.h"
#include "framework/ui/FrameClock.h"
#include "framework/ui/LabelWidget.h"
#include "framework/ui/ToolTip.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

QAccessibleInterface* accessibleOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

std::string read(QAccessibleInterface* accessible, QAccessible::Text kind) {
    return accessible->text(kind).toStdString();
}

// Tooltips are markup; toolTipText gives back the text they show, so comparisons can use the plain
// path or name.
std::string plainOf(const QString& toolTip) {
    return fw::toolTipText(toolTip).toStdString();
}

// The window as a screen reader reads it, through Qt's accessibility interfaces.
class Accessibility : public BatchWindowTest {
protected:
    // Looks the control up by name, casts it to RectControl and asks Qt about its focus target,
    // the widget that a screen reader lands on.
    QAccessibleInterface* accessibleControl(const std::string& name) const {
        return accessibleOf(fw::cast<fw::RectControl>(window->controlByName(name))->focusTarget());
    }

    // Looked up afresh on each call; it is null when the bar's interface offers no value
    // interface, which the first test asserts against before using it.
    QAccessibleValueInterface* barValue() const {
        return accessibleControl("ProgressBar1")->valueInterface();
    }

    TempFolder folder;
};

// The rows describe the window as built, before any folder is chosen; the two search and replace
// fields share one name and one description.
TEST_F(Accessibility, EachControlReadsAsQtsOwnWidgetOfItsKind) {
    const std::string selectFolderHelp =
        "All the files (of the indicated file type extension) in this folder will be overwrite "
        "using the method below. All other type of files will be ignored. Batch is not recursive "
        "through the folders.";
    struct Row {
        const char* control;
        QAccessible::Role role;
        std::string name;
        std::string description;
    };
    const Row rows[] = {
        {"GroupBox1", QAccessible::Grouping, "Source and destination folder are the same", ""},
        {"StaticTextFolderName1", QAccessible::StaticText, "File type: .", ""},
        {"StaticTextFolderName", QAccessible::StaticText, "No folder selected", ""},
        {"StaticTextItems", QAccessible::StaticText, "0 items", ""},
        {"StaticTextVersion", QAccessible::StaticText, "v1.0", ""},
        {"PushButtonSelFolder", QAccessible::Button, "Select Folder", selectFolderHelp},
        {"PushButtonBatch", QAccessible::Button, "Batch Append", ""},
        {"PushButtonBatchSR", QAccessible::Button, "Batch Search and Replace", ""},
        {"EditFieldfileType", QAccessible::EditableText, "File type: .", ""},
        {"EditFieldTextAppend", QAccessible::EditableText, "Append", ""},
        {"TextFieldTextSearch", QAccessible::EditableText, "Search and Replace",
         "Not yet implemented"},
        {"TextFieldTextReplace", QAccessible::EditableText, "Search and Replace",
         "Not yet implemented"},
        {"ProgressBar1", QAccessible::ProgressBar, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control);
        QAccessibleInterface* accessible = accessibleControl(row.control);
        ASSERT_TRUE(accessible);
        EXPECT_EQ(accessible->role(), row.role);
        EXPECT_EQ(read(accessible, QAccessible::Name), row.name);
        EXPECT_EQ(read(accessible, QAccessible::Description), row.description);
    }
    // An empty list box has no accessible children.
    EXPECT_EQ(accessibleControl("ListBox1")->role(), QAccessible::List);
    EXPECT_EQ(accessibleControl("ListBox1")->childCount(), 0);

    ASSERT_TRUE(barValue());
    EXPECT_EQ(barValue()->currentValue(), 0);
    EXPECT_EQ(barValue()->minimumValue(), 0);
    // Before any folder is chosen, the bar's range runs from 0 to 9999.
    EXPECT_EQ(barValue()->maximumValue(), 9999);
}

TEST_F(Accessibility, AListingReadsAsTheWindowShowsIt) {
    folder.write("a.txt", "");
    folder.write("b.log", "");
    folder.write("c.txt", "");
    selectFolder(folder.path());
    // A screen reader asks between turns of the event loop; the list's rows reach it at the
    // first turn after they were added.
    QCoreApplication::processEvents();

    EXPECT_EQ(read(accessibleControl("StaticTextItems"), QAccessible::Name), "2 items");
    QAccessibleInterface* folderLabel = accessibleControl("StaticTextFolderName");
    EXPECT_EQ(read(folderLabel, QAccessible::Description), folder.path()) << "the whole path";
    EXPECT_EQ(barValue()->maximumValue(), 3);
    EXPECT_EQ(barValue()->currentValue(), 0);
    EXPECT_EQ(read(accessibleControl("ProgressBar1"), QAccessible::Value), "0%");

    QAccessibleInterface* list = accessibleControl("ListBox1");
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(read(list->child(0), QAccessible::Name), "a.txt");
    EXPECT_EQ(read(list->child(1), QAccessible::Name), "c.txt");
    EXPECT_EQ(accessibleControl("PushButtonBatch")->state().disabled, 0);

    // The scripted Yes answers the question that Batch Append asks. After the batch, the folder
    // label reads as unselected again, and its description is empty too.
    dialogs->answer(fw::MsgBoxCode::Yes);
    click(window->PushButtonBatch());
    EXPECT_EQ(read(folderLabel, QAccessible::Name), "No folder selected");
    EXPECT_EQ(read(folderLabel, QAccessible::Description), "");
}

// What the accessibility layer was told while the window changed: each report with the text or
// value that it carried to a screen reader.
struct Reports {
    // These fields are static because record is static and has no object through which to reach
    // them.
    static inline QWidget* label = nullptr;
    static inline QWidget* bar = nullptr;
    static inline Names labelTexts;
    static inline std::vector<int> barValues;

    // Keeps only name changes of the items label and value changes of the bar; every other object
    // and event type is ignored.
    static void record(QAccessibleEvent& event) {
        if (event.object() == label && event.type() == QAccessible::NameChanged)
            labelTexts.push_back(read(event.accessibleInterface(), QAccessible::Name));
        if (event.object() == bar && event.type() == QAccessible::ValueChanged)
            barValues.push_back(static_cast<QAccessibleValueChangeEvent&>(event).value().toInt());
    }
};

// A clock that moves a frame at every look (each step of a walk turns the event loop), or one
// that stands still (the event loop turns once, at the walk's first step).
int64_t movingClock() {
    // Each call moves now on by one frame, so every look that the walk takes finds that a frame
    // has passed. Because now is static, the count carries on across calls.
    static int64_t now = 0;
    return now += fw::FrameClock::frameMilliseconds;
}
// Always returns the same time, so after the walk's first step no frame ever passes.
int64_t stillClock() {
    return 1'000;
}

// Five files, four of them .txt. With a moving clock, one report per frame gets through, ending at
// the 4 listed items and the bar back at 0. With a still clock, only the reports of the first step
// and of the end get through.
TEST_F(Accessibility, TextAndValueChangesOfAWalkAreReportedAtMostOncePerTurn) {
    struct Case {
        const char* clock;
        int64_t (*now)();
        Names labelTexts;
        std::vector<int> barValues;
    };
    const Case cases[] = {
        {"a frame per step",
         movingClock,
         {"1 items", "2 items", "4 items", "5 items", "4 items"},
         {1, 2, 4, 5, 0}},
        {"no frame during the walk", stillClock, {"1 items", "4 items"}, {1, 0}},
    };
    for (const char* name : {"1.txt", "2.txt", "3.log", "4.txt", "5.txt"})
        folder.write(name, "");
    Reports::label = window->StaticTextItems()->widget();
    Reports::bar = window->ProgressBar1()->widget();
    // Turned once before listening starts, so that reports left over from building the window are
    // not recorded.
    QCoreApplication::processEvents();
    // Keeps the listener that was installed before, and puts it back once both cases have run.
    auto previous = fw::listenToAccessibilityReports(Reports::record);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        Reports::labelTexts.clear();
        Reports::barValues.clear();
        // Both cases choose the same folder; the recorded lists are cleared first, so that each
        // case counts only its own walk.
        fw::FrameClock::useClock(c.now);
        selectFolder(folder.path());
        QCoreApplication::processEvents();
        EXPECT_EQ(Reports::labelTexts, c.labelTexts);
        EXPECT_EQ(Reports::barValues, c.barValues);
    }
    fw::listenToAccessibilityReports(previous);
    fw::FrameClock::useClock(nullptr);
}

// A 196-character folder holding two files with 150-character names, so that the folder label must
// elide while the accessible name and the tooltips still carry the whole text.
TEST_F(Accessibility, LongNamesAreReadWhole) {
    const std::string longFolder(196, 'f');
    folder.makeFolder(longFolder);
    const std::string common(150, 'n');
    const std::string listed = folder.pathOf(longFolder);
    for (const char* end : {"-first.txt", "-second.txt"})
        std::ofstream(listed + "/" + common + end);
    selectFolder(listed);
    QCoreApplication::processEvents();

    auto* label = static_cast<fw::LabelWidget*>(window->StaticTextFolderName()->widget());
    const QString shown = label->shownText();
    // The shown text ends in an ellipsis (U+2026) and fits the label's width. Yet the accessible
    // name is the whole folder name, and the tooltip is the whole path.
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->width());
    EXPECT_EQ(read(accessibleOf(label), QAccessible::Name), longFolder);
    EXPECT_EQ(plainOf(label->toolTip()), listed);

    QAccessibleInterface* list = accessibleControl("ListBox1");
    ASSERT_EQ(list->childCount(), 2);
    // Each row's tooltip, read from the list's model, and each accessible child both carry the
    // whole file name.
    const QAbstractItemModel* rows =
        static_cast<QAbstractItemView*>(window->ListBox1()->widget())->model();
    for (int row = 0; row < 2; ++row) {
        const std::string name = common + (row == 0 ? "-first.txt" : "-second.txt");
        EXPECT_EQ(plainOf(rows->index(row, 0).data(Qt::ToolTipRole).toString()), name);
        EXPECT_EQ(read(list->child(row), QAccessible::Name), name);
    }

    // A short text set afterwards shows unchanged, so elision applies only to text that does not
    // fit.
    window->StaticTextFolderName()->setText("short");
    EXPECT_EQ(label->shownText(), "short");
    // Only the folder label elides: "File type: ." is a little wider than its label here, and
    // shows cut rather than as "File typ…".
    auto* fileType = static_cast<fw::LabelWidget*>(window->StaticTextFolderName1()->widget());
    EXPECT_EQ(fileType->shownText(), "File type: .");
}

} // namespace

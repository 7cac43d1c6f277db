#include "WindowTestSupport.h"

#include "tests/support/MainWindowFixture.h"

#include "framework/ui/LabelWidget.h"
#include "framework/ui/LayoutRecord.h"
#include "window/LayoutRecords.h"

#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace {

using namespace std::string_literals;
using fw::RectControl;
using fw::Ref;

const char* const selectFolderHelp =
    "All the files (of the indicated file type extension) in this folder will be overwrite "
    "using the method below. All other type of files will be ignored. Batch is not recursive "
    "through the folders.";

struct ControlRow {
    const char* name;
    const fw::ClassTable& controlClass;
    QRect rect; // window coordinates
    std::string text;
    bool bold;
    bool enabled;
    const char* helpTag;
    int32_t page;
};

// The fifteen controls in creation order, as the window starts.
const std::vector<ControlRow>& controlTable() {
    const fw::ClassTable& box = fw::GroupBox::lookup();
    const fw::ClassTable& field = fw::TextArea::lookup();
    const fw::ClassTable& label = fw::Label::lookup();
    const fw::ClassTable& button = fw::PushButton::lookup();
    const char* const notYet = "Not yet implemented";
    // clang-format off
    static const std::vector<ControlRow> rows = {
        {"GroupBox1", box, {20, 107, 453, 98}, "Source and destination folder are the same",
         false, true, "", 0},
        {"EditFieldfileType", field, {98, 168, 39, 24}, "txt", false, true, "", 0},
        {"StaticTextFolderName1", label, {36, 169, 59, 20}, "File type: .", false, true, "", 0},
        {"StaticTextFolderName", label, {214, 135, 239, 20}, "No folder selected", true, true,
         "", 0},
        {"PushButtonSelFolder", button, {30, 135, 172, 20}, "Select Folder", false, true,
         selectFolderHelp, 0},
        {"TabPanel1", fw::TabPanel::lookup(), {20, 217, 453, 263}, "Append\rSearch and Replace",
         false, true, "", 0},
        {"EditFieldTextAppend", field, {29, 255, 435, 181}, "Append me...", false, true, "", 1},
        {"TextFieldTextSearch", field, {29, 255, 435, 77}, "Search for me...", false, false,
         notYet, 2},
        {"TextFieldTextReplace", field, {29, 345, 435, 91}, "Replace with me...", false, false,
         notYet, 2},
        {"PushButtonBatch", button, {264, 448, 200, 20}, "Batch Append", true, false, "", 1},
        {"PushButtonBatchSR", button, {264, 448, 200, 20}, "Batch Search and Replace", true, false,
         "", 2},
        {"ListBox1", fw::Listbox::lookup(), {485, 14, 295, 422}, "", false, true, "", 0},
        {"ProgressBar1", fw::ProgressBar::lookup(), {485, 451, 195, 18}, "", false, true, "", 0},
        {"StaticTextItems", label, {692, 447, 88, 20}, "0 items", false, true, "", 0},
        {"StaticTextVersion", label, {323, 44, 32, 20}, "v1.0", false, true, "", 0},
    };
    // clang-format on
    return rows;
}

class WindowControls : public MainWindowTest {
protected:
    Ref<RectControl> control(const std::string& name) const {
        return fw::cast<RectControl>(window->controlByName(name));
    }

    // The control's rectangle in the content area, wherever its widget is parented.
    QRect windowRect(const std::string& name) const {
        QWidget* widget = control(name)->widget();
        return {widget->mapTo(window->contentArea(), QPoint(0, 0)), widget->size()};
    }

    // What the control shows as its text: the tab captions joined by CR for the tab panel.
    std::string shownText(const std::string& name) const {
        QWidget* widget = control(name)->widget();
        if (auto* label = qobject_cast<fw::LabelWidget*>(widget))
            return label->text().toStdString();
        if (auto* button = qobject_cast<QPushButton*>(widget))
            return button->text().toStdString();
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            return box->title().toStdString();
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            QStringList captions;
            for (int page = 0; page < tabs->count(); ++page)
                captions << tabs->tabText(page);
            return captions.join(QChar('\r')).toStdString();
        }
        if (fw::isa<fw::TextArea>(control(name)))
            return fw::cast<fw::TextArea>(control(name))->Text();
        return "";
    }

    bool showing(const std::string& name) const { return control(name)->widget()->isVisible(); }

    // The window or the control whose layout record has that name.
    fw::Object& recordHolder(const std::string& recordName) const {
        if (recordName == "Window1")
            return *window;
        return *control(recordName);
    }

    // Resizes the window so that its content area gets the size, within its limits, and lets
    // the resize arrive.
    void resizeContent(QSize size) {
        QWidget* top = window->widget();
        QWidget* content = window->contentArea();
        const QSize reachable =
            size.expandedTo(content->minimumSize()).boundedTo(content->maximumSize());
        top->resize(size + (top->size() - content->size()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return content->size() == reachable; }));
        QApplication::processEvents();
    }
};

TEST_F(WindowControls, AreTheFifteenOfTheTableInCreationOrder) {
    const auto& rows = controlTable();
    ASSERT_EQ(window->controls().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& row = rows[i];
        SCOPED_TRACE(row.name);
        Ref<fw::Control> registered = window->controls()[i];
        EXPECT_EQ(registered->Name(), row.name);
        EXPECT_EQ(&registered->classTable(), &row.controlClass);
        fw::Variant accessed = window_test::invokeByName(*window, row.name);
        EXPECT_EQ(std::get<std::shared_ptr<fw::Object>>(accessed), registered.shared())
            << "the accessor finds the control registered under its name";

        Ref<RectControl> rect = control(row.name);
        EXPECT_EQ(windowRect(row.name), row.rect);
        EXPECT_EQ(shownText(row.name), row.text);
        EXPECT_EQ(rect->widget()->font().bold(), row.bold);
        EXPECT_EQ(rect->Enabled(), row.enabled);
        EXPECT_EQ(rect->widget()->accessibleDescription().toStdString(), row.helpTag);
        EXPECT_EQ(rect->widget()->toolTip().isEmpty(), *row.helpTag == 0);
        EXPECT_EQ(rect->TabPanelIndex(), row.page);
    }
}

TEST_F(WindowControls, WindowIsTitledAndSizedByItsRecord) {
    EXPECT_EQ(window->widget()->windowTitle(), "Quorvelle");
    QWidget* content = window->contentArea();
    EXPECT_EQ(content->size(), QSize(800, 500));
    EXPECT_EQ(content->minimumSize(), QSize(800, 500));
    EXPECT_EQ(content->maximumSize(), QSize(2048, 1024));
    EXPECT_TRUE(window->widget()->isVisible());
    Qt::WindowFlags flags = window->widget()->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    ASSERT_NE(window->menuBarView(), nullptr);
    EXPECT_LT(window->menuBarView()->widget()->geometry().bottom(), content->geometry().top())
        << "the menu bar stands above the content area";

    resizeContent({600, 400});
    EXPECT_EQ(content->size(), QSize(800, 500));
    resizeContent({3000, 2000});
    EXPECT_EQ(content->size(), QSize(2048, 1024));
}

// Every entry of the sixteen records reached its property, the keys written in another letter
// case included, as the property's getter reads it back; with no backdrop to be found the
// window still got its bar and its record.
TEST_F(WindowControls, HoldEveryValueOfTheirRecords) {
    EXPECT_FALSE(window->Backdrop());
    EXPECT_EQ(window->MenuBar(), fw::Ref<fw::MenuBar>(quorvelle::MenuBar1::implicitInstance));
    for (const quorvelle::NamedRecord& record : quorvelle::allLayoutRecords()) {
        SCOPED_TRACE(record.name);
        const fw::Object& object = recordHolder(record.name);
        for (const fw::LayoutEntry& entry : fw::decodeLayoutRecord(*record.bytes)) {
            const fw::PropertyDef* property = object.classTable().property(entry.key);
            ASSERT_NE(property, nullptr) << entry.key;
            ASSERT_TRUE(property->get) << entry.key;
            EXPECT_EQ(property->get(object), entry.value) << entry.key;
        }
    }
}

// A value other than the record's, of the same type.
fw::PropertyValue otherValue(const fw::PropertyValue& value) {
    return std::visit(
        [](const auto& held) -> fw::PropertyValue {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, bool>)
                return !held;
            else if constexpr (std::is_same_v<T, int32_t>)
                return held + 1;
            else if constexpr (std::is_same_v<T, fw::Colour>)
                return fw::Colour{uint8_t(held.red + 1), held.green, held.blue};
            else if constexpr (std::is_same_v<T, std::string>)
                return held + "x";
            else
                throw std::logic_error("a record holds no object");
        },
        value);
}

// Each property that a record sets reads back what it is set to afterwards, so a setter that
// does nothing fails here even where the record gives the value that a new control has anyway.
// A control is placed in its container once, so InitialParent is not set again.
TEST_F(WindowControls, ReadBackEveryPropertySetAfterTheirRecords) {
    for (const quorvelle::NamedRecord& record : quorvelle::allLayoutRecords()) {
        SCOPED_TRACE(record.name);
        fw::Object& object = recordHolder(record.name);
        for (const fw::LayoutEntry& entry : fw::decodeLayoutRecord(*record.bytes)) {
            const fw::PropertyDef* property = object.classTable().property(entry.key);
            if (property->name == "InitialParent")
                continue;
            const fw::PropertyValue changed = otherValue(entry.value);
            property->set(object, changed);
            EXPECT_EQ(property->get(object), changed) << entry.key;
            property->set(object, entry.value);
            EXPECT_EQ(property->get(object), entry.value) << entry.key;
        }
    }
}

// A property read through its class table gives what the control holds now, not what its
// record said.
TEST_F(WindowControls, PropertiesReadWhatTheControlsHoldNow) {
    auto read = [](const fw::Object& object, std::string_view name) {
        return object.classTable().property(name)->get(object);
    };
    window->StaticTextFolderName()->setText("Letters");
    EXPECT_EQ(read(*window->StaticTextFolderName(), "Text"), fw::PropertyValue("Letters"s));
    window->ProgressBar1()->setMaximum(42);
    EXPECT_EQ(read(*window->ProgressBar1(), "Maximum"), fw::PropertyValue(int32_t(42)));
    window->PushButtonBatch()->setEnabled(true);
    EXPECT_EQ(read(*window->PushButtonBatch(), "Enabled"), fw::PropertyValue(true));
}

TEST_F(WindowControls, StartEmpty) {
    EXPECT_EQ(window->ListBox1()->ListCount(), 0);
    Ref<fw::ProgressBar> bar = window->ProgressBar1();
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_EQ(bar->Maximum(), 9999);
    EXPECT_EQ(bar->widget()->property("value").toInt(), 0);
    EXPECT_EQ(bar->widget()->property("maximum").toInt(), 9999);
    EXPECT_EQ(window->TabPanel1()->Value(), 0);
}

TEST_F(WindowControls, DisabledButtonsCannotBePressed) {
    click(window->PushButtonBatch());
    click(window->PushButtonBatchSR());
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_EQ(window->ListBox1()->ListCount(), 0);

    // The same press reaches the handler of an enabled button: it asks for a folder.
    dialogs->chooseFolder(std::nullopt);
    click(window->PushButtonSelFolder());
    EXPECT_TRUE(dialogs->scriptUsedUp());
}

TEST_F(WindowControls, EachPageShowsOnlyItsOwnControls) {
    const char* const appendPage[] = {"EditFieldTextAppend", "PushButtonBatch"};
    const char* const searchPage[] = {"TextFieldTextSearch", "TextFieldTextReplace",
                                      "PushButtonBatchSR"};
    auto* tabBar = static_cast<QTabWidget*>(window->TabPanel1()->widget())->tabBar();
    auto choosePage = [&](int index) {
        QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(index).center());
    };
    auto expectShowing = [&](int page) {
        SCOPED_TRACE("page " + std::to_string(page));
        for (const char* name : appendPage)
            EXPECT_EQ(showing(name), page == 1) << name;
        for (const char* name : searchPage)
            EXPECT_EQ(showing(name), page == 2) << name;
        for (const char* name : {"TabPanel1", "ListBox1", "GroupBox1", "EditFieldfileType"})
            EXPECT_TRUE(showing(name)) << name;
    };

    expectShowing(1);
    choosePage(1);
    EXPECT_EQ(window->TabPanel1()->Value(), 1);
    expectShowing(2);
    choosePage(0);
    expectShowing(1);
}

// A point inside each control that shows finds that control, not a container or a neighbour.
TEST_F(WindowControls, ChildrenLieAboveTheirContainers) {
    QApplication::processEvents();
    for (const ControlRow& row : controlTable()) {
        if (row.controlClass.name == "GroupBox" || row.controlClass.name == "TabPanel" ||
            !showing(row.name))
            continue;
        QWidget* hit = window->contentArea()->childAt(row.rect.center());
        QWidget* own = control(row.name)->widget();
        EXPECT_TRUE(hit && (hit == own || own->isAncestorOf(hit))) << row.name;
    }
}

TEST_F(WindowControls, LockedEdgesFollowTheWindow) {
    const std::map<std::string, QRect> grown = {
        {"GroupBox1", {20, 107, 653, 98}},            // left, top, right: wider
        {"EditFieldfileType", {98, 168, 39, 24}},     // left, top: stays
        {"StaticTextFolderName1", {36, 169, 59, 20}}, // no lock: stays
        {"StaticTextFolderName", {214, 135, 239, 20}},
        {"PushButtonSelFolder", {30, 135, 172, 20}},
        {"TabPanel1", {20, 217, 653, 463}}, // all four: wider and taller
        {"EditFieldTextAppend", {29, 255, 635, 381}},
        {"TextFieldTextSearch", {29, 255, 635, 77}}, // left, top, right: wider
        {"TextFieldTextReplace", {29, 345, 635, 291}},
        {"PushButtonBatch", {464, 648, 200, 20}}, // right, bottom: moves
        {"PushButtonBatchSR", {464, 648, 200, 20}},
        {"ListBox1", {685, 14, 295, 622}}, // top, right, bottom: moves right, taller
        {"ProgressBar1", {685, 651, 195, 18}},
        {"StaticTextItems", {892, 647, 88, 20}},
        {"StaticTextVersion", {323, 44, 232, 20}}, // left and right only: wider
    };

    resizeContent({1000, 700});
    ASSERT_EQ(window->contentArea()->size(), QSize(1000, 700));
    for (const auto& [name, rect] : grown)
        EXPECT_EQ(windowRect(name), rect) << name;

    resizeContent({800, 500});
    for (const ControlRow& row : controlTable())
        EXPECT_EQ(windowRect(row.name), row.rect) << row.name << " after shrinking back";
}

TEST_F(WindowControls, FileTypeFieldIsOneLineOfAtMostFiveCharacters) {
    Ref<fw::TextArea> fileType = window->EditFieldfileType();
    EXPECT_FALSE(fileType->MultiLine());
    auto* line = fileType->widget()->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->isVisible());
    line->setCursorPosition(3);
    QTest::keyClicks(line, "abcdefgh");
    EXPECT_EQ(fileType->Text(), "txtab");

    for (const char* name :
         {"EditFieldTextAppend", "TextFieldTextSearch", "TextFieldTextReplace"}) {
        auto field = fw::cast<fw::TextArea>(control(name));
        EXPECT_TRUE(field->MultiLine()) << name;
        EXPECT_TRUE(field->widget()->findChild<QPlainTextEdit*>()->isVisibleTo(field->widget()))
            << name;
    }
    Ref<fw::TextArea> append = window->EditFieldTextAppend();
    auto* lines = append->widget()->findChild<QPlainTextEdit*>();
    lines->moveCursor(QTextCursor::End);
    QTest::keyClicks(lines, " and more");
    EXPECT_EQ(append->Text(), "Append me... and more") << "no limit on the append text";
}

TEST_F(WindowControls, TextSettingsComeBeforeTheRecords) {
    for (const char* name : {"EditFieldfileType", "EditFieldTextAppend", "TextFieldTextSearch",
                             "TextFieldTextReplace"})
        EXPECT_EQ(fw::cast<fw::TextArea>(control(name))->lineSpacing(), 1.0) << name;

    // Labels, buttons and the two plain fields get 12 pixels; the others keep the desktop size.
    const std::map<std::string, bool> sized = {
        {"GroupBox1", false},
        {"EditFieldfileType", true},
        {"StaticTextFolderName1", true},
        {"StaticTextFolderName", true},
        {"PushButtonSelFolder", true},
        {"TabPanel1", false},
        {"EditFieldTextAppend", true},
        {"TextFieldTextSearch", false},
        {"TextFieldTextReplace", false},
        {"PushButtonBatch", true},
        {"PushButtonBatchSR", true},
        {"ListBox1", false},
        {"ProgressBar1", false},
        {"StaticTextItems", true},
        {"StaticTextVersion", true},
    };
    const QFont desktop = QApplication::font();
    for (const auto& [name, twelvePixels] : sized) {
        QFont font = control(name)->widget()->font();
        if (twelvePixels) {
            EXPECT_EQ(font.pixelSize(), 12) << name;
        } else {
            EXPECT_EQ(font.pixelSize(), desktop.pixelSize()) << name;
            EXPECT_EQ(font.pointSizeF(), desktop.pointSizeF()) << name;
        }
        EXPECT_EQ(font.family(), desktop.family()) << name << ": \"System\" is the desktop font";
        EXPECT_FALSE(font.italic()) << name;
        EXPECT_FALSE(font.underline()) << name;
    }
}

// A folder may be named "<i>": the label shows those three characters, not an empty text in
// italics.
TEST_F(WindowControls, ALabelShowsATextThatLooksLikeMarkupAsItIs) {
    Ref<fw::Label> label = window->StaticTextFolderName();
    label->setText("");
    QImage empty = label->widget()->grab().toImage();
    label->setText("<i>");
    EXPECT_NE(label->widget()->grab().toImage(), empty);
}

// The long help tag of "Select Folder" shows as a tooltip of several lines, narrower than the
// window, as a person reads it on hovering.
TEST_F(WindowControls, AHelpTagWrapsAtAReadableWidth) {
    QWidget* button = control("PushButtonSelFolder")->widget();
    // Qt wraps a plain tooltip only where it is wider than the screen, which the small screen
    // here is; on a desktop's screen only a rich-text tooltip wraps.
    EXPECT_TRUE(Qt::mightBeRichText(button->toolTip()));
    window->widget()->show();
    const QPoint at(10, 10);
    QHelpEvent hover(QEvent::ToolTip, at, button->mapToGlobal(at));
    QApplication::sendEvent(button, &hover);
    QWidget* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "qtooltip_label" && widget->isVisible())
            tip = widget;
    ASSERT_TRUE(tip);
    EXPECT_LT(tip->width(), 600);
    EXPECT_GT(tip->height(), 3 * tip->fontMetrics().height());
    QToolTip::hideText();
}

} // namespace

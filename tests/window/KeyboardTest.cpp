#include "BatchWindowTest.h"
#include "tests/support/TestPicture.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The window driven from the keyboard alone, with the keys a person presses.
class Keyboard : public BatchWindowTest {
protected:
    void SetUp() override {
        BatchWindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(activateWindow());
    }

    // The name of the control that has the keyboard focus ("" for none).
    std::string focused() const {
        QWidget* focus = QApplication::focusWidget();
        for (const fw::Ref<fw::Control>& control : window->controls()) {
            QWidget* own = fw::cast<fw::RectControl>(control)->widget();
            if (focus && (focus == own || own->isAncestorOf(focus)))
                return control->Name();
        }
        return "";
    }

    void focus(const std::string& name) {
        fw::cast<fw::RectControl>(window->controlByName(name))->widget()->setFocus();
        ASSERT_EQ(focused(), name);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // The controls that a round of Tab (or Shift+Tab) from the control visits, in order.
    Names roundFrom(const std::string& start, bool forward, size_t length) {
        focus(start);
        Names visited;
        for (size_t i = 0; i < length; ++i) {
            press(forward ? Qt::Key_Tab : Qt::Key_Backtab);
            visited.push_back(focused());
        }
        return visited;
    }

    QPlainTextEdit* appendEditor() const {
        return window->EditFieldTextAppend()->widget()->findChild<QPlainTextEdit*>();
    }

    void listAFolder() {
        folder.write("a.txt", "a");
        selectFolder(folder.path());
        ASSERT_TRUE(window->PushButtonBatch()->Enabled());
    }

    TempFolder folder;
};

TEST_F(Keyboard, TheWindowOpensWithTheFocusInTheFirstField) {
    EXPECT_EQ(focused(), "EditFieldTextAppend");
}

TEST_F(Keyboard, TabLeavesTheAppendFieldAndTypesNoTab) {
    focus("EditFieldTextAppend");
    appendEditor()->selectAll();
    QTest::keyClicks(appendEditor(), "hello");

    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "EditFieldfileType") << "Batch Append is disabled";
    EXPECT_EQ(window->EditFieldTextAppend()->Text(), "hello");
    press(Qt::Key_Backtab);
    EXPECT_EQ(focused(), "EditFieldTextAppend");
    EXPECT_EQ(window->EditFieldTextAppend()->Text(), "hello");
}

TEST_F(Keyboard, APastedTabStaysInTheAppendText) {
    focus("EditFieldTextAppend");
    appendEditor()->selectAll();
    QApplication::clipboard()->setText("a\tb");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->EditFieldTextAppend()->Text(), "a\tb");
    EXPECT_EQ(focused(), "EditFieldTextAppend");
}

TEST_F(Keyboard, WhereTabsAreAcceptedTabTypesATab) {
    window->EditFieldTextAppend()->setAcceptTabs(true);
    focus("EditFieldTextAppend");
    appendEditor()->selectAll();
    press(Qt::Key_Tab);
    EXPECT_EQ(window->EditFieldTextAppend()->Text(), "\t");
    EXPECT_EQ(focused(), "EditFieldTextAppend");
}

// The field's selection shows while the field has the focus, and hides when the focus leaves.
TEST_F(Keyboard, TheAppendFieldsSelectionHidesWhenTheFocusLeaves) {
    const QRgb highlight =
        appendEditor()->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    auto highlighted = [&] {
        const QImage image = appendEditor()->viewport()->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == highlight;
        return count;
    };
    focus("EditFieldTextAppend");
    appendEditor()->selectAll();
    EXPECT_GT(highlighted(), 100);

    press(Qt::Key_Tab);
    EXPECT_EQ(highlighted(), 0);
    EXPECT_TRUE(appendEditor()->textCursor().hasSelection()) << "hidden, not lost";
}

// A round of Tab from any control visits every control that takes the focus once, in the tab
// order that the records give, and Shift+Tab the same backwards; disabled controls and those on
// the page not shown are passed over.
TEST_F(Keyboard, TabAndShiftTabVisitEveryEnabledControlOncePerRound) {
    auto expectRounds = [&](const Names& order) {
        for (size_t start = 0; start < order.size(); ++start) {
            SCOPED_TRACE("from " + order[start]);
            Names forward, backward;
            for (size_t step = 1; step <= order.size(); ++step) {
                forward.push_back(order[(start + step) % order.size()]);
                backward.push_back(order[(start + order.size() - step) % order.size()]);
            }
            EXPECT_EQ(roundFrom(order[start], true, order.size()), forward);
            EXPECT_EQ(roundFrom(order[start], false, order.size()), backward);
        }
    };
    {
        SCOPED_TRACE("at start");
        expectRounds({"ListBox1", "TabPanel1", "EditFieldTextAppend", "EditFieldfileType",
                      "PushButtonSelFolder"});
    }
    listAFolder();
    {
        SCOPED_TRACE("after a listing");
        expectRounds({"ListBox1", "TabPanel1", "EditFieldTextAppend", "PushButtonBatch",
                      "EditFieldfileType", "PushButtonSelFolder"});
    }
    window->TabPanel1()->setValue(1);
    {
        SCOPED_TRACE("on the Search and Replace page");
        expectRounds({"ListBox1", "TabPanel1", "EditFieldfileType", "PushButtonSelFolder"});
    }
}

TEST_F(Keyboard, SpaceAndReturnPressTheFocusedButton) {
    listAFolder();
    for (auto [key, name] : {std::pair(Qt::Key_Space, "Space"), std::pair(Qt::Key_Return, "Return"),
                             std::pair(Qt::Key_Enter, "Enter")}) {
        SCOPED_TRACE(name);
        focus("PushButtonBatch");
        dialogs->answer(fw::MsgBoxCode::No);
        press(key);
        EXPECT_TRUE(dialogs->scriptUsedUp()) << "no question";
    }
    EXPECT_EQ(messageTexts(), Names(3, "1 files will be edited. Are you sure?"));
    EXPECT_EQ(folder.read("a.txt"), "a");
}

// Alt and a menu's first letter, or F10, open the menu from a field without typing into it; an
// Alt combination that opens nothing types nothing either.
TEST_F(Keyboard, MenusOpenFromTheKeyboardAndAltNeverTypes) {
    struct Case {
        const char* keys;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* menu; // nullptr: none opens
    };
    const Case cases[] = {
        {"Alt+F", Qt::Key_F, Qt::AltModifier, "FileMenu"},
        {"Alt+E", Qt::Key_E, Qt::AltModifier, "EditMenu"},
        {"F10", Qt::Key_F10, Qt::NoModifier, "FileMenu"},
        {"Alt+X", Qt::Key_X, Qt::AltModifier, nullptr},
        {"Alt+Shift+Q", Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier, nullptr},
        {"Alt+1", Qt::Key_1, Qt::AltModifier, nullptr},
    };
    for (const char* field : {"EditFieldTextAppend", "EditFieldfileType"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(field) + " " + c.keys);
            focus(field);
            const std::string before = fw::cast<fw::TextArea>(window->controlByName(field))->Text();
            press(c.key, c.modifiers);
            QWidget* popup = QApplication::activePopupWidget();
            if (c.menu)
                EXPECT_EQ(popup, window->menuBarView()->action(c.menu)->menu());
            else
                EXPECT_EQ(popup, nullptr);
            if (popup)
                QTest::keyClick(popup, Qt::Key_Escape);
            EXPECT_EQ(fw::cast<fw::TextArea>(window->controlByName(field))->Text(), before);
        }
    }
}

// The whole task from the keyboard: list a folder, type the text, and append it.
TEST_F(Keyboard, TheWholeTaskNeedsNoMouse) {
    folder.write("a.txt", "a");
    folder.write("b.log", "b");
    ASSERT_EQ(focused(), "EditFieldTextAppend");
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "PushButtonSelFolder");
    dialogs->chooseFolder(folder.path());
    press(Qt::Key_Space);
    ASSERT_EQ(shown().rows, Names{"a.txt"});

    while (focused() != "EditFieldTextAppend")
        press(Qt::Key_Tab);
    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "+more");
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "PushButtonBatch");
    dialogs->answer(fw::MsgBoxCode::Yes);
    press(Qt::Key_Return);

    EXPECT_EQ(folder.read("a.txt"), "a+more");
    EXPECT_EQ(folder.read("b.log"), "b");
    EXPECT_EQ(messageTexts(),
              (Names{"1 files will be edited. Are you sure?", "Process completed!"}));

    // The focus has moved on from the disabled button to the next control, where the keys go on:
    // a new file type, and the folder listed again.
    ASSERT_EQ(focused(), "EditFieldfileType");
    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "log");
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "PushButtonSelFolder");
    dialogs->chooseFolder(folder.path());
    press(Qt::Key_Space);
    EXPECT_EQ(shown().rows, Names{"b.log"});
}

// A control that loses the focus as it is disabled or hidden passes it on to the next control
// in the tab order that takes it, round to the first from the last.
TEST_F(Keyboard, TheFocusMovesOnFromAControlThatCanNoLongerHaveIt) {
    listAFolder();
    struct Case {
        const char* focused;
        std::function<void()> change;
        const char* next;
    };
    const Case cases[] = {
        {"PushButtonBatch", [&] { window->PushButtonBatch()->setEnabled(false); },
         "EditFieldfileType"},
        {"EditFieldTextAppend", [&] { window->TabPanel1()->setValue(1); }, "EditFieldfileType"},
        {"PushButtonSelFolder", [&] { window->PushButtonSelFolder()->setEnabled(false); },
         "ListBox1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focused);
        window->TabPanel1()->setValue(0);
        for (const char* button : {"PushButtonBatch", "PushButtonSelFolder"})
            fw::cast<fw::RectControl>(window->controlByName(button))->setEnabled(true);
        focus(c.focused);
        c.change();
        EXPECT_EQ(focused(), c.next);
    }
}

// The list shows that it has the focus when it has no row to show it on: its inside is outlined
// in the highlight colour, and nothing of that colour shows once the focus has left.
TEST_F(Keyboard, TheEmptyListShowsThatItHasTheFocus) {
    QWidget* list = window->ListBox1()->widget();
    const QRgb highlight = list->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    auto picture = [&](const char* name) {
        QImage image = list->grab().toImage().convertToFormat(QImage::Format_RGB32);
        saveTestPicture(image, name);
        return image;
    };
    // Where the outline stands on each side: the highlighted pixels within a few of the edge, on
    // the line through the middle of that side.
    constexpr int edge = 6;
    auto outlined = [&](const QImage& image) {
        std::vector<int> sides;
        const int midX = image.width() / 2, midY = image.height() / 2;
        auto count = [&](auto pixelAt) {
            int marked = 0;
            for (int d = 0; d < edge; ++d)
                marked += pixelAt(d) == highlight;
            return marked;
        };
        sides.push_back(count([&](int d) { return image.pixel(d, midY); }));
        sides.push_back(count([&](int d) { return image.pixel(image.width() - 1 - d, midY); }));
        sides.push_back(count([&](int d) { return image.pixel(midX, d); }));
        sides.push_back(count([&](int d) { return image.pixel(midX, image.height() - 1 - d); }));
        return sides;
    };
    auto highlightedInside = [&](const QImage& image) {
        int marked = 0;
        for (int y = edge; y < image.height() - edge; ++y)
            for (int x = edge; x < image.width() - edge; ++x)
                marked += image.pixel(x, y) == highlight;
        return marked;
    };

    ASSERT_EQ(window->ListBox1()->ListCount(), 0);
    focus("ListBox1");
    const QImage focusedList = picture("empty-list-with-focus.png");
    EXPECT_EQ(outlined(focusedList), (std::vector<int>{2, 2, 2, 2})) << "two pixels on each side";
    EXPECT_EQ(highlightedInside(focusedList), 0);

    press(Qt::Key_Tab);
    const QImage unfocusedList = picture("empty-list-without-focus.png");
    EXPECT_EQ(outlined(unfocusedList), (std::vector<int>{0, 0, 0, 0}));
}

} // namespace

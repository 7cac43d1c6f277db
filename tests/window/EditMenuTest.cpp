#include "MenusAsShown.h"

#include "tests/support/MainWindowFixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace {

using Way = MenusAsShown::Way;
using Texts = std::set<std::string>;

const Texts allEditItems = {"Undo", "Cut", "Copy", "Paste", "Clear", "Select All"};

// The program's Edit menu on the program's two fields, used as a person uses it: the field
// clicked into, the menu opened with the keys or the mouse, an item chosen by what it shows.
class ProgramEditMenu : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(activateWindow());
        QGuiApplication::clipboard()->clear();
        menus.emplace(window->widget());
    }

    void TearDown() override {
        MenusAsShown::closeMenus();
        QGuiApplication::clipboard()->clear();
        MainWindowTest::TearDown();
    }

    fw::Ref<fw::TextArea> field(const std::string& name) {
        return fw::cast<fw::TextArea>(window->controlByName(name));
    }

    // Puts the text in the field and the focus there, as a click into it does.
    void clickInto(const std::string& name, const std::string& text) {
        field(name)->setText(text);
        editor = field(name)->focusTarget();
        editor->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), editor);
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(editor, key, modifiers);
    }

    std::string selection() const {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            return line->selectedText().toStdString();
        return static_cast<QPlainTextEdit*>(editor)->textCursor().selectedText().toStdString();
    }

    static std::string clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

    std::optional<MenusAsShown> menus;
    QWidget* editor = nullptr;
};

struct FieldCase {
    const char* field;
    std::string text;
    std::string pastedTwice; // the field empty, the text pasted twice
};

const FieldCase fields[] = {
    {"EditFieldfileType", "log", "loglo"}, // at most five characters
    {"EditFieldTextAppend", "hello", "hellohello"},
};

// Every item of the program's Edit menu, one after another, on each of its fields.
TEST_F(ProgramEditMenu, EachItemActsOnTheFieldWithTheFocus) {
    for (const FieldCase& c : fields) {
        SCOPED_TRACE(c.field);
        clickInto(c.field, c.text);

        EXPECT_TRUE(menus->chooseFromEdit("Select All"));
        EXPECT_EQ(selection(), c.text);
        EXPECT_TRUE(menus->chooseFromEdit("Copy"));
        EXPECT_EQ(clipboard(), c.text);
        EXPECT_EQ(field(c.field)->Text(), c.text);

        QGuiApplication::clipboard()->clear();
        EXPECT_TRUE(menus->chooseFromEdit("Cut"));
        EXPECT_EQ(field(c.field)->Text(), "");
        EXPECT_EQ(clipboard(), c.text);

        EXPECT_TRUE(menus->chooseFromEdit("Undo"));
        EXPECT_EQ(field(c.field)->Text(), c.text);

        EXPECT_TRUE(menus->chooseFromEdit("Select All"));
        EXPECT_TRUE(menus->chooseFromEdit("Clear"));
        EXPECT_EQ(field(c.field)->Text(), "");
        EXPECT_EQ(clipboard(), c.text) << "Clear leaves the clipboard";

        EXPECT_TRUE(menus->chooseFromEdit("Paste"));
        EXPECT_TRUE(menus->chooseFromEdit("Paste"));
        EXPECT_EQ(field(c.field)->Text(), c.pastedTwice);
        EXPECT_EQ(QApplication::focusWidget(), editor);
    }
}

// Whichever way the Edit menu is opened, its items follow the field that has the focus, and the
// item chosen acts on that field.
TEST_F(ProgramEditMenu, ItemsFollowTheFieldHoweverTheMenuIsOpened) {
    const std::pair<Way, const char*> ways[] = {
        {Way::AltE, "Alt+E"},
        {Way::F10ThenRight, "F10, Right"},
        {Way::AltFThenRight, "Alt+F, Right"},
        {Way::ClickOnEdit, "a click on Edit"},
        {Way::ClickOnFileThenOnEdit, "a click on File, then on Edit"},
    };
    for (const FieldCase& c : fields) {
        for (const auto& [way, description] : ways) {
            SCOPED_TRACE(std::string(c.field) + ", " + description);
            clickInto(c.field, "ab");
            press(Qt::Key_End);
            press(Qt::Key_C);
            press(Qt::Key_A, Qt::ControlModifier);
            QGuiApplication::clipboard()->setText("x");

            QMenu* menu = menus->openEdit(way);
            ASSERT_TRUE(menu);
            EXPECT_EQ(MenusAsShown::enabledItems(*menu), allEditItems);
            MenusAsShown::choose(*menu, "Copy");
            MenusAsShown::closeMenus();
            EXPECT_EQ(clipboard(), "abc");
            EXPECT_EQ(QApplication::focusWidget(), editor);

            // Nothing selected and nothing to paste.
            press(Qt::Key_End);
            QGuiApplication::clipboard()->clear();
            menu = menus->openEdit(way);
            ASSERT_TRUE(menu);
            EXPECT_EQ(MenusAsShown::enabledItems(*menu), (Texts{"Undo", "Select All"}));
            MenusAsShown::closeMenus();
        }
    }
}

} // namespace

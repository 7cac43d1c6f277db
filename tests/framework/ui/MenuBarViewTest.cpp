/*
 * Tests MenuBarView, which builds Qt menus and QActions from a MenuBar's items. A chosen item goes
 * first to the window's menu handlers and, when none takes it, Edit items act on the focused text
 * field. When a menu is about to be shown, item states are brought up to date: Edit items by what
 * the focused field can do, others by handlers, AutoEnable and their class. A handler's exception
 * is shown as a message instead of reaching Qt. The fixture gives a shown, active window holding a
 * line edit, a text edit, a plain text edit and a button, with FakeWindow as the window's handler
 * table.
 */
#include "framework/ui/MenuBarView.h"
#include "framework/ui/ApplicationMenuItem.h"
#include "framework/ui/DialogHost.h"
#include "framework/ui/MenuBar.h"
#include "framework/ui/QuitMenuItem.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace fw {
namespace {

// The window's side of the menus: a table of handlers by item name.
class FakeWindow : public MenuCommandTarget {
public:
    // std::less<> lets find take a std::string_view without building a std::string first.
    std::map<std::string, std::function<bool()>, std::less<>> handlers;
    // Names of the items whose handler ran, in order; items without a handler are not recorded.
    std::vector<std::string> calls;

    bool hasMenuHandler(std::string_view itemName) const override {
        return handlers.find(itemName) != handlers.end();
    }
    // Returns the handler's own result, and the tests rely on false letting the command go on to
    // the focused field.
    bool handleMenuCommand(MenuItem& item) override {
        auto handler = handlers.find(item.Name());
        if (handler == handlers.end())
            return false;
        calls.push_back(item.Name());
        return handler->second();
    }
};

// Records every message; any other dialog fails the test.
class RecordingDialogHost : public DialogHost {
public:
    // Keeps a reference to the caller's vector, which must outlive this host while it is
    // installed.
    explicit RecordingDialogHost(std::vector<std::string>& messages) : messages_(messages) {}
    Ref<FolderItem> selectFolder() override {
        ADD_FAILURE() << "unexpected folder dialog";
        return nullptr;
    }
    void showMessage(std::string_view message) override { messages_.emplace_back(message); }
    // Any question fails the test and is answered No.
    int32_t ask(std::string_view message, int32_t, std::string_view) override {
        ADD_FAILURE() << "unexpected question: " << message;
        return MsgBoxCode::No;
    }

private:
    std::vector<std::string>& messages_;
};

// Runs Constructor before setting any field and turns AutoEnable on for every item. The shortcut
// is set only when one is passed, so an item given "" and one given nothing are told apart by the
// shortcut test.
template <class T = MenuItem>
Ref<MenuItem> item(const char* name, const char* text,
                   std::optional<const char*> shortcut = std::nullopt) {
    Ref<MenuItem> made = makeRef<T>();
    made->Constructor();
    made->setName(name);
    made->setAutoEnable(true);
    made->setText(text);
    if (shortcut)
        made->setKeyboardShortcut(*shortcut);
    return made;
}

// A menu is an item given an empty shortcut, with its items appended in the order listed; a
// submenu is just a menu among them.
Ref<MenuItem> menu(const char* name, const char* text, std::vector<Ref<MenuItem>> items) {
    Ref<MenuItem> made = item(name, text, "");
    for (auto& each : items)
        made->Append(each);
    return made;
}

// Items with the text "-" become separators, the "&" in "Tools & More" must come out doubled in
// the Qt title, and Locked is the only item disabled in code with AutoEnable off.
Ref<MenuBar> makeBar() {
    auto bar = makeRef<MenuBar>();
    bar->Append(menu("FileMenu", "File",
                     {item<ApplicationMenuItem>("Aboutmenu", "About..."),
                      item<QuitMenuItem>("ArchivioQuit", "Quit", "")}));
    bar->Append(menu("EditMenu", "Edit",
                     {item("EditUndo", "Undo", "Cmd+Z"), item("EditSeparator1", "-"),
                      item("EditCut", "Cut", "Cmd+X"), item("EditCopy", "Copy", "Cmd+C"),
                      item("EditPaste", "Paste", "Cmd+V"), item("EditClear", "Clear", ""),
                      item("EditSeparator2", "-"), item("EditSelectAll", "Select All", "Cmd+A")}));
    auto locked = item("Locked", "Locked");
    locked->setAutoEnable(false);
    locked->setEnabled(false);
    bar->Append(menu("ToolsMenu", "Tools & More",
                     {item("Redo", "Redo", "Cmd+Shift+Z"), item("Free", "Free"), locked,
                      menu("RecentMenu", "Recent", {item("RecentFirst", "First")})}));
    return bar;
}

// The six Edit commands, leaving out the two separators.
const std::vector<std::string> editItems = {"EditUndo",  "EditCut",   "EditCopy",
                                            "EditPaste", "EditClear", "EditSelectAll"};

std::vector<std::string> describe(const QMenu& menu) {
    std::vector<std::string> entries;
    for (const QAction* action : menu.actions())
        entries.push_back(action->isSeparator() ? "<separator>" : action->text().toStdString());
    return entries;
}

class MenuBarViewTest : public testing::Test {
protected:
    // The clipboard is cleared so that text left by an earlier test cannot enable Paste. The
    // layout, made on the window, gives it the four fields, and the window deletes them with
    // itself; it is shown and made active so that focus can move between the fields.
    void SetUp() override {
        QGuiApplication::clipboard()->clear();
        auto* column = new QVBoxLayout(&window);
        column->addWidget(line);
        column->addWidget(text);
        column->addWidget(plain);
        column->addWidget(button);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // processEvents lets the focus change happen before it is checked; the ASSERT ends only this
    // helper, not the test that called it.
    void focus(QWidget* widget) {
        widget->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), widget);
    }

    // Dereferences without a check, so it is only used with names of items that have submenus.
    QMenu& menuOf(const char* name) { return *view.action(name)->menu(); }

    // As a person does it: the menu is shown, then the item chosen.
    void choose(const char* name) {
        // The item's menu is told it is about to show before the item is triggered, so states are
        // brought up to date first; only ArchivioQuit lives outside the Edit menu among the items
        // chosen this way.
        emit menuOf(name == std::string("ArchivioQuit") ? "FileMenu" : "EditMenu").aboutToShow();
        view.action(name)->trigger();
    }

    std::set<std::string> enabledEditItems() {
        std::set<std::string> enabled;
        for (const auto& name : editItems)
            if (view.action(name)->isEnabled())
                enabled.insert(name);
        return enabled;
    }

    // Members are built in the order written, so target and bar exist before view is given them.
    FakeWindow target;
    Ref<MenuBar> bar = makeBar();
    MenuBarView view{bar, target};
    QWidget window;
    // Created without a parent; SetUp's layout hands them to window, which then deletes them.
    QLineEdit* line = new QLineEdit;
    QTextEdit* text = new QTextEdit;
    QPlainTextEdit* plain = new QPlainTextEdit;
    QPushButton* button = new QPushButton("Button");
};

// Each title gets "&" before its first letter, and a literal "&" is doubled so it is not read as a
// mnemonic; a name with no item gives a null action.
TEST_F(MenuBarViewTest, BuildsMenusSeparatorsAndSubmenusInOrder) {
    std::vector<std::string> titles;
    for (const QAction* action : view.widget()->actions())
        titles.push_back(action->text().toStdString());
    // Each title's first letter is its mnemonic ("&").
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Edit", "&Tools && More"}));
    EXPECT_EQ(describe(menuOf("FileMenu")), (std::vector<std::string>{"About...", "Quit"}));
    EXPECT_EQ(describe(menuOf("EditMenu")),
              (std::vector<std::string>{"Undo", "<separator>", "Cut", "Copy", "Paste", "Clear",
                                        "<separator>", "Select All"}));
    EXPECT_TRUE(view.action("EditSeparator2")->isSeparator());
    ASSERT_TRUE(view.action("RecentMenu")->menu());
    EXPECT_EQ(describe(*view.action("RecentMenu")->menu()), std::vector<std::string>{"First"});
    EXPECT_EQ(view.action("Nowhere"), nullptr);
}

// NoRole keeps every action in the menu it was built in, so Qt does not move About or Quit items
// elsewhere on platforms that do so by their text.
TEST_F(MenuBarViewTest, EveryActionKeepsItsPlace) {
    for (const char* name : {"FileMenu", "Aboutmenu", "ArchivioQuit", "EditMenu", "EditCut",
                             "EditSeparator1", "RecentMenu", "RecentFirst"})
        EXPECT_EQ(view.action(name)->menuRole(), QAction::NoRole) << name;
}

// "Cmd" becomes Ctrl, an empty or never-set shortcut gives none, and Quit, though given an empty
// shortcut, expects Ctrl+Q.
TEST_F(MenuBarViewTest, ShortcutsFollowTheItems) {
    const std::vector<std::pair<const char*, QList<QKeySequence>>> cases = {
        {"EditCut", {QKeySequence(Qt::CTRL | Qt::Key_X)}},
        {"EditUndo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {"EditSelectAll", {QKeySequence(Qt::CTRL | Qt::Key_A)}},
        {"Redo", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
        {"EditClear", {}},                                      // empty text
        {"Aboutmenu", {}},                                      // never set
        {"EditSeparator1", {}},                                 // never set
        {"FileMenu", {}},                                       // empty text
        {"ArchivioQuit", {QKeySequence(Qt::CTRL | Qt::Key_Q)}}, // the platform's Quit
    };
    for (const auto& [name, shortcuts] : cases)
        EXPECT_EQ(view.action(name)->shortcuts(), shortcuts) << name;
}

// Aboutmenu is triggered directly, without its menu being shown. Select All is chosen twice: when
// its handler returns true the field's text stays unselected, and when it returns false the field
// selects all; both runs of the handler are recorded.
TEST_F(MenuBarViewTest, TheWindowsHandlerIsAskedFirst) {
    focus(line);
    line->setText("hello");
    bool selectAllHandled = true;
    target.handlers["Aboutmenu"] = [] { return true; };
    target.handlers["EditSelectAll"] = [&] { return selectAllHandled; };

    view.action("Aboutmenu")->trigger();
    EXPECT_EQ(target.calls, std::vector<std::string>{"Aboutmenu"});

    choose("EditSelectAll");
    EXPECT_EQ(line->selectedText(), "") << "a handled command goes no further";
    selectAllHandled = false;
    choose("EditSelectAll");
    EXPECT_EQ(line->selectedText(), "hello") << "an unhandled one reaches the field";
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"Aboutmenu", "EditSelectAll", "EditSelectAll"}));
}

// installDialogHost hands back the host it replaces, which is installed again at the end. The
// first run throws and must show exactly one message naming the exception's class and text; the
// second run must reach the handler again and show nothing new.
TEST_F(MenuBarViewTest, AnExceptionFromAHandlerNeverReachesQt) {
    std::vector<std::string> messages;
    auto previous = installDialogHost(std::make_unique<RecordingDialogHost>(messages));
    int calls = 0;
    target.handlers["Aboutmenu"] = [&]() -> bool {
        if (++calls == 1)
            throw IOException(5, "disk trouble");
        return true;
    };

    EXPECT_NO_THROW(view.action("Aboutmenu")->trigger());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("IOException"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("disk trouble"), std::string::npos) << messages[0];

    view.action("Aboutmenu")->trigger();
    EXPECT_EQ(calls, 2) << "the menus go on working";
    EXPECT_EQ(messages.size(), 1u);
    installDialogHost(std::move(previous));
}

TEST_F(MenuBarViewTest, ChoosingQuitEndsTheEventLoop) {
    // The queued call runs once exec has started the event loop, so choosing Quit must end that
    // loop with 0; the ten-second timer ends it with 1, so a Quit that does nothing fails instead
    // of hanging.
    QTimer::singleShot(0, [&] { choose("ArchivioQuit"); });
    QTimer failSafe;
    failSafe.callOnTimeout([] { QCoreApplication::exit(1); });
    failSafe.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

// Each case prepares the focused field and the clipboard; then the Edit menu is about to be
// shown, and exactly the Edit items that can act are enabled.
TEST_F(MenuBarViewTest, EditItemsAreEnabledOnlyWhenTheyCanAct) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::set<std::string> enabled;
    };
    auto clipboard = [](const char* content) { QGuiApplication::clipboard()->setText(content); };
    // The cases expect Undo only after typing, not after setText; a read-only field allows only
    // Copy and Select All; a password field allows Clear but not Cut or Copy; and with a button
    // focused nothing is enabled, even though the line edit still holds a selection.
    const std::vector<Case> cases = {
        {"empty field", [&] { focus(line); }, {}},
        {"text, nothing selected, clipboard",
         [&] {
             focus(line);
             line->setText("abc");
             clipboard("x");
         },
         {"EditPaste", "EditSelectAll"}},
        {"text selected",
         [&] {
             focus(line);
             line->setText("abc");
             line->selectAll();
         },
         {"EditCut", "EditCopy", "EditClear", "EditSelectAll"}},
        {"typed text",
         [&] {
             focus(line);
             line->insert("abc");
         },
         {"EditUndo", "EditSelectAll"}},
        {"read-only, selected, clipboard",
         [&] {
             focus(line);
             line->setText("abc");
             line->setReadOnly(true);
             line->selectAll();
             clipboard("x");
         },
         {"EditCopy", "EditSelectAll"}},
        {"password, selected",
         [&] {
             focus(line);
             line->setEchoMode(QLineEdit::Password);
             line->setText("abc");
             line->selectAll();
         },
         {"EditClear", "EditSelectAll"}},
        {"text edit, typed and selected, clipboard",
         [&] {
             focus(text);
             text->insertPlainText("abc");
             text->selectAll();
             clipboard("x");
         },
         {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"}},
        {"read-only plain text edit, selected",
         [&] {
             focus(plain);
             plain->setPlainText("abc");
             plain->setReadOnly(true);
             plain->selectAll();
             clipboard("x");
         },
         {"EditCopy", "EditSelectAll"}},
        {"a button has the focus",
         [&] {
             line->setText("abc");
             line->selectAll();
             focus(button);
             clipboard("x");
         },
         {}},
    };
    // The fields and the clipboard are shared by all cases, so each case starts by making the line
    // edit writable and plain again and clearing every field and the clipboard.
    for (const Case& c : cases) {
        line->setReadOnly(false);
        line->setEchoMode(QLineEdit::Normal);
        line->clear();
        text->clear();
        plain->clear();
        QGuiApplication::clipboard()->clear();
        c.prepare();
        emit menuOf("EditMenu").aboutToShow();
        EXPECT_EQ(enabledEditItems(), c.enabled) << c.what;
        // Each item's own Enabled must match its action's state, so the view writes the states it
        // works out back into the MenuBar's items.
        for (const auto& name : editItems)
            EXPECT_EQ(bar->lookupItem(name)->Enabled(), view.action(name)->isEnabled()) << name;
    }
}

// Only the Tools menu is about to be shown, yet items in the File and Edit menus and the Edit menu
// itself are checked, so showing any menu brings the whole bar up to date. About is enabled by its
// handler though disabled in code with AutoEnable off, while Locked, with neither, stays disabled.
TEST_F(MenuBarViewTest, OtherItemsFollowHandlersAutoEnableAndTheirClass) {
    auto about = bar->lookupItem("Aboutmenu");
    about->setAutoEnable(false);
    about->setEnabled(false);
    target.handlers["Aboutmenu"] = [] { return true; };
    emit menuOf("ToolsMenu").aboutToShow();
    EXPECT_TRUE(view.action("Aboutmenu")->isEnabled()) << "an item with a handler";
    EXPECT_TRUE(view.action("ArchivioQuit")->isEnabled()) << "Quit";
    EXPECT_TRUE(view.action("Free")->isEnabled()) << "AutoEnable";
    EXPECT_FALSE(view.action("Locked")->isEnabled()) << "disabled by code, no AutoEnable";
    EXPECT_TRUE(view.action("EditMenu")->isEnabled()) << "a menu";
}

// The states are set before the view is built, so the view must take them from the items when it
// makes their actions; a checked item gets a checkable action and its HelpTag becomes the tooltip.
TEST(MenuBarViewStatesTest, ItemStatesReachTheirActions) {
    FakeWindow target;
    Ref<MenuBar> bar = makeBar();
    Ref<MenuItem> free = bar->lookupItem("Free");
    free->setChecked(true);
    free->setBold(true);
    free->setHelpTag("Frees it");
    bar->lookupItem("Redo")->setVisible(false);
    MenuBarView view(bar, target);

    QAction* changed = view.action("Free");
    EXPECT_TRUE(changed->isCheckable());
    EXPECT_TRUE(changed->isChecked());
    EXPECT_TRUE(changed->font().bold());
    EXPECT_EQ(changed->toolTip(), "Frees it");
    EXPECT_FALSE(view.action("Redo")->isVisible());

    QAction* plain = view.action("EditCut");
    EXPECT_FALSE(plain->isCheckable());
    EXPECT_FALSE(plain->font().bold());
    EXPECT_TRUE(plain->isVisible());
}

// The Edit commands on each kind of text field, one after another as a person would use them.
template <class Field> class EditCommandTest : public MenuBarViewTest {
protected:
    // Each specialisation below gives the fixture's widget of this test's field type.
    Field* field();
};
template <> QLineEdit* EditCommandTest<QLineEdit>::field() {
    return line;
}
template <> QTextEdit* EditCommandTest<QTextEdit>::field() {
    return text;
}
template <> QPlainTextEdit* EditCommandTest<QPlainTextEdit>::field() {
    return plain;
}

// QLineEdit holds a single line read by text(); the two text edits are read as plain text.
QString contentOf(const QLineEdit& field) {
    return field.text();
}
QString contentOf(const QTextEdit& field) {
    return field.toPlainText();
}
QString contentOf(const QPlainTextEdit& field) {
    return field.toPlainText();
}
// For a QLineEdit this non-template overload is chosen over the template below; the two text edits
// give their selection through their text cursor.
QString selectionOf(const QLineEdit& field) {
    return field.selectedText();
}
template <class Field> QString selectionOf(const Field& field) {
    return field.textCursor().selectedText();
}
// Text is inserted as typing would insert it, so it can be undone, unlike text set outright.
void type(QLineEdit& field, const QString& typed) {
    field.insert(typed);
}
template <class Field> void type(Field& field, const QString& typed) {
    field.insertPlainText(typed);
}

using TextFields = testing::Types<QLineEdit, QTextEdit, QPlainTextEdit>;
// Runs each typed test once for each of the three text field types.
TYPED_TEST_SUITE(EditCommandTest, TextFields);

// The steps depend on one another: the clipboard is cleared before Cut so that "hello" after it
// can only come from Cut; Undo restores the cut text; Clear removes the selected text without
// touching the clipboard; and the two Pastes into the empty field give the text twice.
TYPED_TEST(EditCommandTest, ActOnTheFocusedField) {
    auto& field = *this->field();
    this->focus(&field);
    type(field, "hello");

    this->choose("EditSelectAll");
    EXPECT_EQ(selectionOf(field), "hello");
    this->choose("EditCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "hello");
    EXPECT_EQ(contentOf(field), "hello");

    QGuiApplication::clipboard()->clear();
    this->choose("EditCut");
    EXPECT_EQ(contentOf(field), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "hello");

    this->choose("EditUndo");
    EXPECT_EQ(contentOf(field), "hello");

    this->choose("EditSelectAll");
    this->choose("EditClear");
    EXPECT_EQ(contentOf(field), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "hello") << "Clear leaves the clipboard";

    this->choose("EditPaste");
    this->choose("EditPaste");
    EXPECT_EQ(contentOf(field), "hellohello");
}

} // namespace
} // namespace fw

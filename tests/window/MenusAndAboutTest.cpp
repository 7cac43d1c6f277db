/*
 * Tests the window's menu accessors and its About item. Each accessor in one table is invoked by
 * name and must return the menu item of that name and class, the same one the bar's look-up finds,
 * even for items inside a menu. On a window built without the fixture, every accessor raises
 * NilObjectException instead. About must show one plain box with a fixed two-line text, and
 * choosing it leaves the listing and selection untouched.
 */
#include "WindowTestSupport.h"

#include "tests/support/MainWindowFixture.h"
#include "tests/support/TempFolder.h"

#include <QAction>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using fw::MenuItem;
using fw::Ref;
using quorvelle::Window1;

// One '\r' after the first 14 characters splits this into two lines, and the text holds no '\n';
// the About test checks all three.
const std::string aboutMessage = "Quorvelle v1.0\rnov2013 - www.quorvelle.example";

// The class table is compared by address, so an item of the right name but another class fails.
struct MenuAccessor {
    const char* name;
    const fw::ClassTable& itemClass;
};

// Built once on first call and shared by both accessor tests; Quit and About carry their own item
// classes, and every other item is a plain MenuItem.
const std::vector<MenuAccessor>& menuAccessors() {
    static const std::vector<MenuAccessor> accessors = {
        {"EditMenu", MenuItem::lookup()},
        {"EditSelectAll", MenuItem::lookup()},
        {"EditSeparator2", MenuItem::lookup()},
        {"EditClear", MenuItem::lookup()},
        {"EditPaste", MenuItem::lookup()},
        {"EditCopy", MenuItem::lookup()},
        {"EditCut", MenuItem::lookup()},
        {"EditSeparator1", MenuItem::lookup()},
        {"EditUndo", MenuItem::lookup()},
        {"FileMenu", MenuItem::lookup()},
        {"ArchivioQuit", fw::QuitMenuItem::lookup()},
        {"Aboutmenu", fw::ApplicationMenuItem::lookup()},
    };
    return accessors;
}

class WindowMenus : public MainWindowTest {
protected:
    void chooseAbout() { window->menuBarView()->action("Aboutmenu")->trigger(); }
};

TEST_F(WindowMenus, AccessorsReturnTheItemsOfTheirNames) {
    Ref<fw::MenuBar> bar = window->MenuBar();
    // The accessors must reach the bar's own items, so the bar has to be the implicit MenuBar1
    // instance.
    ASSERT_EQ(bar, Ref<fw::MenuBar>(quorvelle::MenuBar1::implicitInstance));
    for (const MenuAccessor& accessor : menuAccessors()) {
        SCOPED_TRACE(accessor.name);
        fw::Variant result = window_test::invokeByName(*window, accessor.name);
        auto item = fw::cast<MenuItem>(std::get<std::shared_ptr<fw::Object>>(result));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->Name(), accessor.name);
        EXPECT_EQ(&item->classTable(), &accessor.itemClass);
        EXPECT_EQ(item, bar->lookupItem(accessor.name));
    }
    // Cut lies inside the Edit menu, not on the bar: the look-up reaches below the menus.
    EXPECT_FALSE(bar->Child("EditCut"));
    EXPECT_EQ(window->EditCut(), window->EditMenu()->Child("EditCut"));
    EXPECT_EQ(window->EditCut()->Text(), "Cut");
    EXPECT_EQ(window->Aboutmenu(), window->FileMenu()->Child("Aboutmenu"));
}

TEST(WindowMenusWithoutBar, EveryAccessorRaisesNilObjectException) {
    // Made with makeRef alone, without the fixture's set-up, so the window has no menu bar to look
    // items up in.
    auto window = fw::makeRef<Window1>();
    for (const MenuAccessor& accessor : menuAccessors())
        EXPECT_EQ(window_test::raisedBy([&] { window_test::invokeByName(*window, accessor.name); }),
                  "NilObjectException")
            << accessor.name;
    // A direct call raises the same exception as an invocation by name.
    EXPECT_THROW(window->EditCut(), fw::NilObjectException);
}

TEST_F(WindowMenus, AboutShowsTheProductNameAndVersionOnce) {
    chooseAbout();

    ASSERT_EQ(dialogs->messages().size(), 1u);
    const testing_support::ScriptedDialogHost::Message& shown = dialogs->messages()[0];
    EXPECT_EQ(shown.text, aboutMessage);
    EXPECT_EQ(shown.buttons, -1) << "the plain one-button box";
    EXPECT_EQ(shown.text.find('\r'), 14u) << "the first line is 14 characters";
    EXPECT_EQ(std::count(shown.text.begin(), shown.text.end(), '\r'), 1);
    EXPECT_EQ(shown.text.find('\n'), std::string::npos);

    // Calling the handler directly returns true and shows the box again, which is why two texts
    // are expected.
    EXPECT_TRUE(window->aboutmenu_Action());
    EXPECT_EQ(dialogs->messageTexts(), (std::vector<std::string>{aboutMessage, aboutMessage}));
}

TEST_F(WindowMenus, AboutTwiceShowsItTwiceAndChangesNothingElse) {
    TempFolder folder;
    folder.write("a.txt", "a");
    folder.write("b.txt", "b");
    folder.write("c.doc", "c");
    dialogs->chooseFolder(folder.path());
    click(window->PushButtonSelFolder());
    ASSERT_EQ(window->ListBox1()->ListCount(), 2);

    struct State {
        std::vector<std::string> rows;
        std::string folderName, items;
        int32_t barValue, barMaximum;
        bool batchEnabled;
        // Compared by pointer, so the very same folder item must still be selected after About.
        fw::FolderItem* selected;
        bool operator==(const State&) const = default;
    };
    auto state = [&] {
        State now{{},
                  window->StaticTextFolderName()->Text(),
                  window->StaticTextItems()->Text(),
                  window->ProgressBar1()->Value(),
                  window->ProgressBar1()->Maximum(),
                  window->PushButtonBatch()->Enabled(),
                  Module1::folderselected.get()};
        for (int32_t row = 0; row < window->ListBox1()->ListCount(); ++row)
            now.rows.push_back(window->ListBox1()->cell(row, 0));
        return now;
    };
    const State before = state();

    chooseAbout();
    chooseAbout();

    EXPECT_EQ(dialogs->messageTexts(), (std::vector<std::string>{aboutMessage, aboutMessage}));
    EXPECT_TRUE(state() == before);
    // c.doc does not end in "txt", so only two rows exist; checking them shows the comparison
    // above was made over a real listing.
    EXPECT_EQ(before.rows, (std::vector<std::string>{"a.txt", "b.txt"}));
}

} // namespace

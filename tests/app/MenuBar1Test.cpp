/*
 * Tests MenuBar1's accessor MenuBar1_ and its class table. They check the menus and items it
 * builds in display order, and that repeated calls return the one instance held in
 * MenuBar1::implicitInstance. They check that a build that fails, or one made off the main thread,
 * stores nothing, and that exit() clears the variable before the bar is destroyed. They also check
 * how MenuBar1's method and member records extend those of fw::MenuBar. TearDown clears the hook
 * and the instance after every test, so each test starts with no instance.
 */
#include "app/MenuBar1.h"
#include "app/TestHooks.h"
#include "framework/runtime/Casting.h"
#include "framework/runtime/ClassBuilder.h"
#include "framework/runtime/MainThread.h"
#include "framework/ui/ApplicationMenuItem.h"
#include "framework/ui/QuitMenuItem.h"
#include "framework/ui/Runtime.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace quorvelle {
namespace {

using fw::MenuItem;
using fw::Ref;

class MenuBar1Test : public testing::Test {
protected:
    // gtest runs this after every test body, even a failed one, so no hook or instance leaks into
    // the next test.
    void TearDown() override {
        test_hooks::beforeEditMenu = nullptr;
        MenuBar1::implicitInstance.exit();
    }
};

// One row per built entry in display order; an empty menu marks a top-level menu.
struct ExpectedItem {
    const char* menu;
    const fw::ClassTable& itemClass;
    const char* name;
    const char* text;
    std::optional<const char*> shortcut; // nullopt: never assigned
};

TEST_F(MenuBar1Test, BuildsTheTwelveItemsInOrder) {
    const fw::ClassTable& plain = MenuItem::lookup();
    // Twelve rows: the 2 menus, then the 2 File items, then the 8 Edit items. An empty shortcut
    // string means one was assigned; nullopt means none ever was.
    const ExpectedItem expected[] = {
        {"", plain, "FileMenu", "File", ""},
        {"FileMenu", fw::ApplicationMenuItem::lookup(), "Aboutmenu", "About Quorvelle...",
         std::nullopt},
        {"FileMenu", fw::QuitMenuItem::lookup(), "ArchivioQuit", "Quit", ""},
        {"", plain, "EditMenu", "Edit", ""},
        {"EditMenu", plain, "EditUndo", "Undo", "Cmd+Z"},
        {"EditMenu", plain, "EditSeparator1", "-", std::nullopt},
        {"EditMenu", plain, "EditCut", "Cut", "Cmd+X"},
        {"EditMenu", plain, "EditCopy", "Copy", "Cmd+C"},
        {"EditMenu", plain, "EditPaste", "Paste", "Cmd+V"},
        {"EditMenu", plain, "EditClear", "Clear", ""},
        {"EditMenu", plain, "EditSeparator2", "-", std::nullopt},
        {"EditMenu", plain, "EditSelectAll", "Select All", "Cmd+A"},
    };

    Ref<MenuBar1> bar = MenuBar1::MenuBar1_();
    // Walk the bar in display order: each menu, then its items.
    std::vector<std::pair<std::string, Ref<MenuItem>>> built;
    for (int32_t m = 0; m < bar->Count(); ++m) {
        Ref<MenuItem> menu = bar->Item(m);
        built.emplace_back("", menu);
        for (int32_t i = 0; i < menu->Count(); ++i) {
            // The bar is two levels deep: no item has children of its own.
            EXPECT_EQ(menu->Item(i)->Count(), 0);
            built.emplace_back(menu->Name(), menu->Item(i));
        }
    }

    ASSERT_EQ(built.size(), std::size(expected));
    for (size_t row = 0; row < built.size(); ++row) {
        const ExpectedItem& want = expected[row];
        const auto& [menu, item] = built[row];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(menu, want.menu);
        // Classes are compared by table address, since each lookup returns one static table.
        EXPECT_EQ(&item->classTable(), &want.itemClass);
        EXPECT_EQ(item->Name(), want.name);
        EXPECT_EQ(item->Text(), want.text);
        EXPECT_EQ(item->isKeyboardShortcutSet(), want.shortcut.has_value());
        EXPECT_EQ(item->KeyboardShortcut(), want.shortcut.value_or(""));
        EXPECT_TRUE(item->AutoEnable());
    }
    // The two separators share the text "-" but are distinct items.
    EXPECT_NE(bar->lookupItem("EditSeparator1"), bar->lookupItem("EditSeparator2"));
}

TEST_F(MenuBar1Test, OneInstanceWithItsMenusBuiltOnce) {
    EXPECT_FALSE(MenuBar1::implicitInstance);
    Ref<MenuBar1> first = MenuBar1::MenuBar1_();
    Ref<MenuBar1> second = MenuBar1::MenuBar1_();
    EXPECT_EQ(first, second);
    EXPECT_EQ(MenuBar1::implicitInstance, first);
    // Still 2 menus and 8 Edit items, so the second call built nothing more.
    EXPECT_EQ(second->Count(), 2);
    EXPECT_EQ(second->Child("EditMenu")->Count(), 8);
}

// The builder of the Edit menu fails once the File menu stands.
std::weak_ptr<MenuBar1> failedBar;
int fileMenusWhenFailing = -1;
// Set as beforeEditMenu, so the count it records is the bar's menus at that moment: 1, the File
// menu. The weak_ptr lets the test check that the half-built bar was destroyed.
void failBuildingTheEditMenu(MenuBar1& bar) {
    failedBar = std::static_pointer_cast<MenuBar1>(bar.shared_from_this());
    fileMenusWhenFailing = bar.Count();
    throw fw::NilObjectException();
}

TEST_F(MenuBar1Test, AFailingConstructorLeavesNoInstanceAndTheNextCallStartsAgain) {
    test_hooks::beforeEditMenu = &failBuildingTheEditMenu;
    EXPECT_THROW(MenuBar1::MenuBar1_(), fw::NilObjectException);
    EXPECT_FALSE(MenuBar1::implicitInstance);
    EXPECT_EQ(fileMenusWhenFailing, 1) << "the File menu was built before the failure";
    EXPECT_TRUE(failedBar.expired()) << "the half-built bar is dropped";

    // With the hook cleared, the next call builds a full bar: 2 menus, and 2 items under File.
    test_hooks::beforeEditMenu = nullptr;
    Ref<MenuBar1> bar = MenuBar1::MenuBar1_();
    EXPECT_EQ(MenuBar1::implicitInstance, bar);
    EXPECT_EQ(bar->Count(), 2);
    EXPECT_EQ(bar->Child("FileMenu")->Count(), 2);
}

TEST_F(MenuBar1Test, OffTheMainThreadTheBarIsNotMade) {
    // Marks the test's thread as main, so the worker thread counts as off it; forgetMainThread
    // undoes this after the join.
    fw::recordMainThread();
    bool raised = false;
    std::thread([&] {
        try {
            MenuBar1::MenuBar1_();
        } catch (const fw::ThreadAccessingUIException&) {
            raised = true;
        }
    }).join();
    fw::forgetMainThread();
    EXPECT_TRUE(raised);
    EXPECT_FALSE(MenuBar1::implicitInstance);
}

// An item whose destruction, which comes with the bar's, notes what the variable held then.
class DestructionProbe : public MenuItem {
    FW_OBJECT
public:
    std::optional<bool>* variableWasNil;
    explicit DestructionProbe(std::optional<bool>* seen) : variableWasNil(seen) {}
    // Runs when the bar drops its items, recording whether implicitInstance was already empty by
    // then.
    ~DestructionProbe() override { *variableWasNil = !MenuBar1::implicitInstance; }
};

const fw::ClassTable& DestructionProbe::lookup() {
    static const fw::ClassTable& table =
        fw::ClassBuilder("MenuBar1Test.DestructionProbe", &MenuItem::lookup()).build();
    return table;
}

TEST_F(MenuBar1Test, ReleaseClearsTheVariableBeforeTheBarGoes) {
    std::vector<std::string> releases;
    fw::setRuntimeTrace([&](std::string_view event) { releases.emplace_back(event); });
    std::optional<bool> variableWasNil;
    MenuBar1::MenuBar1_()->Append(fw::makeRef<DestructionProbe>(&variableWasNil));
    MenuBar1::implicitInstance.exit();
    ASSERT_TRUE(variableWasNil.has_value()) << "the bar was destroyed";
    EXPECT_TRUE(*variableWasNil);
    EXPECT_FALSE(MenuBar1::implicitInstance);

    // A second exit on the empty variable adds no trace line, so only one release is recorded.
    MenuBar1::implicitInstance.exit();
    fw::setRuntimeTrace(nullptr);
    EXPECT_EQ(releases, std::vector<std::string>{"Release MenuBar1._implicitInstance"})
        << "releasing nil releases nothing";
}

TEST_F(MenuBar1Test, ClassTableTakesTheConstructorSlotAndAddsTheBuilders) {
    const fw::ClassTable& table = MenuBar1::lookup();
    const fw::ClassTable& parent = fw::MenuBar::lookup();
    EXPECT_EQ(table.name, "MenuBar1.MenuBar1");
    EXPECT_EQ(table.parent, &parent);
    EXPECT_EQ(table.members.size(), 54u);
    EXPECT_EQ(table.events.size(), 2u);
    EXPECT_EQ(table.properties.size(), 16u);
    ASSERT_EQ(table.attributes.size(), 1u);
    EXPECT_EQ(table.attributes[0].name, "__Scope");
    EXPECT_EQ(table.attributes[0].value, "Public");

    // The loop makes every index below parent.methods.size() equal to the parent's, except the
    // constructor slot. The two new methods therefore follow them, and since they sit at 25 and
    // 26, the parent has 25 methods.
    ASSERT_EQ(table.methods.size(), parent.methods.size() + 2);
    for (size_t i = 0; i < parent.methods.size(); ++i) {
        if (parent.methods[i]->name == "Constructor" && parent.methods[i]->overload.empty()) {
            EXPECT_EQ(i, 4u);
            EXPECT_EQ(table.methods[i]->declaringClass, "MenuBar1.MenuBar1");
        } else {
            EXPECT_EQ(table.methods[i], parent.methods[i]) << parent.methods[i]->name;
        }
    }
    EXPECT_EQ(table.methods[25]->name, "Untitled0");
    EXPECT_EQ(table.methods[26]->name, "Untitled1");

    const char* ownRecords[] = {"Untitled0", "Untitled1", "Constructor"};
    for (size_t i = 0; i < 3; ++i) {
        // The last three of the 54 member records, indexes 51 to 53, are MenuBar1's own.
        const fw::MemberRecord& record = table.members[51 + i];
        EXPECT_EQ(record.name, ownRecords[i]);
        EXPECT_EQ(record.signature, "%%");
        ASSERT_EQ(record.attributes.size(), 1u);
        EXPECT_EQ(record.attributes[0].name, "__Scope");
        EXPECT_EQ(record.attributes[0].value, "Public");
    }

    // The constructor slot builds the menus of a new bar.
    auto bar = fw::makeRef<MenuBar1>();
    // Calls the replaced constructor slot directly on a bar made with makeRef, bypassing the
    // accessor.
    table.methods[4]->invoke(bar.get(), nullptr);
    EXPECT_EQ(bar->Count(), 2);
    EXPECT_FALSE(MenuBar1::implicitInstance) << "only the accessor stores the instance";
}

} // namespace
} // namespace quorvelle

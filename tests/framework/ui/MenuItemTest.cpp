/*
 * Exercises MenuItem and its subclasses through their public calls and their class tables. The
 * tests cover whether a shortcut was ever set, property writes by name, child and depth-first
 * lookup over a tree built with Append, refusal of nil and of calls from other threads, the method
 * order of each class table, and the Quit item's action. One test marks the main thread with
 * recordMainThread and clears it with forgetMainThread. Another installs a runtime trace and runs
 * the Qt event loop until the quit action ends it.
 */
#include "framework/runtime/Casting.h"
#include "framework/runtime/MainThread.h"
#include "framework/ui/ApplicationMenuItem.h"
#include "framework/ui/MenuBar.h"
#include "framework/ui/QuitMenuItem.h"
#include "framework/ui/Runtime.h"
#include "tests/support/ClassTableNames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <thread>

namespace fw {
namespace {

using testing_support::methodNames;

// Gives each item a name and nothing else, so the tree tests can find it with Child and
// lookupItem.
Ref<MenuItem> named(const std::string& name) {
    auto item = makeRef<MenuItem>();
    item->setName(name);
    return item;
}

// Never set and set to empty both read back as "". Only a call to the setter turns
// isKeyboardShortcutSet true, even when the value it passes is empty.
TEST(MenuItemTest, KeyboardShortcutTellsNeverSetFromEmpty) {
    auto item = makeRef<MenuItem>();
    EXPECT_FALSE(item->isKeyboardShortcutSet());
    EXPECT_EQ(item->KeyboardShortcut(), "");
    item->setKeyboardShortcut("");
    EXPECT_TRUE(item->isKeyboardShortcutSet());
    EXPECT_EQ(item->KeyboardShortcut(), "");
    item->setKeyboardShortcut("Cmd+Z");
    EXPECT_EQ(item->KeyboardShortcut(), "Cmd+Z");
}

TEST(MenuItemTest, PropertiesSetThroughTheClassTableReachTheItem) {
    auto item = makeRef<MenuItem>();
    const ClassTable& table = item->classTable();
    // The names are spelled in mixed case ("text", "KEYBOARDSHORTCUT"), yet they reach Text and
    // KeyboardShortcut, so property lookup here accepts any case, unlike Child below.
    table.property("text")->set(*item, std::string("Cut"));
    table.property("KEYBOARDSHORTCUT")->set(*item, std::string("Cmd+X"));
    table.property("AutoEnable")->set(*item, true);
    table.property("Enabled")->set(*item, false);
    EXPECT_EQ(item->Text(), "Cut");
    EXPECT_EQ(item->KeyboardShortcut(), "Cmd+X");
    EXPECT_TRUE(item->isKeyboardShortcutSet());
    EXPECT_TRUE(item->AutoEnable());
    EXPECT_FALSE(item->Enabled());
    // A property with no set function is read-only.
    EXPECT_FALSE(table.property("Index")->set) << "Index is read-only";
}

TEST(MenuItemTest, ChildFindsDirectItemsAndLookupEveryLevel) {
    auto bar = makeRef<MenuBar>();
    auto file = named("FileMenu");
    auto edit = named("EditMenu");
    auto recent = named("RecentMenu");
    auto cut = named("EditCut");
    auto deep = named("RecentFirst");
    // Tree built: bar holds FileMenu and EditMenu, EditMenu holds EditCut, FileMenu holds
    // RecentMenu, and RecentMenu holds RecentFirst, two levels below the bar.
    bar->Append(file);
    bar->Append(edit);
    edit->Append(cut);
    file->Append(recent);
    recent->Append(deep);

    EXPECT_EQ(bar->Count(), 2);
    EXPECT_EQ(bar->Item(0), file);
    EXPECT_EQ(bar->Item(1), edit);
    // An index past the end or below zero gives an empty reference instead of throwing.
    EXPECT_FALSE(bar->Item(2));
    EXPECT_FALSE(bar->Item(-1));

    EXPECT_EQ(bar->Child("EditMenu"), edit);
    EXPECT_FALSE(bar->Child("EditCut")) << "Child looks at direct sub-items only";
    EXPECT_FALSE(bar->Child("editmenu")) << "names are matched exactly";
    EXPECT_EQ(bar->lookupItem("EditCut"), cut);
    // RecentFirst sits two levels down, so lookupItem searches every depth and not just the next
    // one.
    EXPECT_EQ(bar->lookupItem("RecentFirst"), deep);
    EXPECT_FALSE(bar->lookupItem("Nowhere"));
    EXPECT_FALSE(edit->lookupItem("EditMenu")) << "the item itself is not below itself";
}

// Both the bar's second item and an item inside its first are named Twice. The nested one wins, so
// the search goes down into an item before it moves on to the next sibling.
TEST(MenuItemTest, LookupAnswersTheFirstItemDepthFirst) {
    auto bar = makeRef<MenuBar>();
    auto first = named("Menu");
    auto inFirst = named("Twice");
    auto second = named("Twice");
    first->Append(inFirst);
    bar->Append(first);
    bar->Append(second);
    EXPECT_EQ(bar->lookupItem("Twice"), inFirst);
}

TEST(MenuItemTest, AppendingNilRaisesNilObjectException) {
    auto menu = makeRef<MenuItem>();
    EXPECT_THROW(menu->Append(nullptr), NilObjectException);
    // The refused Append leaves the item count at zero.
    EXPECT_EQ(menu->Count(), 0);
}

TEST(MenuItemTest, MenuOperationsOffTheMainThreadRaise) {
    auto menu = named("Menu");
    menu->Append(named("Item"));
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"Constructor", [&] { menu->Constructor(); }},
        {"setName", [&] { menu->setName("x"); }},
        {"setText", [&] { menu->setText("x"); }},
        {"setKeyboardShortcut", [&] { menu->setKeyboardShortcut("x"); }},
        {"setAutoEnable", [&] { menu->setAutoEnable(true); }},
        {"Enable", [&] { menu->Enable(); }},
        {"Append", [&] { menu->Append(makeRef<MenuItem>()); }},
        {"Child", [&] { menu->Child("Item"); }},
        {"lookupItem", [&] { menu->lookupItem("Item"); }},
    };
    // Every spawned thread below then counts as off the main thread.
    recordMainThread();
    for (const auto& [name, operation] : operations) {
        // The flag is reset for each operation, so one that raises can't hide one that doesn't. It
        // is read only after join, once the thread has finished writing it.
        bool raised = false;
        // Captured by an initialiser: clang 14 cannot capture a structured binding.
        std::thread([&, &operation = operation] {
            try {
                operation();
            } catch (const ThreadAccessingUIException&) {
                raised = true;
            }
        }).join();
        EXPECT_TRUE(raised) << name;
    }
    forgetMainThread();
    // The name and count are unchanged after all the attempts, so each guarded call raised before
    // it changed anything.
    EXPECT_EQ(menu->Name(), "Menu");
    EXPECT_EQ(menu->Count(), 1);
}

TEST(MenuClassTablesTest, MenuItemHasItsMethodsInOrderAndFiftyRecords) {
    const ClassTable& table = MenuItem::lookup();
    // The names come sorted, with overloads written as "Name (params)" after the plain name. The
    // underscore names come last because '_' sorts after the capital letters.
    EXPECT_EQ(methodNames(table), (std::vector<std::string>{"Append",
                                                            "Child",
                                                            "Clone",
                                                            "Close",
                                                            "Constructor",
                                                            "Constructor (copy)",
                                                            "Constructor (text, tag)",
                                                            "Count",
                                                            "Enable",
                                                            "Insert",
                                                            "Item",
                                                            "MenuItem",
                                                            "MenuItem (text, tag)",
                                                            "PopUp",
                                                            "PopUp (x, y)",
                                                            "Remove",
                                                            "Remove (item)",
                                                            "Remove (name)",
                                                            "_DisableEntirely",
                                                            "_Lookup",
                                                            "_Lookup (name, position)",
                                                            "_SelfEnable",
                                                            "_Swap",
                                                            "__DependencyList"}));
    EXPECT_EQ(table.members.size(), 50u);
    EXPECT_EQ(table.properties.size(), 16u);
    EXPECT_EQ(std::count_if(table.properties.begin(), table.properties.end(),
                            [](const PropertyDef& p) { return bool(p.set); }),
              10);
    ASSERT_EQ(table.events.size(), 2u);
    EXPECT_EQ(table.events[0].name, "Action");
    EXPECT_EQ(table.events[1].name, "EnableMenu");
}

TEST(MenuClassTablesTest, MenuBarOverridesDependencyListInPlaceAndAddsInstallClone) {
    const ClassTable& item = MenuItem::lookup();
    const ClassTable& bar = MenuBar::lookup();
    std::vector<std::string> expected = methodNames(item);
    expected.push_back("_InstallClone");
    // MenuBar keeps all 24 of MenuItem's names in the same order and adds only _InstallClone at
    // the end, which brings members from 50 to 51.
    EXPECT_EQ(methodNames(bar), expected);
    // Slot 23 is __DependencyList. MenuBar's override takes the same slot instead of being
    // appended.
    EXPECT_EQ(bar.methods[23]->declaringClass, "MenuBar");
    // Slot 4 is "Constructor", and it is the very same record MenuItem's table holds.
    EXPECT_EQ(bar.methods[4], item.methods[4]) << "the constructor stays MenuItem's";
    EXPECT_EQ(bar.members.size(), 51u);
    EXPECT_EQ(bar.events.size(), 2u);
    EXPECT_EQ(bar.properties.size(), 16u);
    EXPECT_TRUE(bar.isa(item));
}

TEST(MenuClassTablesTest, SubclassesAreMenuItems) {
    EXPECT_TRUE(isa<MenuItem>(makeRef<ApplicationMenuItem>()));
    EXPECT_TRUE(isa<MenuItem>(makeRef<QuitMenuItem>()));
    EXPECT_FALSE(isa<QuitMenuItem>(makeRef<ApplicationMenuItem>()));
    // ApplicationMenuItem adds no methods to MenuItem's table.
    EXPECT_EQ(ApplicationMenuItem::lookup().methods.size(), MenuItem::lookup().methods.size());
    const ClassTable& quit = QuitMenuItem::lookup();
    // QuitMenuItem has MenuItem's 24 methods plus Event_Action, appended last.
    ASSERT_EQ(quit.methods.size(), 25u);
    EXPECT_EQ(quit.methods.back()->name, "Event_Action");
    EXPECT_EQ(quit.members.back().signature, "%b%");
}

// The Quit item's action, whether called directly or raised as its Action event (as the menu bar
// raises it), hands the item to the runtime's quit action: the running event loop ends with
// status 0.
TEST(QuitMenuItemTest, ActionQuitsTheRunningEventLoop) {
    auto quit = makeRef<QuitMenuItem>();
    // Both ways are run in turn. Each one starts its own pass of the event loop.
    const std::vector<std::pair<const char*, std::function<bool()>>> ways = {
        {"Event_Action", [&] { return quit->Event_Action(); }},
        {"Action event", [&] { return std::get<bool>(raiseClassEvent(*quit, "Action", {})); }},
    };
    for (const auto& [way, act] : ways) {
        std::vector<std::string> trace;
        setRuntimeTrace([&](std::string_view event) { trace.emplace_back(event); });
        bool answer = false;
        // The zero-delay timer runs the action only once exec below has started the loop, so the
        // quit has a running loop to end.
        QTimer::singleShot(0, [&, &act = act] { answer = act(); });
        QTimer failSafe;
        // After ten seconds the failsafe ends the loop with status 1, so a quit that never comes
        // fails the status check instead of hanging the test.
        failSafe.callOnTimeout([] { QCoreApplication::exit(1); });
        failSafe.start(10000);
        EXPECT_EQ(QCoreApplication::exec(), 0) << way;
        EXPECT_TRUE(answer) << way;
        EXPECT_EQ(trace, std::vector<std::string>{"Quit"}) << way;
        // The trace callback holds a reference to this iteration's vector, so it is removed before
        // that vector goes away.
        setRuntimeTrace(nullptr);
    }
}

TEST(QuitMenuItemTest, PlainItemsDoNothingByThemselves) {
    for (const Ref<MenuItem>& item :
         {Ref<MenuItem>(makeRef<MenuItem>()), Ref<MenuItem>(makeRef<ApplicationMenuItem>()),
          Ref<MenuItem>(makeRef<MenuBar>())}) {
        // Neither plain MenuItem, ApplicationMenuItem nor MenuBar has an Action implementation, so
        // raising the event gives back an empty Variant.
        EXPECT_FALSE(item->classTable().event("Action")->implementation) << item->classTable().name;
        EXPECT_EQ(raiseClassEvent(*item, "Action", {}), Variant()) << item->classTable().name;
    }
}

} // namespace
} // namespace fw

/*
 * Builds the window's menu bar from two constant tables of rows, one per menu, and registers
 * MenuBar1's class table. MenuBar1_ makes the single bar on first use and runs Constructor, which
 * builds the File menu through Untitled0 and then the Edit menu through Untitled1. makeItem turns
 * each row into an item. buildMenu appends the first row to the bar and every later row to that
 * menu, which it looks up again by the first row's name. A test hook may run just before the Edit
 * menu is built.
 */
#include "MenuBar1.h"

#include "TestHooks.h"

#include "framework/runtime/ClassBuilder.h"
#include "framework/ui/ApplicationMenuItem.h"
#include "framework/ui/QuitMenuItem.h"

#include <optional>
#include <span>

namespace quorvelle {

namespace {

// One item of a menu: its class, Name, Text and KeyboardShortcut (nullopt: never assigned).
struct MenuRow {
    fw::Ref<fw::MenuItem> (*create)();
    const char* name;
    const char* text;
    std::optional<const char*> shortcut;
};

// Gives each row a plain function pointer that makes the row's own class, so one table can mix
// MenuItem, ApplicationMenuItem and QuitMenuItem.
template <class Item> fw::Ref<fw::MenuItem> create() {
    return fw::makeRef<Item>();
}

// The first row of each table is the menu itself; the others are its items in display order.
const MenuRow fileMenu[] = {
    {create<fw::MenuItem>, "FileMenu", "File", ""},
    {create<fw::ApplicationMenuItem>, "Aboutmenu", "About Quorvelle...", std::nullopt},
    {create<fw::QuitMenuItem>, "ArchivioQuit", "Quit", ""},
};

const MenuRow editMenu[] = {
    {create<fw::MenuItem>, "EditMenu", "Edit", ""},
    {create<fw::MenuItem>, "EditUndo", "Undo", "Cmd+Z"},
    {create<fw::MenuItem>, "EditSeparator1", "-", std::nullopt},
    {create<fw::MenuItem>, "EditCut", "Cut", "Cmd+X"},
    {create<fw::MenuItem>, "EditCopy", "Copy", "Cmd+C"},
    {create<fw::MenuItem>, "EditPaste", "Paste", "Cmd+V"},
    {create<fw::MenuItem>, "EditClear", "Clear", ""},
    {create<fw::MenuItem>, "EditSeparator2", "-", std::nullopt},
    {create<fw::MenuItem>, "EditSelectAll", "Select All", "Cmd+A"},
};

fw::Ref<fw::MenuItem> makeItem(const MenuRow& row) {
    fw::Ref<fw::MenuItem> item = row.create();
    item->Constructor();
    item->setName(row.name);
    item->setAutoEnable(true);
    item->setText(row.text);
    // Only nullopt skips the call, so an empty string is still assigned: "FileMenu" and
    // "ArchivioQuit" get an empty shortcut, while "Aboutmenu" never has one set.
    if (row.shortcut)
        item->setKeyboardShortcut(*row.shortcut);
    return item;
}

// Appends the menu to the bar, then each item to the menu, found on the bar by name every time.
void buildMenu(fw::MenuBar& bar, std::span<const MenuRow> rows) {
    // rows.front() needs a table with at least one row; both tables here put the menu row first.
    bar.Append(makeItem(rows.front()));
    for (const MenuRow& row : rows.subspan(1)) {
        fw::Ref<fw::MenuItem> item = makeItem(row);
        // For the Edit table, this looks up "EditMenu" eight times, once for each of its eight
        // items.
        bar.Child(rows.front().name)->Append(item);
    }
}

} // namespace

fw::ModuleVariable<MenuBar1> MenuBar1::implicitInstance("MenuBar1._implicitInstance");

const fw::ClassTable& MenuBar1::lookup() {
    // Registered as "MenuBar1.MenuBar1" under MenuBar's table, with public scope and the two
    // builders plus Constructor callable by name.
    static const fw::ClassTable& table =
        fw::ClassBuilder("MenuBar1.MenuBar1", &fw::MenuBar::lookup())
            .method<&MenuBar1::Untitled0>("Untitled0")
            .method<&MenuBar1::Untitled1>("Untitled1")
            .method<&MenuBar1::Constructor>("Constructor")
            .attribute("__Scope", "Public")
            .build();
    return table;
}

fw::Ref<MenuBar1> MenuBar1::MenuBar1_() {
    if (!implicitInstance) {
        fw::Ref<MenuBar1> bar = fw::makeRef<MenuBar1>();
        bar->Constructor();
        implicitInstance = bar;
    }
    return implicitInstance;
}

void MenuBar1::Constructor() {
    Untitled0();
    Untitled1();
}

void MenuBar1::Untitled0() {
    buildMenu(*this, fileMenu);
}

void MenuBar1::Untitled1() {
    if (test_hooks::beforeEditMenu)
        test_hooks::beforeEditMenu(*this);
    buildMenu(*this, editMenu);
}

namespace test_hooks {
void (*beforeEditMenu)(MenuBar1& bar) = nullptr;
} // namespace test_hooks

} // namespace quorvelle

#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>

// The menu bar of a window as a person meets it: menus found by their titles and items by the
// texts that they show, never by the names that code gives them; a menu opened with the keys or
// the mouse, an item chosen with a click.
class MenusAsShown {
public:
    explicit MenusAsShown(QWidget* window) : bar_(window->findChild<QMenuBar*>()) {}

    // The ways a person opens the Edit menu.
    enum class Way { AltE, F10ThenRight, AltFThenRight, ClickOnEdit, ClickOnFileThenOnEdit };

    // Opens the Edit menu that way, with the keys pressed where the focus is; the menu shown, or
    // nullptr when another (or none) shows.
    QMenu* openEdit(Way way) {
        switch (way) {
        case Way::AltE:
            press(Qt::Key_E, Qt::AltModifier);
            break;
        case Way::F10ThenRight:
            press(Qt::Key_F10);
            press(Qt::Key_Right);
            break;
        case Way::AltFThenRight:
            press(Qt::Key_F, Qt::AltModifier);
            press(Qt::Key_Right);
            break;
        case Way::ClickOnEdit:
            click("Edit");
            break;
        case Way::ClickOnFileThenOnEdit:
            click("File");
            click("Edit");
            break;
        }
        return shownMenu("Edit");
    }

    // An item's text as a person reads it: without the mark of its mnemonic and its shortcut.
    static std::string shownText(const QAction& action) {
        return QString(action.text()).remove(QLatin1Char('&')).section(u'\t', 0, 0).toStdString();
    }

    // The texts of the menu's items that are enabled.
    static std::set<std::string> enabledItems(const QMenu& menu) {
        std::set<std::string> enabled;
        for (const QAction* action : menu.actions())
            if (!action->isSeparator() && action->isEnabled())
                enabled.insert(shownText(*action));
        return enabled;
    }

    // Clicks the item of that text in the open menu, which closes it.
    static void choose(QMenu& menu, const std::string& text) {
        for (QAction* action : menu.actions())
            if (shownText(*action) == text) {
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
                return;
            }
        ADD_FAILURE() << "the menu shows no item " << text;
    }

    // Opens the Edit menu with Alt+E and chooses the item of that text; false when the item was
    // disabled.
    bool chooseFromEdit(const std::string& text) {
        QMenu* menu = openEdit(Way::AltE);
        if (!menu) {
            ADD_FAILURE() << "the Edit menu did not open";
            return false;
        }
        const bool enabled = enabledItems(*menu).count(text) > 0;
        choose(*menu, text);
        closeMenus();
        return enabled;
    }

    static void closeMenus() {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

private:
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        QTest::keyClick(target, key, modifiers);
    }

    void click(const std::string& title) {
        for (QAction* action : bar_->actions())
            if (shownText(*action) == title) {
                QTest::mouseClick(bar_, Qt::LeftButton, {}, bar_->actionGeometry(action).center());
                return;
            }
        ADD_FAILURE() << "the menu bar shows no menu " << title;
    }

    static QMenu* shownMenu(const std::string& title) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && shownText(*menu->menuAction()) == title ? menu : nullptr;
    }

    QMenuBar* bar_;
};

#include "MenuBarView.h"

#include "EditCommands.h"
#include "MenuBar.h"
#include "Runtime.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace fw {

namespace {

// An item's text as a menu shows it: "&" stands for itself, never for a mnemonic.
QString menuText(const MenuItem& item) {
    return QString::fromStdString(item.Text()).replace(QLatin1Char('&'), QLatin1String("&&"));
}

// A menu's title on the bar, with its first character as its mnemonic: Alt and that character
// open the menu, as on Linux desktops. The title shows the same text.
QString barTitle(const MenuItem& menu) {
    return QLatin1Char('&') + menuText(menu);
}

// "Cmd+X" and its kin: the command key is Ctrl here and the option key Alt. An empty text means
// no shortcut.
QKeySequence keySequenceOf(const std::string& shortcut) {
    QStringList parts = QString::fromStdString(shortcut).split(QLatin1Char('+'));
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i].compare(QLatin1String("Cmd"), Qt::CaseInsensitive) == 0)
            parts[i] = QStringLiteral("Ctrl");
        else if (parts[i].compare(QLatin1String("Option"), Qt::CaseInsensitive) == 0)
            parts[i] = QStringLiteral("Alt");
    }
    return QKeySequence::fromString(parts.join(QLatin1Char('+')), QKeySequence::PortableText);
}

QList<QKeySequence> shortcutsOf(const MenuItem& item) {
    QList<QKeySequence> shortcuts;
    if (QKeySequence own = keySequenceOf(item.KeyboardShortcut()); !own.isEmpty())
        shortcuts.append(own);
    for (const QKeySequence& sequence : item.desktopShortcuts())
        if (!shortcuts.contains(sequence))
            shortcuts.append(sequence);
    return shortcuts;
}

// Whether the item's class implements its Action event in its class table (Quit quits).
bool answersActionItself(const MenuItem& item) {
    const EventRecord* action = item.classTable().event("Action");
    return action && action->implementation;
}

// Raises the item's Action event through its class table; true when that handled the command.
bool actionHandledByItsClass(MenuItem& item) {
    Variant answer = raiseClassEvent(item, "Action", {});
    return std::holds_alternative<bool>(answer) && std::get<bool>(answer);
}

} // namespace

MenuBarView::MenuBarView(Ref<MenuBar> bar, MenuCommandTarget& target)
    : bar_(std::move(bar)), target_(target), widget_(new QMenuBar) {
    // The bar stays in the window, above its content, on every desktop.
    widget_->setNativeMenuBar(false);
    for (int32_t i = 0; i < bar_->Count(); ++i) {
        Ref<MenuItem> item = bar_->Item(i);
        addMenu(*widget_->addMenu(barTitle(*item)), item);
    }
    // F10 opens the first menu, as on Linux desktops; the arrow keys go on from there.
    QMenuBar* menuBar = widget_;
    new QShortcut(QKeySequence(Qt::Key_F10), menuBar, menuBar, [menuBar] {
        if (!menuBar->actions().isEmpty())
            menuBar->setActiveAction(menuBar->actions().constFirst());
    });
    // Qt gives the bar the focus while its menus are worked from the keyboard, and for a moment
    // as one menu gives way to the next, then gives it back; the second time without a signal.
    QObject::connect(qApp, &QApplication::focusChanged, menuBar, [this](QWidget*, QWidget* now) {
        if (now && now != widget_)
            focusBeforeBar_ = now;
    });
    updateEnabledStates();
}

MenuBarView::~MenuBarView() {
    delete widget_;
}

void MenuBarView::addMenu(QMenu& menu, const Ref<MenuItem>& item) {
    show(item, *menu.menuAction());
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [this] { updateEnabledStates(); });
    addItems(menu, *item);
}

void MenuBarView::addItems(QMenu& menu, const MenuItem& parent) {
    for (int32_t i = 0; i < parent.Count(); ++i) {
        Ref<MenuItem> item = parent.Item(i);
        if (item->isSeparator()) {
            show(item, *menu.addSeparator());
        } else if (item->Count() > 0) {
            addMenu(*menu.addMenu(menuText(*item)), item);
        } else {
            QAction* action = menu.addAction(menuText(*item));
            show(item, *action);
            MenuItem* chosen = item.get();
            QObject::connect(action, &QAction::triggered, action,
                             [this, chosen] { choose(*chosen); });
        }
    }
}

void MenuBarView::show(const Ref<MenuItem>& item, QAction& action) {
    action.setMenuRole(QAction::NoRole);
    action.setShortcuts(shortcutsOf(*item));
    action.setVisible(item->Visible());
    action.setCheckable(item->Checked());
    action.setChecked(item->Checked());
    action.setToolTip(QString::fromStdString(item->HelpTag()));
    action.setStatusTip(action.toolTip());
    QFont font = action.font();
    font.setBold(item->Bold());
    action.setFont(font);
    actions_.emplace_back(item, &action);
}

QAction* MenuBarView::action(std::string_view itemName) const {
    for (const auto& [item, action] : actions_)
        if (item->Name() == itemName)
            return action;
    return nullptr;
}

void MenuBarView::updateEnabledStates() {
    guarded([this] {
        for (const auto& [item, action] : actions_) {
            if (item->isSeparator() || !action)
                continue;
            item->setEnabled(shouldEnable(*item));
            action->setEnabled(item->Enabled());
        }
    });
}

bool MenuBarView::shouldEnable(const MenuItem& item) const {
    if (target_.hasMenuHandler(item.Name()))
        return true;
    if (!item.AutoEnable())
        return item.Enabled();
    if (answersActionItself(item))
        return true;
    if (auto command = editCommandNamed(item.Name()))
        return canPerform(*command, editedField());
    return true;
}

QWidget* MenuBarView::editedField() const {
    QWidget* focus = QApplication::focusWidget();
    return focus && focus != widget_ ? focus : focusBeforeBar_.data();
}

void MenuBarView::choose(MenuItem& item) {
    guarded([&] {
        if (target_.handleMenuCommand(item) || actionHandledByItsClass(item))
            return;
        if (auto command = editCommandNamed(item.Name()))
            perform(*command, editedField());
    });
}

} // namespace fw

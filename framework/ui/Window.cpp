/*
 * Builds a framework window on a Qt widget and keeps it running. Constructor makes the
 * WindowWidget, raises the class's build events, fixes the tab order, adds the window to a
 * process-wide list and shows it if Visible was left on. Some properties set before the widget
 * exists are dropped (title, size); others are stored in fields (visibility, size limits, menu bar
 * visibility). Tab presses come from WindowWidget into focusNext, which walks tabOrder_. Program
 * handlers run through guardedHandler, whose busy_ count holds back a close until the outermost
 * handler returns; unifiedClose then removes the window from the list on a later event-loop turn.
 */
#include "Window.h"

#include "Control.h"
#include "FieldNames.h"
#include "MenuBar.h"
#include "MenuItem.h"
#include "Runtime.h"
#include "TextArea.h"
#include "WindowWidget.h"
#include "framework/files/Picture.h"
#include "framework/runtime/Introspection.h"
#include "framework/runtime/MainThread.h"
#include "framework/runtime/Trace.h"

#include <QApplication>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace fw {

namespace {

// The list holds strong references, so a listed window stays alive without any outside reference
// until unifiedClose or releaseOpenWindows drops it.
std::vector<Ref<Window>>& windowList() {
    static std::vector<Ref<Window>> windows;
    return windows;
}

} // namespace

// The maximum starts at Qt's largest widget size, so an unset maximum never limits resizing; the
// minimum starts at 0x0.
Window::Window() : maximumSize_(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) {}

// Releases in this explicit order: controls, then the menu bar view, then the widget. Implicit
// member destruction, in reverse declaration order, would drop the menu bar view before the
// controls.
Window::~Window() {
    controls_.clear();
    menuBarView_.reset();
    widget_.reset();
}

void Window::Constructor() {
    uiTrap();
    traceRuntime(classTable().name + " makes its widget");
    // The widget and content area must exist before Layout runs, because the size and title
    // setters do nothing without them.
    widget_ = std::make_unique<WindowWidget>(*this);
    content_ = widget_->content();
    raiseClassEventTraced("Layout", {});
    raiseClassEventTraced("CreateControls", {});
    // AddMenuHandlers is the one build event that gets an argument: the window itself.
    raiseClassEventTraced("AddMenuHandlers", {shared_from_this()});
    // Runs after CreateControls so that every control is already in controls_.
    makeTabOrder();
    nameFieldsByTheirLabels(controls_);
    windowList().push_back(Ref<Window>(std::static_pointer_cast<Window>(shared_from_this())));
    // Each control's bound Open event comes before the window's own Open.
    for (const Ref<Control>& control : controls_)
        control->raiseBoundEvent("Open");
    raiseClassEventTraced("Open", {});
    // Sizes the widget to its layout before it is first shown.
    widget_->adjustSize();
    // From here on, setVisible acts on the widget instead of storing visibleWhenBuilt_.
    built_ = true;
    if (visibleWhenBuilt_) {
        widget_->show();
        focusFirstField();
    }
}

// Tab goes through the window's own controls by tab index; after a container come its children,
// page by page, by their tab indexes. Which of them Tab stops at is decided at each press.
void Window::makeTabOrder() {
    // A std::function so the lambda can call itself. Each call gathers the controls whose
    // container is the given one; nullptr means the window's top level.
    std::function<void(const RectControl*)> visit = [&](const RectControl* container) {
        std::vector<RectControl*> level;
        for (const Ref<Control>& control : controls_)
            if (auto* rect = dynCast<RectControl>(control.get()))
                if (rect->container() == container)
                    level.push_back(rect);
        // Sorts by (TabPanelIndex, TabIndex). A stable sort keeps controls_ order for equal keys,
        // e.g. (0,2),(0,1),(1,0) becomes (0,1),(0,2),(1,0).
        std::stable_sort(level.begin(), level.end(),
                         [](const RectControl* a, const RectControl* b) {
                             return std::pair(a->TabPanelIndex(), a->TabIndex()) <
                                    std::pair(b->TabPanelIndex(), b->TabIndex());
                         });
        // Depth first: a container is followed by all of its children before its next sibling.
        for (RectControl* rect : level) {
            tabOrder_.push_back(rect->weak_from_this());
            visit(rect);
        }
    };
    visit(nullptr);
}

// From the focused control's place in the tab order, whether Tab stops there now or not: a
// control that gives up the focus as it is disabled or hidden passes it on to the next control
// in the order, not to the first.
bool Window::focusNext(bool forward) {
    // Only entries that still lock to a RectControl take part.
    std::vector<RectControl*> order;
    for (const auto& entry : tabOrder_)
        if (auto control = dynCast<RectControl>(entry.lock()))
            order.push_back(control.get());
    QWidget* focused = widget_->focusWidget();
    // A match may also contain the focused widget, so a focus inside a composite control counts as
    // that control.
    auto current = std::find_if(order.begin(), order.end(), [&](const RectControl* control) {
        return focused &&
               (focused == control->widget() || control->widget()->isAncestorOf(focused));
    });
    const size_t count = order.size();
    // With no focused entry, from is chosen so that step 1 lands on an end: forward gives
    // (count-1+1)%count = 0, backward gives (0+count-1)%count = count-1. With count 0 the loop
    // never runs and the result is false.
    const size_t from = current != order.end() ? size_t(current - order.begin())
                        : forward              ? count - 1
                                               : 0;
    for (size_t step = 1; step <= count; ++step) {
        // Example: count 4, forward from 2 visits 3, 0, 1, then 2; the current control is tried
        // last.
        RectControl* next = order[forward ? (from + step) % count : (from + count - step) % count];
        if (next->takesTab()) {
            next->focusTarget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// The window opens with the focus in the first text field of its tab order that takes it.
void Window::focusFirstField() {
    // Only TextArea entries count; if none takes Tab, the focus stays where Qt puts it.
    for (const auto& entry : tabOrder_)
        if (auto field = dynCast<TextArea>(entry.lock()))
            if (field->takesTab()) {
                field->focusTarget()->setFocus(Qt::OtherFocusReason);
                return;
            }
}

void Window::raiseClassEventTraced(std::string_view name, const ObjectArray& arguments) {
    traceRuntime(classTable().name + " raises " + std::string(name));
    raiseClassEvent(*this, name, arguments);
}

void Window::addControl(const std::string& name, const Ref<Control>& control) {
    uiTrap();
    control->setName(name);
    controls_.push_back(control);
}

Ref<Control> Window::controlByName(std::string_view name) const {
    // The first control with the name wins, so a later duplicate is never found; nullptr when none
    // matches.
    auto found = std::find_if(controls_.begin(), controls_.end(),
                              [&](const Ref<Control>& c) { return c->Name() == name; });
    return found == controls_.end() ? nullptr : *found;
}

void Window::setBackdrop(const Ref<Picture>& picture) {
    uiTrap();
    backdrop_ = picture;
    // Each control re-evaluates the new backdrop; the repaint then lets ContentArea::paintEvent
    // draw the picture.
    for (const Ref<Control>& control : controls_)
        if (auto* rect = dynCast<RectControl>(control.get()))
            rect->followBackdrop();
    // content_ is a QPointer and becomes null once the ContentArea is destroyed.
    if (content_)
        content_->update();
}

Ref<fw::MenuBar> Window::MenuBar() const {
    uiTrap();
    return menuBar_;
}

void Window::setMenuBar(const Ref<fw::MenuBar>& bar) {
    uiTrap();
    menuBar_ = bar;
    installMenuBarView();
}

void Window::addMenuHandler(const std::string& itemName, Invoker entry) {
    uiTrap();
    menuHandlers_.emplace_back(itemName, std::move(entry));
}

bool Window::hasMenuHandler(std::string_view itemName) const {
    return std::any_of(menuHandlers_.begin(), menuHandlers_.end(),
                       [&](const auto& handler) { return handler.first == itemName; });
}

bool Window::handleMenuCommand(MenuItem& item) {
    auto handler = std::find_if(menuHandlers_.begin(), menuHandlers_.end(),
                                [&](const auto& h) { return h.first == item.Name(); });
    // false means no handler by this name, so the caller may look elsewhere.
    if (handler == menuHandlers_.end())
        return false;
    bool handled = false;
    guardedHandler(this, [&] {
        Variant result = handler->second(this, nullptr);
        // Only a Variant holding bool true counts as handled. Any other result, or an exception
        // caught by guardedHandler, leaves handled false.
        handled = std::holds_alternative<bool>(result) && std::get<bool>(result);
    });
    return handled;
}

// Drops any old view first. Before the widget exists, setMenuBar only stores the bar.
void Window::installMenuBarView() {
    menuBarView_.reset();
    if (!menuBar_ || !widget_)
        return;
    menuBarView_ = std::make_unique<MenuBarView>(menuBar_, *this);
    widget_->columns()->setMenuBar(menuBarView_->widget());
    // Reapplies the stored visibility to the new view.
    setMenuBarVisible(menuBarVisible_);
}

void Window::unifiedClose() {
    // Kept because the program's design asks for the window's type as it closes; the answer is
    // not used.
    getType(*this);
    // A plain pointer, not a Ref, so the queued call does not keep the window alive; it is used
    // only for address comparison.
    const Window* closing = this;
    // The window leaves the framework's list once its close event has been handled.
    QMetaObject::invokeMethod(
        qApp,
        [closing] {
            // Queued, because dropping the list's reference directly could destroy the Window and
            // its WindowWidget while that widget's closeEvent is still on the stack.
            std::erase_if(windowList(), [&](const Ref<Window>& w) { return w.get() == closing; });
        },
        Qt::QueuedConnection);
}

QWidget* Window::contentArea() const {
    return content_;
}
QWidget* Window::widget() const {
    return widget_.get();
}

const std::vector<Ref<Window>>& Window::openWindows() {
    return windowList();
}

Ref<Window> Window::getImplicitWindow(std::string_view className) {
    for (const Ref<Window>& window : windowList())
        if (window->classTable().name == className)
            return window;
    return nullptr;
}

void Window::releaseOpenWindows() {
    // Moved into a local and the list cleared, so the windows are destroyed at the end of the
    // function with the list already empty. A moved-from vector has no guaranteed contents, hence
    // the clear.
    std::vector<Ref<Window>> windows = std::move(windowList());
    windowList().clear();
}

void Window::setWidth(int32_t width) {
    // Changes the content area's design size, which is also its sizeHint; the call does nothing
    // before the widget exists.
    if (content_)
        content_->setDesignSize(QSize(width, content_->designSize().height()));
}

int32_t Window::Width() const {
    return content_ ? content_->designSize().width() : 0;
}

void Window::setHeight(int32_t height) {
    if (content_)
        content_->setDesignSize(QSize(content_->designSize().width(), height));
}

int32_t Window::Height() const {
    return content_ ? content_->designSize().height() : 0;
}

void Window::setMinWidth(int32_t width) {
    minimumSize_.setWidth(width);
    updateSizeLimits();
}

void Window::setMinHeight(int32_t height) {
    minimumSize_.setHeight(height);
    updateSizeLimits();
}

void Window::setMaxWidth(int32_t width) {
    maximumSize_.setWidth(width);
    updateSizeLimits();
}

void Window::setMaxHeight(int32_t height) {
    maximumSize_.setHeight(height);
    updateSizeLimits();
}

void Window::setResizeable(bool resizeable) {
    resizeable_ = resizeable;
    updateSizeLimits();
}

void Window::updateSizeLimits() {
    if (!content_)
        return;
    // A fixed window takes the design size as both minimum and maximum. The stored limits stay,
    // and turning resizing back on restores them.
    if (!resizeable_) {
        content_->setFixedSize(content_->sizeHint());
        return;
    }
    content_->setMinimumSize(minimumSize_);
    content_->setMaximumSize(maximumSize_);
}

void Window::setTitle(const std::string& title) {
    if (widget_)
        widget_->setWindowTitle(QString::fromStdString(title));
}

std::string Window::Title() const {
    return widget_ ? widget_->windowTitle().toStdString() : std::string();
}

void Window::setVisible(bool visible) {
    // Before the build, the value only decides whether Constructor shows the widget.
    if (built_)
        widget_->setVisible(visible);
    else
        visibleWhenBuilt_ = visible;
}

bool Window::Visible() const {
    return built_ ? widget_->isVisible() : visibleWhenBuilt_;
}

// Every button of the title bar shows until the first of them is set; from then on the window
// asks for the buttons that it names.
void Window::setTitleBarButton(Qt::WindowType button, bool shown) {
    if (!widget_)
        return;
    Qt::WindowFlags flags = widget_->windowFlags();
    // Example: setCloseButton(false) on a fresh window first takes the full button set, then
    // clears only the close button, leaving the title, system menu, maximize and minimize buttons.
    if (!flags.testFlag(Qt::CustomizeWindowHint))
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint;
    widget_->setWindowFlags(flags.setFlag(button, shown));
}

bool Window::showsTitleBarButton(Qt::WindowType button) const {
    if (!widget_)
        return false;
    const Qt::WindowFlags flags = widget_->windowFlags();
    // Without CustomizeWindowHint, every button reports as shown.
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(button);
}

void Window::setMenuBarVisible(bool visible) {
    menuBarVisible_ = visible;
    if (widget_ && widget_->columns()->menuBar())
        widget_->columns()->menuBar()->setVisible(visible);
}

void guardedHandler(Window* window, const std::function<void()>& handler) {
    // busy_ counts nested handlers, so a close waits for the outermost one to end.
    if (window)
        ++window->busy_;
    guarded(handler);
    if (!window)
        return;
    // std::exchange resets the flag, so a deferred close is asked for once. Queued, so closeEvent
    // runs after this call returns and finds busy_ at 0.
    if (--window->busy_ == 0 && std::exchange(window->closeAfterHandler_, false))
        QMetaObject::invokeMethod(
            window->widget(), [widget = window->widget()] { widget->close(); },
            Qt::QueuedConnection);
}

} // namespace fw

#pragma once

#include "Component.h"
#include "MenuBarView.h"

#include "framework/runtime/Casting.h"

#include <QPointer>
#include <QSize>

#include <functional>

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace fw {

class Control;
class MenuBar;
class Picture;
class WindowWidget;
class ContentArea;

// A top-level window: a menu bar above a content area, the controls held by name, a backdrop
// picture. Building it raises the class's Layout, CreateControls and AddMenuHandlers events,
// in that order, where the class implements them; the framework then keeps the window until it
// is closed.
class Window : public Component, public MenuCommandTarget {
    FW_OBJECT
public:
    Window();
    ~Window() override;

    // The default window constructor: the main-thread check, then the window is built.
    void Constructor();

    // A new, unconstructed, unnamed control of class T made for this window.
    template <class T> Ref<T> newControl() {
        auto control = makeRef<T>();
        control->attachTo(*this);
        return control;
    }
    void addControl(const std::string& name, const Ref<Control>& control);
    Ref<Control> controlByName(std::string_view name) const;
    const std::vector<Ref<Control>>& controls() const { return controls_; }

    Ref<Picture> Backdrop() const { return backdrop_; }
    void setBackdrop(const Ref<Picture>& picture);
    // fw::MenuBar names the class: inside Window, MenuBar is the getter.
    Ref<fw::MenuBar> MenuBar() const;
    void setMenuBar(const Ref<fw::MenuBar>& bar);
    // Tests only: the view that shows the menu bar, or nullptr.
    const MenuBarView* menuBarView() const { return menuBarView_.get(); }

    // Menu commands: choosing an item of this name calls the entry with the window; a True
    // result means the command was handled.
    void addMenuHandler(const std::string& itemName, Invoker entry);
    bool hasMenuHandler(std::string_view itemName) const override;
    bool handleMenuCommand(MenuItem& item) override;

    // Moves the keyboard focus to the next control that takes Tab (or the previous one), round
    // the window's tab order; false when no control takes it.
    bool focusNext(bool forward);
    // Whether a handler of the program is running in this window.
    bool isBusy() const { return busy_ > 0; }

    // Window-coordinate content area below the menu bar.
    QWidget* contentArea() const;
    QWidget* widget() const;

    // The open windows that the framework keeps, and the one of a registered class name.
    static const std::vector<Ref<Window>>& openWindows();
    static Ref<Window> getImplicitWindow(std::string_view className);
    static void releaseOpenWindows();

    // The properties of the window's layout record that have an effect. Width and Height are
    // the content area's before the person resizes it.
    void setWidth(int32_t width);
    int32_t Width() const;
    void setHeight(int32_t height);
    int32_t Height() const;
    void setMinWidth(int32_t width);
    int32_t MinWidth() const { return minimumSize_.width(); }
    void setMinHeight(int32_t height);
    int32_t MinHeight() const { return minimumSize_.height(); }
    void setMaxWidth(int32_t width);
    int32_t MaxWidth() const { return maximumSize_.width(); }
    void setMaxHeight(int32_t height);
    int32_t MaxHeight() const { return maximumSize_.height(); }
    // A window that cannot be resized keeps its size whatever its limits.
    void setResizeable(bool resizeable);
    bool Resizeable() const { return resizeable_; }
    void setTitle(const std::string& title);
    std::string Title() const;
    void setVisible(bool visible);
    bool Visible() const;
    void setMenuBarVisible(bool visible);
    bool MenuBarVisible() const { return menuBarVisible_; }
    void setCloseButton(bool shown) { setTitleBarButton(Qt::WindowCloseButtonHint, shown); }
    bool CloseButton() const { return showsTitleBarButton(Qt::WindowCloseButtonHint); }
    void setMaximizeButton(bool shown) { setTitleBarButton(Qt::WindowMaximizeButtonHint, shown); }
    bool MaximizeButton() const { return showsTitleBarButton(Qt::WindowMaximizeButtonHint); }
    void setMinimizeButton(bool shown) { setTitleBarButton(Qt::WindowMinimizeButtonHint, shown); }
    bool MinimizeButton() const { return showsTitleBarButton(Qt::WindowMinimizeButtonHint); }

private:
    friend class WindowWidget;
    friend void guardedHandler(Window* window, const std::function<void()>& handler);
    // Raises one of the window's events through its class table (see raiseClassEvent), with a
    // trace line.
    void raiseClassEventTraced(std::string_view name, const ObjectArray& arguments);
    void installMenuBarView();
    void makeTabOrder();
    void focusFirstField();
    void updateSizeLimits();
    void setTitleBarButton(Qt::WindowType button, bool shown);
    bool showsTitleBarButton(Qt::WindowType button) const;
    void unifiedClose();

    std::unique_ptr<WindowWidget> widget_;
    QPointer<ContentArea> content_;
    std::vector<Ref<Control>> controls_;
    Ref<Picture> backdrop_;
    Ref<fw::MenuBar> menuBar_;
    std::unique_ptr<MenuBarView> menuBarView_;
    std::vector<std::pair<std::string, Invoker>> menuHandlers_;
    std::vector<std::weak_ptr<Object>> tabOrder_;
    int busy_ = 0;
    // A close was asked for while a handler ran; it is carried out when the handler ends.
    bool closeAfterHandler_ = false;
    bool built_ = false;
    // Kept by the window: the size limits count only together with Resizeable, the window
    // shows only once it is built, and the menu bar may come after its visibility was set.
    QSize minimumSize_{0, 0};
    QSize maximumSize_;
    bool resizeable_ = true;
    bool visibleWhenBuilt_ = true;
    bool menuBarVisible_ = true;
};

// Runs a handler of the program for the window (nullptr: none): no exception leaves it, and the
// window counts as busy meanwhile.
void guardedHandler(Window* window, const std::function<void()>& handler);

} // namespace fw

#pragma once

#include "Component.h"
#include "framework/runtime/Delegate.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

class QFont;
class QColor;

namespace fw {

class Window;

// The root of the control classes: a named part of a window whose events can be bound to
// delegates. Events: Close, CreatePane, Open.
class Control : public Component {
    FW_OBJECT
public:
    void attachTo(Window& window);
    Window* window() const;

    // Binds the delegate to that event of this one control; the binding keeps the delegate.
    void addEventHandler(const std::string& eventName, Delegate handler);
    // Calls the delegate bound to the event, if any, with this control as its argument.
    void raiseBoundEvent(std::string_view eventName);

    void setName(const std::string& name) { name_ = name; }
    const std::string& Name() const { return name_; }

private:
    std::weak_ptr<Object> window_;
    Window* windowPointer_ = nullptr;
    std::string name_;
    std::map<std::string, Delegate, std::less<>> handlers_;
};

// A control with a rectangle in window coordinates, anchoring locks, a font, a help tag, an
// enabled state, and a place in a container (and on a page of a tab panel).
class RectControl : public Control {
    FW_OBJECT
public:
    ~RectControl() override;

    // The default control constructor: the main-thread check, then the control's widget is
    // made in its window's content area.
    void Constructor();
    QWidget* widget() const { return widget_; }

    void setLeft(int32_t left);
    void setTop(int32_t top);
    void setWidth(int32_t width);
    void setHeight(int32_t height);
    void setLockLeft(bool lock) { locks_.left = lock; }
    void setLockTop(bool lock) { locks_.top = lock; }
    void setLockRight(bool lock) { locks_.right = lock; }
    void setLockBottom(bool lock) { locks_.bottom = lock; }
    void setTabPanelIndex(int32_t page) { page_ = page; }
    void setInitialParent(const std::string& containerName);
    void setTabIndex(int32_t index) { tabIndex_ = index; }
    // Whether Tab stops at the control where it takes the focus at all (a click still gives it
    // the focus).
    void setTabStop(bool tabStop) { tabStop_ = tabStop; }
    void setEnabled(bool enabled);
    void setVisible(bool visible);
    void setHelpTag(const std::string& helpTag);
    void setTextFont(const std::string& family);
    void setBold(bool bold);
    void setItalic(bool italic);
    void setUnderline(bool underline);
    // The font size in the unit of the text unit (0, the default unit, is pixels here).
    void setTextSize(float size);
    void setTextUnit(uint8_t unit);

    // The rectangle that the control was given, before its locks follow a resize.
    int32_t Left() const { return designRect_.left(); }
    int32_t Top() const { return designRect_.top(); }
    int32_t Width() const { return designRect_.width(); }
    int32_t Height() const { return designRect_.height(); }
    bool LockLeft() const { return locks_.left; }
    bool LockTop() const { return locks_.top; }
    bool LockRight() const { return locks_.right; }
    bool LockBottom() const { return locks_.bottom; }
    // The name of the container that holds the control; empty for none.
    std::string InitialParent() const;
    bool TabStop() const { return tabStop_; }
    std::string HelpTag() const;
    const std::string& TextFont() const { return fontFamily_; }
    bool Bold() const { return bold_; }
    bool Italic() const { return italic_; }
    bool Underline() const { return underline_; }

    bool Enabled() const;
    bool Visible() const { return visible_; }
    // Whether the control shows: visible, in a shown container, on the page shown.
    bool shown() const;
    QRect bounds() const;
    int32_t TabIndex() const { return tabIndex_; }
    // The widget that takes the keyboard focus for the control, and whether Tab stops there now:
    // the control is a tab stop that takes the focus, enabled and shown.
    QWidget* focusTarget() const;
    bool takesTab() const;
    int32_t TabPanelIndex() const { return page_; }
    RectControl* container() const { return container_; }

    // Repaints the control: at once where the frame clock allows (FrameClock), else with the
    // window's next paint.
    void Refresh(bool immediately);
    // Has the control painted with the window's next paint. Asking again before that paint
    // costs nothing, so a walk may ask at every step.
    void requestPaint();

    // Follows a change of the window's backdrop; a control that draws straight onto it keeps
    // what it draws readable there.
    virtual void followBackdrop() {}
    // Follows a resize of the window's content area with the locked edges.
    void followWindow(QSize contentSize);
    void updateShown();

protected:
    virtual QWidget* createWidget(QWidget* parent) = 0;
    // Whether a child of this container shows; a tab panel shows only its page's children.
    virtual bool showsChild(const RectControl& child) const;
    void adopt(RectControl& child);
    std::vector<RectControl*> children() const;

    void applyFont();

private:
    struct Locks {
        bool left = false, top = false, right = false, bottom = false;
    };

    void applyGeometry();

    QPointer<QWidget> widget_;
    QRect designRect_;
    QSize designContentSize_;
    QSize contentSize_;
    Locks locks_;
    int32_t page_ = 0;
    int32_t tabIndex_ = 0;
    bool tabStop_ = true;
    bool visible_ = true;
    RectControl* container_ = nullptr;
    // Set while a paint that the control asked for has not come; cleared by paintWatcher_ at
    // every paint of the widget, whatever caused it.
    bool paintRequested_ = false;
    QPointer<QObject> paintWatcher_;
    std::vector<std::weak_ptr<Object>> children_;
    std::string fontFamily_ = "System";
    float textSize_ = 0;
    uint8_t textUnit_ = 0;
    bool bold_ = false, italic_ = false, underline_ = false;
};

// A record's colour as Qt takes it, and a Qt colour as a record gives it.
QColor qColor(const Colour& colour);
Colour recordColour(const QColor& colour);

// The properties that every rectangle control's layout record carries.
void addRectControlProperties(ClassBuilder& builder);

} // namespace fw

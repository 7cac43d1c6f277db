/*
 * Gives each control a table of named events bound to delegates and a link to its window that does
 * not keep the window alive. A rectangle control builds its Qt widget in the window's content area
 * in Constructor, which needs attachTo to have run first. Its property setters store a value and
 * then push the stored state onto the widget again: geometry, font or visibility. Before
 * Constructor there is no widget, so those pushes do nothing. Repaints are merged: a flag set by
 * requestPaint stays set until a watcher on the widget sees the next paint.
 */
#include "Control.h"

#include "FrameClock.h"
#include "ToolTip.h"
#include "Window.h"
#include "framework/runtime/MainThread.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QWidget>

namespace fw {

namespace {

// Clears a control's paint request whenever the control's widget paints.
class PaintWatcher : public QObject {
public:
    // The widget becomes the watcher's parent, so Qt deletes the watcher along with the widget.
    PaintWatcher(QWidget* widget, bool& paintRequested)
        : QObject(widget), paintRequested_(paintRequested) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            paintRequested_ = false;
        // Returning false lets every event, paints included, go on to the widget.
        return false;
    }

private:
    // Points into the owning control; the control's destructor deletes the watcher so that this
    // reference is never used after the control is gone.
    bool& paintRequested_;
};

} // namespace

const ClassTable& Control::lookup() {
    // Built once, on the first call, and shared by every later call.
    static const ClassTable& table =
        ClassBuilder("Control").events({"Close", "CreatePane", "Open"}).build();
    return table;
}

void Control::attachTo(Window& window) {
    // Only a weak reference is kept, so the control never holds its window alive.
    window_ = window.shared_from_this();
    windowPointer_ = &window;
}

Window* Control::window() const {
    // Gives null both before attachTo and once the window is gone; the raw pointer is handed out
    // only while the weak reference still locks.
    return window_.expired() ? nullptr : windowPointer_;
}

void Control::addEventHandler(const std::string& eventName, Delegate handler) {
    // Each event holds one delegate, so binding the same event again replaces the earlier
    // delegate.
    handlers_.insert_or_assign(eventName, std::move(handler));
}

void Control::raiseBoundEvent(std::string_view eventName) {
    // The map's std::less<> comparator lets a string_view key be looked up without building a
    // std::string.
    auto bound = handlers_.find(eventName);
    if (bound == handlers_.end())
        return;
    const Delegate& handler = bound->second;
    // The argument holds a strong reference, so the control stays alive while its handler runs,
    // even if the handler drops every other reference to it.
    ObjectArray arguments{shared_from_this()};
    // The window passed here is null once the window has gone.
    guardedHandler(window(), [&] { handler(arguments); });
}

const ClassTable& RectControl::lookup() {
    // The lambda runs once, so the builder chain executes only on the first lookup; Control's
    // table is passed in as this table's base.
    static const ClassTable& table = []() -> const ClassTable& {
        ClassBuilder builder("RectControl", &Control::lookup());
        addRectControlProperties(builder);
        return builder.build();
    }();
    return table;
}

void addRectControlProperties(ClassBuilder& builder) {
    using C = RectControl;
    builder
        .property(property("Name", &Control::Name, &Control::setName))
        // Changes nothing here: every control is found by its name alone.
        .property(storedProperty("Index", ValueType::Int32))
        .property(property("Left", &C::Left, &C::setLeft))
        .property(property("Top", &C::Top, &C::setTop))
        .property(property("Width", &C::Width, &C::setWidth))
        .property(property("Height", &C::Height, &C::setHeight))
        .property(property("LockLeft", &C::LockLeft, &C::setLockLeft))
        .property(property("LockTop", &C::LockTop, &C::setLockTop))
        .property(property("LockRight", &C::LockRight, &C::setLockRight))
        .property(property("LockBottom", &C::LockBottom, &C::setLockBottom))
        .property(property("TabPanelIndex", &C::TabPanelIndex, &C::setTabPanelIndex))
        .property(property("InitialParent", &C::InitialParent, &C::setInitialParent))
        .property(property("TabIndex", &C::TabIndex, &C::setTabIndex))
        .property(property("TabStop", &C::TabStop, &C::setTabStop))
        .property(property("Enabled", &C::Enabled, &C::setEnabled))
        .property(property("Visible", &C::Visible, &C::setVisible))
        .property(property("HelpTag", &C::HelpTag, &C::setHelpTag))
        // Changes nothing here: the desktop's style draws the controls of an inactive window.
        .property(storedProperty("AutoDeactivate", ValueType::Boolean))
        .property(property("TextFont", &C::TextFont, &C::setTextFont))
        .property(property("Bold", &C::Bold, &C::setBold))
        .property(property("Italic", &C::Italic, &C::setItalic))
        .property(property("Underline", &C::Underline, &C::setUnderline))
        // Change nothing here: no control is bound to a database.
        .property(storedProperty("DataSource", ValueType::String))
        .property(storedProperty("DataField", ValueType::String));
}

// The widget belongs to the window's content area, and may outlive the control.
RectControl::~RectControl() {
    // Removes the event filter that writes into this control's paint flag. The pointer is already
    // null if the widget, the watcher's parent, has deleted it, and deleting null does nothing.
    delete paintWatcher_;
}

void RectControl::Constructor() {
    uiTrap();
    Window* owner = window();
    // Without a live window there is no content area to build the widget in.
    if (!owner)
        throw NilObjectException();
    widget_ = createWidget(owner->contentArea());
    paintWatcher_ = new PaintWatcher(widget_, paintRequested_);
    // Both sizes start equal, so the locks move nothing until followWindow reports a different
    // content size.
    contentSize_ = designContentSize_ = owner->contentArea()->size();
    // The font is applied only now, because before the widget exists applyFont has nothing to act
    // on.
    applyFont();
    followBackdrop();
    widget_->show();
}

void RectControl::setLeft(int32_t left) {
    // moveLeft and moveTop keep the size, while setWidth and setHeight keep the left and top
    // edges, so each property changes one value only.
    designRect_.moveLeft(left);
    applyGeometry();
}

void RectControl::setTop(int32_t top) {
    designRect_.moveTop(top);
    applyGeometry();
}

void RectControl::setWidth(int32_t width) {
    designRect_.setWidth(width);
    applyGeometry();
}

void RectControl::setHeight(int32_t height) {
    designRect_.setHeight(height);
    applyGeometry();
}

void RectControl::setInitialParent(const std::string& containerName) {
    Window* owner = window();
    // An empty name, or no window, leaves the control where it is.
    if (containerName.empty() || !owner)
        return;
    Ref<Control> found = owner->controlByName(containerName);
    auto* containerControl = dynCast<RectControl>(found.get());
    // A name that matches nothing, or that matches a control with no rectangle, throws.
    if (!containerControl)
        throw NilObjectException(0, "no container named " + containerName);
    containerControl->adopt(*this);
}

std::string RectControl::InitialParent() const {
    return container_ ? container_->Name() : std::string();
}

void RectControl::adopt(RectControl& child) {
    child.container_ = this;
    // The list holds weak references, so a container never keeps its children alive; children()
    // skips any child that has since been destroyed.
    children_.push_back(child.weak_from_this());
    child.updateShown();
}

std::vector<RectControl*> RectControl::children() const {
    std::vector<RectControl*> alive;
    for (const auto& child : children_)
        if (auto object = child.lock())
            alive.push_back(dynCast<RectControl>(object.get()));
    return alive;
}

QWidget* RectControl::focusTarget() const {
    QWidget* target = widget_;
    // Follows the whole chain of focus proxies to the widget at its end.
    while (target && target->focusProxy())
        target = target->focusProxy();
    return target;
}

bool RectControl::takesTab() const {
    QWidget* target = focusTarget();
    // Qt::TabFocus is one bit of the policy, so StrongFocus and WheelFocus pass this test and
    // ClickFocus does not.
    return tabStop_ && target && (target->focusPolicy() & Qt::TabFocus) && target->isEnabled() &&
           shown();
}

void RectControl::setEnabled(bool enabled) {
    uiTrap();
    if (widget_)
        widget_->setEnabled(enabled);
}

bool RectControl::Enabled() const {
    return widget_ && widget_->isEnabled();
}

void RectControl::setVisible(bool visible) {
    visible_ = visible;
    updateShown();
}

bool RectControl::shown() const {
    // Walks up the chain of containers. For example, a visible child of a tab panel whose
    // showsChild rejects its page is not shown, and neither are that child's own children.
    return visible_ && (!container_ || (container_->shown() && container_->showsChild(*this)));
}

bool RectControl::showsChild(const RectControl&) const {
    return true;
}

void RectControl::updateShown() {
    if (widget_)
        widget_->setVisible(shown());
    // A child's shown() depends on its container, so the change is passed down the whole subtree.
    for (RectControl* child : children())
        child->updateShown();
}

// The help tag is the control's tooltip and, for the accessibility layer, its description; a
// control that passes its focus on describes the widget that takes it too.
void RectControl::setHelpTag(const std::string& helpTag) {
    if (!widget_)
        return;
    const QString text = QString::fromStdString(helpTag);
    widget_->setToolTip(wrappingToolTip(text));
    // When there is no focus proxy, focusTarget is the widget itself, and the same description is
    // simply set twice.
    for (QWidget* described : {widget_.data(), focusTarget()})
        described->setAccessibleDescription(text);
}

std::string RectControl::HelpTag() const {
    // The description is read back from the widget, so the value is lost when there is no widget.
    return widget_ ? widget_->accessibleDescription().toStdString() : std::string();
}

void RectControl::setTextFont(const std::string& family) {
    fontFamily_ = family;
    applyFont();
}

void RectControl::setBold(bool bold) {
    bold_ = bold;
    applyFont();
}

void RectControl::setItalic(bool italic) {
    italic_ = italic;
    applyFont();
}

void RectControl::setUnderline(bool underline) {
    underline_ = underline;
    applyFont();
}

void RectControl::setTextSize(float size) {
    uiTrap();
    textSize_ = size;
    applyFont();
}

void RectControl::setTextUnit(uint8_t unit) {
    uiTrap();
    textUnit_ = unit;
    applyFont();
}

// "System" is the desktop's default font; a size in the default unit is in pixels, as one point
// was one pixel where these layouts were drawn.
void RectControl::applyFont() {
    if (!widget_)
        return;
    // Each call starts again from the application font, so clearing a flag or the size returns the
    // widget to the default.
    QFont font = QApplication::font();
    if (fontFamily_ != "System" && !fontFamily_.empty())
        font.setFamily(QString::fromStdString(fontFamily_));
    if (textSize_ > 0)
        font.setPixelSize(int(textSize_ + 0.5f));
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    widget_->setFont(font);
}

QColor qColor(const Colour& colour) {
    // Only red, green and blue are passed, so the QColor is always fully opaque.
    return QColor(colour.red, colour.green, colour.blue);
}

Colour recordColour(const QColor& colour) {
    // Each component of a QColor is in 0 to 255, so it fits in a uint8_t; the alpha is dropped.
    return Colour{uint8_t(colour.red()), uint8_t(colour.green()), uint8_t(colour.blue())};
}

QRect RectControl::bounds() const {
    return widget_ ? widget_->geometry() : QRect();
}

void RectControl::Refresh(bool immediately) {
    uiTrap();
    if (!widget_)
        return;
    // An immediate repaint happens only when it is asked for and FrameClock says one is due;
    // otherwise the paint is queued like any other request.
    if (immediately && FrameClock::immediateRepaintDue()) {
        widget_->repaint();
        FrameClock::repainted();
    } else {
        requestPaint();
    }
}

void RectControl::requestPaint() {
    // While a requested paint has not yet arrived, further calls return here, so widget_->update
    // is called once per paint.
    if (!widget_ || paintRequested_)
        return;
    paintRequested_ = true;
    widget_->update();
}

void RectControl::followWindow(QSize contentSize) {
    contentSize_ = contentSize;
    applyGeometry();
}

void RectControl::applyGeometry() {
    if (!widget_)
        return;
    // For example, with a design content area of 400 by 300 resized to 500 by 300, dx is 100. A
    // control locked left and right grows from 80 to 180 wide, a control locked right only moves
    // 100 to the right, and an unlocked control stays where it is.
    int dx = contentSize_.width() - designContentSize_.width();
    int dy = contentSize_.height() - designContentSize_.height();
    QRect rect = designRect_;
    if (locks_.right && locks_.left)
        rect.setWidth(rect.width() + dx);
    else if (locks_.right)
        rect.translate(dx, 0);
    if (locks_.bottom && locks_.top)
        rect.setHeight(rect.height() + dy);
    else if (locks_.bottom)
        rect.translate(0, dy);
    widget_->setGeometry(rect);
}

} // namespace fw

/*
 * Wraps a QGroupBox as a control whose Caption property reads and writes the box's title, and
 * recolours that title so that it stands out on the owning window's backdrop picture.
 */
#include "GroupBox.h"

#include "Window.h"
#include "framework/files/Picture.h"

#include <QGroupBox>

namespace fw {

namespace {

QColor textColourOver(const QImage& backdrop) {
    // Scaling the backdrop to one pixel with smooth filtering averages its colour; a lightness of
    // 128 or more, such as a mid grey, gives black text.
    const QColor average =
        backdrop.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
    return average.lightness() >= 128 ? Qt::black : Qt::white;
}

} // namespace

const ClassTable& GroupBox::lookup() {
    static const ClassTable& table =
        ClassBuilder("GroupBox", &RectControl::lookup())
            .property(property("Caption", &GroupBox::Caption, &GroupBox::setCaption))
            .build();
    return table;
}

QWidget* GroupBox::createWidget(QWidget* parent) {
    return new QGroupBox(parent);
}

void GroupBox::setCaption(const std::string& caption) {
    static_cast<QGroupBox*>(widget())->setTitle(QString::fromStdString(caption));
}

std::string GroupBox::Caption() const {
    return static_cast<QGroupBox*>(widget())->title().toStdString();
}

void GroupBox::followBackdrop() {
    Window* owner = window();
    Ref<Picture> backdrop = owner ? owner->Backdrop() : nullptr;
    // A control outside a window, or one whose window has no backdrop, goes back to a
    // default-constructed palette.
    if (!backdrop) {
        widget()->setPalette(QPalette());
        return;
    }
    QPalette palette = widget()->palette();
    const QColor text = textColourOver(backdrop->image());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, text);
    widget()->setPalette(palette);
}

} // namespace fw

#include "Label.h"

#include "LabelWidget.h"
#include "framework/runtime/MainThread.h"

#include <QPalette>

namespace fw {

const ClassTable& Label::lookup() {
    static const ClassTable& table =
        ClassBuilder("Label", &RectControl::lookup())
            .property(property("Text", &Label::setText))
            .property(property("TextAlign", &Label::setTextAlign))
            .property(propertyThenUpdate("TextColor", ValueType::Colour, &Label::applyTextColor))
            .property(property("MultiLine", &Label::setMultiLine))
            // Changes nothing here: the records make no label selectable.
            .property(storedProperty("Selectable", ValueType::Boolean))
            // Changes nothing here: a label always lets what lies beneath it show through.
            .property(storedProperty("Transparent", ValueType::Boolean))
            .build();
    return table;
}

QWidget* Label::createWidget(QWidget* parent) {
    return new LabelWidget(parent);
}

LabelWidget* Label::labelWidget() const {
    return static_cast<LabelWidget*>(widget());
}

void Label::setText(const std::string& text) {
    uiTrap();
    labelWidget()->setText(text);
    requestPaint();
}

const std::string& Label::text() const {
    return labelWidget()->utf8Text();
}

void Label::setTextAlign(int32_t alignment) {
    static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter,
                                                   Qt::AlignRight};
    Qt::Alignment chosen = alignment >= 0 && alignment < 4 ? horizontal[alignment] : Qt::AlignLeft;
    labelWidget()->setAlignment(chosen | Qt::AlignVCenter);
    requestPaint();
}

// The record's colour where the label is enabled; a disabled label looks disabled.
void Label::applyTextColor() {
    QPalette palette = labelWidget()->palette();
    const Colour colour = value<Colour>("TextColor");
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, qColor(colour));
    labelWidget()->setPalette(palette);
    requestPaint();
}

void Label::setElided(bool elided) {
    labelWidget()->setElided(elided);
    requestPaint();
}

void Label::setMultiLine(bool multiLine) {
    labelWidget()->setWordWrap(multiLine);
    requestPaint();
}

} // namespace fw

/*
 * Backs the Label control with a LabelWidget. The class table maps record properties to the
 * accessors here, and each setter changes the widget and then asks for a paint itself, since the
 * widget's setters do not. Text reads back as the widget's stored UTF-8 string, with no
 * conversion.
 */
#include "Label.h"

#include "LabelWidget.h"
#include "framework/runtime/MainThread.h"

#include <QPalette>

namespace fw {

const ClassTable& Label::lookup() {
    static const ClassTable& table =
        ClassBuilder("Label", &RectControl::lookup())
            .property(property("Text", &Label::Text, &Label::setText))
            .property(property("TextAlign", &Label::TextAlign, &Label::setTextAlign))
            .property(property("TextColor", &Label::TextColor, &Label::setTextColor))
            .property(property("MultiLine", &Label::MultiLine, &Label::setMultiLine))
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

const std::string& Label::Text() const {
    return labelWidget()->utf8Text();
}

void Label::setTextAlign(int32_t alignment) {
    static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignHCenter,
                                                   Qt::AlignRight};
    // Values outside 0 to 3 align left, yet textAlign_ keeps them as given: 7 aligns left and
    // reads back as 7. Vertical centring is always added.
    Qt::Alignment chosen = alignment >= 0 && alignment < 4 ? horizontal[alignment] : Qt::AlignLeft;
    textAlign_ = alignment;
    labelWidget()->setAlignment(chosen | Qt::AlignVCenter);
    requestPaint();
}

void Label::setTextColor(const Colour& colour) {
    QPalette palette = labelWidget()->palette();
    // Only the Active and Inactive groups change; the Disabled group keeps the palette's colour,
    // which is how a disabled label still looks disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, qColor(colour));
    labelWidget()->setPalette(palette);
    requestPaint();
}

Colour Label::TextColor() const {
    // Reads the Active group, one of the two groups that the setter writes.
    return recordColour(labelWidget()->palette().color(QPalette::Active, QPalette::WindowText));
}

void Label::setElided(bool elided) {
    labelWidget()->setElided(elided);
    requestPaint();
}

void Label::setMultiLine(bool multiLine) {
    labelWidget()->setWordWrap(multiLine);
    requestPaint();
}

bool Label::MultiLine() const {
    return labelWidget()->wordWrap();
}

} // namespace fw

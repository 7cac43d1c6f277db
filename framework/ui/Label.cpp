#include "Label.h"

#include "LabelWidget.h"
#include "framework/runtime/MainThread.h"

namespace fw {

const ClassTable& Label::lookup() {
    static const ClassTable& table =
        ClassBuilder("Label", &RectControl::lookup())
            .property(property("Text", &Label::setText))
            .property(property("TextAlign", &Label::setTextAlign))
            .property(storedProperty("TextColor", ValueType::Colour))
            .property(property("MultiLine", &Label::setMultiLine))
            .property(storedProperty("Selectable", ValueType::Boolean))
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

void Label::setMultiLine(bool multiLine) {
    labelWidget()->setWordWrap(multiLine);
    requestPaint();
}

} // namespace fw

#include "PushButton.h"

#include <QPushButton>

namespace fw {

const ClassTable& PushButton::lookup() {
    static const ClassTable& table = ClassBuilder("PushButton", &RectControl::lookup())
                                         .event("Action")
                                         .property(property("Caption", &PushButton::setCaption))
                                         .property(property("Default", &PushButton::setDefault))
                                         .property(storedProperty("Cancel", ValueType::Boolean))
                                         .property(storedProperty("ButtonStyle", ValueType::Int32))
                                         .build();
    return table;
}

QWidget* PushButton::createWidget(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { raiseEvent("Action"); });
    return button;
}

void PushButton::setCaption(const std::string& caption) {
    static_cast<QPushButton*>(widget())->setText(QString::fromStdString(caption));
}

std::string PushButton::caption() const {
    return static_cast<QPushButton*>(widget())->text().toStdString();
}

void PushButton::setDefault(bool isDefault) {
    static_cast<QPushButton*>(widget())->setDefault(isDefault);
}

} // namespace fw

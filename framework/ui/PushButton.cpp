#include "PushButton.h"

#include <QKeyEvent>
#include <QPushButton>

namespace fw {

namespace {

// A push button that Return presses too, as Space does, while it has the focus.
class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
            click();
        else
            QPushButton::keyPressEvent(event);
    }
};

} // namespace

const ClassTable& PushButton::lookup() {
    static const ClassTable& table =
        ClassBuilder("PushButton", &RectControl::lookup())
            .event("Action")
            .property(property("Caption", &PushButton::Caption, &PushButton::setCaption))
            .property(property("Default", &PushButton::Default, &PushButton::setDefault))
            // Changes nothing here: no button of the records is a
            // cancel button, which Escape would press.
            .property(storedProperty("Cancel", ValueType::Boolean))
            // Changes nothing here: 0 is the plain push button.
            .property(storedProperty("ButtonStyle", ValueType::Int32))
            .build();
    return table;
}

QWidget* PushButton::createWidget(QWidget* parent) {
    auto* button = new ButtonWidget(parent);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] { raiseBoundEvent("Action"); });
    return button;
}

void PushButton::setCaption(const std::string& caption) {
    static_cast<QPushButton*>(widget())->setText(QString::fromStdString(caption));
}

std::string PushButton::Caption() const {
    return static_cast<QPushButton*>(widget())->text().toStdString();
}

void PushButton::setDefault(bool isDefault) {
    static_cast<QPushButton*>(widget())->setDefault(isDefault);
}

bool PushButton::Default() const {
    return static_cast<QPushButton*>(widget())->isDefault();
}

} // namespace fw

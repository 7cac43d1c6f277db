#include "GroupBox.h"

#include <QGroupBox>

namespace fw {

const ClassTable& GroupBox::lookup() {
    static const ClassTable& table = ClassBuilder("GroupBox", &RectControl::lookup())
                                         .property(property("Caption", &GroupBox::setCaption))
                                         .build();
    return table;
}

QWidget* GroupBox::createWidget(QWidget* parent) {
    return new QGroupBox(parent);
}

void GroupBox::setCaption(const std::string& caption) {
    static_cast<QGroupBox*>(widget())->setTitle(QString::fromStdString(caption));
}

} // namespace fw

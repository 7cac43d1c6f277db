/*
 * Gives every TextArea among the controls an accessible name, comparing each one with every
 * control in the list, so the work grows with the number of fields times the number of controls.
 */
#include "FieldNames.h"

#include "Label.h"
#include "TabPanel.h"
#include "TextArea.h"

#include <QWidget>

namespace fw {

namespace {

// The label to the left of the field whose middle lies within the field's height, nearest to it.
const Label* labelBeside(const TextArea& field, const std::vector<Ref<Control>>& controls) {
    const QRect place = field.bounds();
    const Label* nearest = nullptr;
    for (const Ref<Control>& control : controls) {
        const auto* label = dynCast<Label>(control.get());
        if (!label || label->container() != field.container() ||
            label->TabPanelIndex() != field.TabPanelIndex())
            continue;
        const QRect labelPlace = label->bounds();
        const int middle = labelPlace.center().y();
        // Only a label wholly to the left counts, its right edge before the field's left; among
        // those the largest right edge wins: with edges at 40 and 90 and the field starting at
        // 100, the label ending at 90 names it.
        if (labelPlace.right() < place.left() && middle >= place.top() &&
            middle <= place.bottom() &&
            (!nearest || labelPlace.right() > nearest->bounds().right()))
            nearest = label;
    }
    return nearest;
}

QString nameOf(const TextArea& field, const std::vector<Ref<Control>>& controls) {
    if (const Label* label = labelBeside(field, controls))
        return QString::fromStdString(label->Text());
    // Only a page index above 0 takes the page's caption; a field at index 0 or below, or outside
    // a tab panel, falls to the empty name.
    if (const auto* panel = dynCast<TabPanel>(field.container());
        panel && field.TabPanelIndex() > 0)
        return panel->pageCaption(field.TabPanelIndex());
    return {};
}

} // namespace

void nameFieldsByTheirLabels(const std::vector<Ref<Control>>& controls) {
    for (const Ref<Control>& control : controls)
        if (auto* field = dynCast<TextArea>(control.get()))
            field->setAccessibleName(nameOf(*field, controls));
}

} // namespace fw

#pragma once

#include "framework/runtime/Ref.h"

#include <vector>

namespace fw {

class Control;

// Names each text field for the accessibility layer after what a person reads beside it: the
// label that stands to its left on the same line, in the same container and on the same page;
// else the caption of the tab panel's page that it lies on. A field that has neither keeps no
// name, as a Qt field without a buddy label does.
void nameFieldsByTheirLabels(const std::vector<Ref<Control>>& controls);

} // namespace fw

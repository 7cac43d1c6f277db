#pragma once

#include "Component.h"

namespace fw {

// The framework's application object: the program registers one at start-up; its events all
// keep the framework's own handling unless a subclass implements them.
class Application : public Component {
    FW_OBJECT
};

} // namespace fw

#pragma once

#include "framework/ui/Application.h"

namespace quorvelle {

// The application object: exactly a bare Application, with an empty constructor.
class App : public fw::Application {
    FW_OBJECT
public:
    void Constructor() {}
};

} // namespace quorvelle

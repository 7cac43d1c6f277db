#pragma once

#include "framework/ui/Application.h"

namespace quorvelle {

// The application object, kept because the program's design has one: exactly a bare Application,
// with an empty constructor, which the framework keeps and nothing asks for.
class App : public fw::Application {
    FW_OBJECT
public:
    void Constructor() {}
};

} // namespace quorvelle

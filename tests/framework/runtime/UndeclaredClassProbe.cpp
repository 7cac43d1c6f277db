// Compiled by the tests, never linked. Undeclared leaves out FW_OBJECT, so it would share its
// parent's class table. Built with REFUSED_IN_<spelling> defined, the file names Undeclared in
// that spelling, and the compiler must refuse it; built without, every spelling names Declared
// and the file must compile, so a refusal has no other cause.
#include "framework/runtime/Casting.h"

namespace probe {

class Parent : public fw::Object {
    FW_OBJECT
};

class Declared : public Parent {
    FW_OBJECT
};

class Undeclared : public Parent {};

void nameTheClass() {
    fw::Ref<Parent> object;
#if defined(REFUSED_IN_isa)
    (void)fw::isa<Undeclared>(object);
#elif defined(REFUSED_IN_dynCast)
    (void)fw::dynCast<Undeclared>(object);
#elif defined(REFUSED_IN_cast)
    (void)fw::cast<Undeclared>(object);
#elif defined(REFUSED_IN_makeRef)
    (void)fw::makeRef<Undeclared>();
#else
    (void)fw::isa<Declared>(object);
    (void)fw::dynCast<Declared>(object);
    (void)fw::cast<Declared>(object);
    (void)fw::makeRef<Declared>();
#endif
}

} // namespace probe

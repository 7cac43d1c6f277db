/*
 * Checks that member access through a nil Ref raises NilObjectException. Also checks that
 * ModuleVariable::exit drops only the variable's own reference, sets the variable nil before any
 * destructor runs, and traces the release under the variable's name.
 */
#include "TestClasses.h"

#include "framework/runtime/Ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fw::NilObjectException;
using fw::Ref;
using runtime_test::Shape;

TEST(Ref, MemberAccessThroughNilRaisesNilObjectException) {
    Ref<Shape> nothing;
    EXPECT_THROW(nothing->draw(), NilObjectException);
    // Reading a field goes through operator-> as well, so it raises too.
    EXPECT_THROW((void)nothing->draws, NilObjectException);
    EXPECT_THROW((void)*nothing, NilObjectException);
    EXPECT_EQ(nothing.get(), nullptr);
}

// A module-level variable whose object looks back at the variable while it is destroyed.
struct Watcher;
// The variable is given Watcher while it is only declared, so the destructor below can read the
// variable.
fw::ModuleVariable<Watcher> moduleWatcher("RefTest.moduleWatcher");
bool destroyed = false;
bool variableWasNilInDestructor = false;

struct Watcher {
    ~Watcher() {
        destroyed = true;
        // Reads the module variable from inside the destructor that exit triggers.
        variableWasNilInDestructor = !moduleWatcher;
    }
};

TEST(ModuleVariable, ExitSetsTheVariableToNilBeforeTheDestructorRuns) {
    moduleWatcher = fw::makeRef<Watcher>();
    moduleWatcher.exit();
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(variableWasNilInDestructor);
    EXPECT_FALSE(moduleWatcher);
}

TEST(ModuleVariable, ExitKeepsAnObjectThatOthersStillHold) {
    fw::ModuleVariable<Shape> variable("Module.shape");
    variable = fw::makeRef<Shape>();
    std::weak_ptr<Shape> observer = variable.weak();
    Ref<Shape> other = variable;
    // other still holds the object, so exit only clears the variable.
    variable.exit();
    EXPECT_FALSE(variable);
    EXPECT_FALSE(observer.expired());
    other = nullptr;
    EXPECT_TRUE(observer.expired());
}

TEST(ModuleVariable, ExitTracesTheNamedReleaseAndNothingForNil) {
    std::vector<std::string> trace;
    fw::setRuntimeTrace([&](std::string_view event) { trace.emplace_back(event); });
    fw::ModuleVariable<Shape> variable("Module.shape");
    variable = fw::makeRef<Shape>();
    variable.exit();
    variable.exit();
    // Cleared before the checks, so the hook, which captures the local trace, is not called once
    // trace is gone.
    fw::setRuntimeTrace(nullptr);
    EXPECT_FALSE(variable);
    // The second exit finds the variable nil and adds no line.
    EXPECT_EQ(trace, std::vector<std::string>{"Release Module.shape"});
}

} // namespace

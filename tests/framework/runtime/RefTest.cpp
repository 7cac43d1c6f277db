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
    EXPECT_THROW((void)nothing->draws, NilObjectException);
    EXPECT_THROW((void)*nothing, NilObjectException);
    EXPECT_EQ(nothing.get(), nullptr);
}

// A module-level variable whose object looks back at the variable while it is destroyed.
struct Watcher;
Ref<Watcher> moduleWatcher;
bool destroyed = false;
bool variableWasNilInDestructor = false;

struct Watcher {
    ~Watcher() {
        destroyed = true;
        variableWasNilInDestructor = !moduleWatcher;
    }
};

TEST(Ref, ReleaseModuleObjectSetsTheVariableToNilBeforeTheDestructorRuns) {
    moduleWatcher = fw::makeRef<Watcher>();
    fw::releaseModuleObject(moduleWatcher);
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(variableWasNilInDestructor);
    EXPECT_FALSE(moduleWatcher);
}

TEST(Ref, ReleaseModuleObjectKeepsAnObjectThatOthersStillHold) {
    Ref<Shape> variable = fw::makeRef<Shape>();
    std::weak_ptr<Shape> observer = variable.weak();
    Ref<Shape> other = variable;
    fw::releaseModuleObject(variable);
    EXPECT_FALSE(variable);
    EXPECT_FALSE(observer.expired());
    other = nullptr;
    EXPECT_TRUE(observer.expired());
}

TEST(Ref, ReleaseModuleObjectTracesTheNamedReleaseAndNothingForNil) {
    std::vector<std::string> trace;
    fw::setRuntimeTrace([&](std::string_view event) { trace.emplace_back(event); });
    Ref<Shape> variable = fw::makeRef<Shape>();
    fw::releaseModuleObject(variable, "Module.shape");
    fw::releaseModuleObject(variable, "Module.shape");
    fw::setRuntimeTrace(nullptr);
    EXPECT_FALSE(variable);
    EXPECT_EQ(trace, std::vector<std::string>{"Release Module.shape"});
}

} // namespace

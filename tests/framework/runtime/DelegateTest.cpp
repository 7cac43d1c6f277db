/*
 * Checks Delegate, which binds a method of the test classes to a target, held weakly or strongly,
 * together with a signature text that it only passes back. Calling the delegate runs the method on
 * the target through the same invoker that entry() returns. A missing target raises
 * NilObjectException.
 */
#include "TestClasses.h"

#include "framework/runtime/Delegate.h"

#include <gtest/gtest.h>

namespace {

using fw::Delegate;
using runtime_test::Circle;
using runtime_test::Shape;

TEST(Delegate, WeakDelegateCallsItsTargetWhileItLivesThenRaisesNilObjectException) {
    auto circle = fw::makeRef<Circle>();
    std::weak_ptr<Circle> observer = circle.weak();
    Delegate chase = Delegate::to<&Circle::chase>(circle, true, "( Shape )");
    EXPECT_EQ(chase.signature(), "( Shape )");

    auto prey = fw::makeRef<Shape>();
    chase({prey.shared()});
    EXPECT_EQ(circle->chased, prey);

    circle = nullptr;
    EXPECT_TRUE(observer.expired());
    // The weak delegate did not keep the Circle alive, so the call finds no target.
    EXPECT_THROW(chase({prey.shared()}), fw::NilObjectException);
}

TEST(Delegate, StrongDelegateKeepsItsTargetAlive) {
    auto circle = fw::makeRef<Circle>();
    std::weak_ptr<Circle> observer = circle.weak();
    Delegate draw = Delegate::to<&Shape::draw>(circle, false, "(  )");
    circle = nullptr;

    ASSERT_FALSE(observer.expired());
    draw({});
    // Circle's Draw override ran although the delegate names Shape::draw; after one call the count
    // is 10.
    EXPECT_EQ(observer.lock()->draws, 10);
}

TEST(Delegate, EntryIsTheMethodInvoker) {
    auto shape = fw::makeRef<Shape>();
    Delegate isRound = Delegate::to<&Shape::isRound>(shape, true, "(  ) as Boolean");
    shape->round = true;
    // entry takes the target and a nil argument array for a method with no parameters.
    EXPECT_EQ(isRound.entry()(shape.get(), nullptr), fw::Variant(true));
    EXPECT_EQ(isRound({}), fw::Variant(true));
}

TEST(Delegate, WithoutATargetRaisesNilObjectException) {
    for (bool weak : {true, false}) {
        Delegate draw = Delegate::to<&Shape::draw>(fw::Ref<Shape>(), weak, "(  )");
        EXPECT_THROW(draw({}), fw::NilObjectException) << "weak " << weak;
    }
}

} // namespace

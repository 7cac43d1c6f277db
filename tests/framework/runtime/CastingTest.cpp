/*
 * Checks the runtime's type tests and casts over the Shape, Circle and Pen test classes. isa and
 * dynCast answer by following the class's parent chain, and give false or nil for a nil reference
 * or an unrelated class. cast passes nil through and raises IllegalCastException for an object of
 * another class.
 */
#include "TestClasses.h"

#include "framework/runtime/Casting.h"

#include <gtest/gtest.h>

namespace {

using fw::Ref;
using runtime_test::Circle;
using runtime_test::Pen;
using runtime_test::Shape;

TEST(IsaAndDynCast, FollowTheParentChain) {
    struct Case {
        const char* what;
        Ref<fw::Object> object;
        bool isShape;
        bool isCircle;
    };
    const Case cases[] = {
        {"shape", fw::makeRef<Shape>(), true, false},
        {"circle", fw::makeRef<Circle>(), true, true},
        {"pen", fw::makeRef<Pen>(), false, false},
        {"nil", nullptr, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fw::isa<Shape>(c.object), c.isShape) << c.what;
        EXPECT_EQ(fw::isa<Circle>(c.object), c.isCircle) << c.what;
        // dynCast is checked on a Ref and on a raw pointer, and both must hand back the same
        // object, not a copy.
        EXPECT_EQ(fw::dynCast<Shape>(c.object).get(), c.isShape ? c.object.get() : nullptr)
            << c.what;
        EXPECT_EQ(fw::dynCast<Circle>(c.object.get()), c.isCircle ? c.object.get() : nullptr)
            << c.what;
    }
}

TEST(Cast, ObjectOfTheClassOrASubclassComesBackUnchanged) {
    Ref<fw::Object> circle = fw::makeRef<Circle>();
    Ref<Shape> asShape = fw::cast<Shape>(circle);
    // The expected pointer is the Shape subobject reached through Circle, so cast must adjust the
    // address as a static upcast would.
    EXPECT_EQ(asShape.get(), static_cast<Shape*>(static_cast<Circle*>(circle.get())));
    EXPECT_EQ(fw::cast<Circle>(asShape).get(), asShape.get());
}

TEST(Cast, NilStaysNil) {
    EXPECT_FALSE(fw::cast<Circle>(Ref<Shape>()));
    EXPECT_FALSE(fw::cast<Shape>(Ref<fw::Object>()));
}

TEST(Cast, ObjectOfAnotherClassRaisesIllegalCastException) {
    EXPECT_THROW(fw::cast<Circle>(fw::makeRef<Shape>()), fw::IllegalCastException);
    EXPECT_THROW(fw::cast<Shape>(Ref<fw::Object>(fw::makeRef<Pen>())), fw::IllegalCastException);
}

} // namespace

/*
 * Checks the reflection layer over the test classes: signature texts derived from member-function
 * types, and invokers that unbox an argument array, call the method and box its result. Also
 * checks the TypeInfo and MethodInfo that getType builds from a class's records. Failures are
 * compared by the class name of the RuntimeException raised, through raisedBy, so one table of
 * cases covers nil and wrong-class targets and arguments. After refusals, the tests inspect the
 * objects to show that nothing was called.
 */
#include "TestClasses.h"

#include "framework/runtime/ClassTable.h"
#include "framework/runtime/Introspection.h"
#include "framework/runtime/Signature.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using fw::ObjectArray;
using fw::Variant;
using runtime_test::Circle;
using runtime_test::Pen;
using runtime_test::Shape;

// The class name of the RuntimeException that the call raised, or "" when it raised none.
std::string raisedBy(const std::function<void()>& call) {
    // Only RuntimeException and its subclasses are caught; anything else escapes and fails the
    // test.
    try {
        call();
    } catch (const fw::RuntimeException& e) {
        return e.className();
    }
    return "";
}

const fw::MemberRecord& record(const fw::ClassTable& table, const std::string& name) {
    for (const auto& member : table.members)
        if (member.name == name)
            return member;
    // Throwing keeps a missing name from returning a dangling reference.
    throw std::out_of_range("no record " + name);
}

TEST(Signature, TextsAreDerivedFromMemberFunctionTypesAndCarriedByTheRecords) {
    struct Case {
        std::string derived;
        const fw::ClassTable& table;
        const char* record;
        const char* expected;
    };
    // The return type sits between the first two percent signs and the parameters follow the
    // second: pen returns a Pen, giving "%o<Pen>%", while usePen takes one, giving "%%o<Pen>"; a
    // Boolean result is b.
    const Case cases[] = {
        {fw::signatureOf<&Shape::draw>(), Shape::lookup(), "Draw", "%%"},
        {fw::signatureOf<&Shape::isRound>(), Shape::lookup(), "IsRound", "%b%"},
        {fw::signatureOf<&Shape::pen>(), Shape::lookup(), "Pen", "%o<Pen>%"},
        {fw::signatureOf<&Shape::usePen>(), Shape::lookup(), "UsePen", "%%o<Pen>"},
        {fw::signatureOf<&Circle::chase>(), Circle::lookup(), "Chase", "%%o<Shape>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.derived, c.expected) << c.record;
        // The record built by the class table carries the same text as the one derived directly.
        EXPECT_EQ(record(c.table, c.record).signature, c.expected) << c.record;
    }
}

TEST(Invoker, CallsTheMethodAndBoxesItsResult) {
    auto shape = fw::makeRef<Shape>();
    auto pen = fw::makeRef<Pen>();
    const ObjectArray withPen{pen.shared()};

    // A method returning nothing gives an empty Variant, and a nil argument array is accepted when
    // there are no parameters.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        fw::invokeMethod<&Shape::draw>(shape.get(), nullptr)));
    EXPECT_EQ(shape->draws, 1);

    EXPECT_EQ(fw::invokeMethod<&Shape::isRound>(shape.get(), nullptr), Variant(false));
    shape->round = true;
    EXPECT_EQ(fw::invokeMethod<&Shape::isRound>(shape.get(), nullptr), Variant(true));

    // A nil Pen is boxed as an empty object pointer, not as an empty Variant.
    EXPECT_EQ(fw::invokeMethod<&Shape::pen>(shape.get(), nullptr),
              Variant(std::shared_ptr<fw::Object>()));
    fw::invokeMethod<&Shape::usePen>(shape.get(), &withPen);
    EXPECT_EQ(shape->pen(), pen);
    EXPECT_EQ(fw::invokeMethod<&Shape::pen>(shape.get(), nullptr), Variant(pen.shared()));
}

TEST(Invoker, PassesElementZeroOfASubclassAndCallsOverridesOnASubclassTarget) {
    auto hunter = fw::makeRef<Circle>();
    auto prey = fw::makeRef<Circle>();
    // Only element 0 is used; the extra Pen is ignored, and a Circle passes where a Shape is
    // taken.
    const ObjectArray arguments{prey.shared(), fw::makeRef<Pen>().shared()};
    fw::invokeMethod<&Circle::chase>(hunter.get(), &arguments);
    EXPECT_EQ(hunter->chased, fw::Ref<Shape>(prey));

    fw::invokeMethod<&Shape::draw>(hunter.get(), nullptr);
    // Shape::draw on a Circle runs Circle's override, which leaves 10 draws after one call.
    EXPECT_EQ(hunter->draws, 10);
}

TEST(Invoker, RefusesWhatItCannotCall) {
    auto shape = fw::makeRef<Shape>();
    auto circle = fw::makeRef<Circle>();
    auto pen = fw::makeRef<Pen>();
    const ObjectArray penFirst{pen.shared(), shape.shared()};
    const ObjectArray shapeFirst{shape.shared()};

    struct Case {
        const char* what;
        std::function<void()> call;
        const char* raises;
    };
    const Case cases[] = {
        {"nil target, no parameter", [&] { fw::invokeMethod<&Shape::draw>(nullptr, nullptr); },
         "NilObjectException"},
        {"nil target, one parameter",
         [&] { fw::invokeMethod<&Circle::chase>(nullptr, &shapeFirst); }, "NilObjectException"},
        {"nil argument array", [&] { fw::invokeMethod<&Circle::chase>(circle.get(), nullptr); },
         "NilObjectException"},
        {"element 0 of another class",
         [&] { fw::invokeMethod<&Circle::chase>(circle.get(), &penFirst); },
         "IllegalCastException"},
        {"element 0 of the parent class",
         [&] { fw::invokeMethod<&Shape::usePen>(shape.get(), &shapeFirst); },
         "IllegalCastException"},
        {"target of another class", [&] { fw::invokeMethod<&Shape::draw>(pen.get(), nullptr); },
         "IllegalCastException"},
        {"target of the parent class",
         [&] { fw::invokeMethod<&Circle::chase>(shape.get(), &shapeFirst); },
         "IllegalCastException"},
    };
    // Each case must raise before the method body runs; the checks after the loop show that no
    // call had an effect.
    for (const Case& c : cases)
        EXPECT_EQ(raisedBy(c.call), c.raises) << c.what;
    EXPECT_EQ(shape->draws, 0);
    EXPECT_FALSE(circle->chased);
    EXPECT_FALSE(shape->pen());
}

std::vector<std::string> methodNames(const fw::TypeInfo& type) {
    std::vector<std::string> names;
    for (const auto& method : type.methods)
        names.push_back(method.name);
    return names;
}

const fw::MethodInfo& method(const fw::TypeInfo& type, const std::string& name) {
    for (const auto& info : type.methods)
        if (info.name == name)
            return info;
    throw std::out_of_range("no method " + name);
}

TEST(GetType, ListsMethodRecordsLeavingOutHiddenOnesWithScopeInsteadOfTheScopeAttribute) {
    const fw::TypeInfo& type = fw::getType(*fw::makeRef<Shape>());
    EXPECT_EQ(type.name, "Shape");
    // Layout has a record but is not listed, and property records are left out as well.
    EXPECT_EQ(methodNames(type),
              (std::vector<std::string>{"Draw", "IsRound", "Pen", "UsePen", "Remove", "Remove"}));
    for (const auto& info : type.methods) {
        // The __Scope attribute becomes the scope field and is removed from the attribute list.
        EXPECT_EQ(info.scope, fw::Scope::Public) << info.name;
        EXPECT_EQ(info.declaringClass, "Shape") << info.name;
        for (const auto& attribute : info.attributes)
            EXPECT_NE(attribute.name, "__Scope") << info.name;
    }
    const auto& drawAttributes = method(type, "Draw").attributes;
    // Draw's record had two attributes; with __Scope removed, only Category is left.
    ASSERT_EQ(drawAttributes.size(), 1u);
    EXPECT_EQ(drawAttributes[0].name, "Category");
    EXPECT_EQ(drawAttributes[0].value, "Painting");
}

TEST(GetType, IsMadeOncePerClass) {
    const fw::TypeInfo& first = fw::getType(*fw::makeRef<Circle>());
    const fw::TypeInfo& second = fw::getType(*fw::makeRef<Circle>());
    // Repeated getType on objects of one class returns the same TypeInfo; another class gets its
    // own.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.name, "Circle");
    EXPECT_NE(&fw::getType(*fw::makeRef<Shape>()), &first);
}

TEST(MethodInfo, InvokeCallsTheMethodOnATargetOfItsClassOrASubclass) {
    const fw::MethodInfo& draw = method(fw::getType(*fw::makeRef<Shape>()), "Draw");
    auto shape = fw::makeRef<Shape>();
    auto circle = fw::makeRef<Circle>();
    draw.invoke(shape.get(), nullptr);
    draw.invoke(circle.get(), nullptr);
    EXPECT_EQ(shape->draws, 1);
    EXPECT_EQ(circle->draws, 10);

    const fw::MethodInfo& isRound = method(fw::getType(*shape), "IsRound");
    // Shape's method info also accepts a Circle target.
    EXPECT_EQ(isRound.invoke(circle.get(), nullptr), Variant(true));
}

TEST(MethodInfo, InvokeRefusesATargetOfAnotherClassANilTargetAndABodilessMethod) {
    auto shape = fw::makeRef<Shape>();
    const fw::TypeInfo& type = fw::getType(*shape);
    auto pen = fw::makeRef<Pen>();
    EXPECT_EQ(raisedBy([&] { method(type, "Draw").invoke(pen.get(), nullptr); }),
              "IllegalCastException");
    EXPECT_EQ(raisedBy([&] { method(type, "Draw").invoke(nullptr, nullptr); }),
              "NilObjectException");
    // Remove has a record but no body, so invoking it raises the base RuntimeException rather than
    // a subclass.
    EXPECT_EQ(raisedBy([&] { method(type, "Remove").invoke(shape.get(), nullptr); }),
              "RuntimeException");

    // A method that Circle inherits, reached through Circle's type, wants a Circle even though
    // its body is Shape's.
    const fw::MethodInfo& inherited = method(fw::getType(*fw::makeRef<Circle>()), "IsRound");
    EXPECT_EQ(inherited.declaringClass, "Shape");
    // The target check uses Circle, the class whose TypeInfo the method came from, not the
    // declaring class.
    EXPECT_EQ(raisedBy([&] { inherited.invoke(shape.get(), nullptr); }), "IllegalCastException");
}

} // namespace

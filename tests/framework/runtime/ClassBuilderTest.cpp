/*
 * Checks the class tables that ClassBuilder makes for the Shape and Circle test classes: method
 * table, member records with attributes, events, properties and class attributes. The helpers
 * flatten a table into names or name/overload/class triples, so a whole table compares in one
 * expectation. Each lookup() builds its table once, Circle's on top of Shape's, and registers the
 * class once. Several tests look Circle up before reading Shape to show the parent table stays as
 * it was.
 */
#include "TestClasses.h"

#include "framework/runtime/ClassBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using fw::ClassTable;
using runtime_test::Circle;
using runtime_test::Shape;

// One method-table slot; an empty overload is the method's plain form, and operator<< lets gtest
// print a mismatch readably.
struct Entry {
    std::string name;
    std::string overload;
    std::string declaringClass;
    friend bool operator==(const Entry&, const Entry&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Entry& e) {
        return out << e.name << "/" << e.overload << "@" << e.declaringClass;
    }
};

std::vector<Entry> methodTable(const ClassTable& table) {
    std::vector<Entry> entries;
    for (const auto& method : table.methods)
        entries.push_back({method->name, method->overload, method->declaringClass});
    return entries;
}

std::vector<std::string> recordNames(const ClassTable& table) {
    std::vector<std::string> names;
    for (const auto& record : table.members)
        names.push_back(record.name);
    return names;
}

std::vector<std::string> eventNames(const ClassTable& table) {
    std::vector<std::string> names;
    for (const auto& event : table.events)
        names.push_back(event.name);
    return names;
}

TEST(ClassBuilder, MethodTableHasParentEntriesFirstOverridesInPlaceThenOwnMethods) {
    // Shape's slots come first in Shape's order. Circle's Draw override replaces Shape's in slot 0
    // rather than being appended, and Circle's own Remove overload and Chase follow.
    EXPECT_EQ(methodTable(Circle::lookup()), (std::vector<Entry>{
                                                 {"Draw", "", "Circle"},
                                                 {"IsRound", "", "Shape"},
                                                 {"Pen", "", "Shape"},
                                                 {"UsePen", "", "Shape"},
                                                 {"Layout", "", "Shape"},
                                                 {"Remove", "", "Shape"},
                                                 {"Remove", "item", "Circle"},
                                                 {"Chase", "", "Circle"},
                                             }));
}

TEST(ClassBuilder, OverridingLeavesTheParentTableAlone) {
    // Building Circle's table first is the step that would disturb Shape's if overrides wrote into
    // the parent table.
    Circle::lookup();
    for (const auto& method : Shape::lookup().methods)
        EXPECT_EQ(method->declaringClass, "Shape") << method->name;
    // Circle implements Close, yet Shape's Close stays without an implementation.
    EXPECT_FALSE(Shape::lookup().event("Close")->implementation);
}

TEST(ClassBuilder, RecordsListParentsFirstThenOwnPublicOnesWithExtraAttributesAfterScope) {
    // Shape has ten records: six methods with Remove twice for its two forms, Caption twice for
    // getter and setter, and Bounds once.
    const std::vector<std::string> shapeRecords{"Draw",    "IsRound", "Pen",    "UsePen",
                                                "Layout",  "Remove",  "Remove", "Caption",
                                                "Caption", "Bounds"};
    EXPECT_EQ(recordNames(Shape::lookup()), shapeRecords);
    std::vector<std::string> circleRecords = shapeRecords;
    // Circle adds two records, Draw and Chase, although it has three method-table entries of its
    // own; its Remove overload gets none.
    circleRecords.insert(circleRecords.end(), {"Draw", "Chase"});
    EXPECT_EQ(recordNames(Circle::lookup()), circleRecords);

    for (const auto& record : Circle::lookup().members) {
        // ASSERT, so an empty list stops before attributes[0] is read.
        ASSERT_FALSE(record.attributes.empty()) << record.name;
        EXPECT_EQ(record.attributes[0].name, "__Scope");
        EXPECT_EQ(record.attributes[0].value, "Public");
        EXPECT_TRUE(record.attributes[0].hasValue);
    }
    // members[0] is Shape's Draw, which carries one extra attribute after the scope.
    const auto& draw = Shape::lookup().members[0].attributes;
    ASSERT_EQ(draw.size(), 2u);
    EXPECT_EQ(draw[1].name, "Category");
    EXPECT_EQ(draw[1].value, "Painting");
}

TEST(ClassBuilder, PropertiesGiveAGetterRecordAndASetterRecordOnlyWhenSettable) {
    const auto& members = Shape::lookup().members;
    auto kindsOf = [&](const std::string& name) {
        std::vector<fw::MemberKind> kinds;
        for (const auto& record : members)
            if (record.name == name)
                kinds.push_back(record.kind);
        return kinds;
    };
    using enum fw::MemberKind;
    EXPECT_EQ(kindsOf("Caption"), (std::vector{PropertyGetter, PropertySetter}));
    // Bounds has no setter record, so it is read-only in the table.
    EXPECT_EQ(kindsOf("Bounds"), (std::vector{PropertyGetter}));
}

TEST(ClassBuilder, EventsAreInheritedInOrderAndImplementedOnesAreCallable) {
    const std::vector<std::string> events{"Open", "Close", "Paint"};
    EXPECT_EQ(eventNames(Shape::lookup()), events);
    // Circle declares no events of its own, so its list is Shape's, in the same order.
    EXPECT_EQ(eventNames(Circle::lookup()), events);

    const ClassTable& circleTable = Circle::lookup();
    EXPECT_FALSE(circleTable.event("Open")->implementation);
    EXPECT_FALSE(circleTable.event("Paint")->implementation);
    const auto& close = circleTable.event("Close")->implementation;
    ASSERT_TRUE(close);
    auto circle = fw::makeRef<Circle>();
    // The implementation takes the object and an argument array, here nil because Close takes
    // nothing.
    close(circle.get(), nullptr);
    EXPECT_TRUE(circle->closed);
    // An event name the class lacks gives nullptr, not an empty entry.
    EXPECT_EQ(circleTable.event("Resize"), nullptr);
}

// Raising an event goes through the object's own class table: an event that the class does not
// implement, or does not have, calls nothing.
TEST(ClassEvent, RaisingCallsTheImplementationOfTheObjectsOwnClassOnly) {
    auto circle = fw::makeRef<Circle>();
    fw::Object& object = *circle;
    // Each unimplemented or unknown event yields an empty Variant and must not throw.
    for (const char* notImplemented : {"Open", "Paint", "Resize"})
        EXPECT_EQ(fw::raiseClassEvent(object, notImplemented, {}), fw::Variant()) << notImplemented;
    EXPECT_FALSE(circle->closed);
    EXPECT_EQ(fw::raiseClassEvent(object, "Close", {}), fw::Variant());
    EXPECT_TRUE(circle->closed);
}

TEST(ClassBuilder, RefusesToImplementAnUndeclaredEventOrOverrideAMissingMethod) {
    fw::ClassBuilder builder("Square", &Shape::lookup());
    // Resize is not among Shape's declared events, so implementing it is refused.
    EXPECT_THROW(builder.implement<&Shape::layout>("Resize"), std::logic_error);
    // Shape has Remove only in its plain form, so the overload "name" counts as missing.
    EXPECT_THROW(builder.declaredOverride("Remove", "name"), std::logic_error);
    EXPECT_THROW(builder.declaredOverride("Erase"), std::logic_error);
}

TEST(ClassBuilder, PropertiesAreFoundIgnoringLetterCaseAndInherited) {
    struct Case {
        const char* key;
        const char* found; // nullptr: no such property
    };
    // Prefixes, longer names, the empty key and a name with a different letter find nothing;
    // Bounds is found on Circle through Shape.
    const Case cases[] = {
        {"Caption", "Caption"}, {"caption", "Caption"}, {"CAPTION", "Caption"},
        {"bOUNDS", "Bounds"},   {"Captio", nullptr},    {"Captions", nullptr},
        {"", nullptr},          {"Cäption", nullptr},
    };
    for (const Case& c : cases) {
        const fw::PropertyDef* property = Circle::lookup().property(c.key);
        if (c.found) {
            ASSERT_NE(property, nullptr) << c.key;
            EXPECT_EQ(property->name, c.found) << c.key;
        } else {
            EXPECT_EQ(property, nullptr) << c.key;
        }
    }
}

TEST(ClassBuilder, ClassAttributesAreTheClassOwnOnly) {
    // Each table holds only its own class attributes: Circle's single one does not repeat Shape's
    // Kind.
    ASSERT_EQ(Circle::lookup().attributes.size(), 1u);
    EXPECT_EQ(Circle::lookup().attributes[0].name, "Corners");
    ASSERT_EQ(Shape::lookup().attributes.size(), 1u);
    EXPECT_EQ(Shape::lookup().attributes[0].name, "Kind");
}

TEST(ClassBuilder, TableIsBuiltOnceAndRegisteredOnce) {
    const ClassTable& first = Shape::lookup();
    const ClassTable& second = Shape::lookup();
    // Looking Circle up looks Shape up as well, which would register Shape a second time if
    // registration were not done only once.
    Circle::lookup(); // looks its parent up too
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Circle::lookup().parent, &first);
    const auto& registered = fw::registeredClasses();
    // Each class appears once, however often lookup runs.
    EXPECT_EQ(std::count(registered.begin(), registered.end(), "Shape"), 1);
    EXPECT_EQ(std::count(registered.begin(), registered.end(), "Circle"), 1);
}

} // namespace

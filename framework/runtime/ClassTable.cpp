/*
 * Answers look-ups on class tables: a member's attribute by name, whether a class descends from
 * another by walking parent pointers, an event by exact name, and a property by name ignoring
 * case. raiseClassEvent finds the object's event record and calls its implementation, answering an
 * empty Variant when either is missing.
 */
#include "ClassTable.h"

#include <algorithm>
#include <cctype>

namespace fw {

const Attribute* MemberRecord::attribute(std::string_view attributeName) const {
    auto found = std::find_if(attributes.begin(), attributes.end(),
                              [&](const Attribute& a) { return a.name == attributeName; });
    return found == attributes.end() ? nullptr : &*found;
}

// Compares table addresses, not names; a class counts as its own ancestor.
bool ClassTable::isa(const ClassTable& ancestor) const {
    for (const ClassTable* table = this; table; table = table->parent)
        if (table == &ancestor)
            return true;
    return false;
}

const EventRecord* ClassTable::event(std::string_view eventName) const {
    auto found = std::find_if(events.begin(), events.end(),
                              [&](const EventRecord& e) { return e.name == eventName; });
    return found == events.end() ? nullptr : &*found;
}

Variant raiseClassEvent(Object& object, std::string_view eventName, const ObjectArray& arguments) {
    const EventRecord* event = object.classTable().event(eventName);
    if (!event || !event->implementation)
        return {};
    return event->implementation(&object, &arguments);
}

const PropertyDef* ClassTable::property(std::string_view propertyName) const {
    auto sameIgnoringCase = [&](const PropertyDef& p) {
        // std::equal with both ranges also compares lengths, so "Na" never matches "Name".
        return std::equal(
            p.name.begin(), p.name.end(), propertyName.begin(), propertyName.end(),
            [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    };
    auto found = std::find_if(properties.begin(), properties.end(), sameIgnoringCase);
    return found == properties.end() ? nullptr : &*found;
}

} // namespace fw

// Every property that a class registers with accessors reads and writes through them by its class
// table; one that changes nothing keeps what it is given.
#include "framework/files/Picture.h"
#include "framework/ui/Application.h"
#include "framework/ui/MenuBar.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/Window.h"

#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>

namespace fw {
namespace {

using namespace std::string_literals;

std::shared_ptr<Object> asObject(const Ref<Object>& object) {
    return object.shared();
}

// A value of the same type as the one given, and not equal to it.
PropertyValue changed(const PropertyValue& value) {
    if (const bool* flag = std::get_if<bool>(&value))
        return !*flag;
    return std::get<std::string>(value) + "x";
}

TEST(Properties, EveryWritableMenuItemPropertyReadsBackWhatItWasSet) {
    auto item = makeRef<MenuItem>();
    int writable = 0;
    for (const PropertyDef& property : MenuItem::lookup().properties) {
        if (!property.set)
            continue;
        SCOPED_TRACE(property.name);
        ++writable;
        ASSERT_TRUE(property.get);
        const PropertyValue value = changed(property.get(*item));
        property.set(*item, value);
        EXPECT_EQ(property.get(*item), value);
    }
    EXPECT_EQ(writable, 10);
    EXPECT_EQ(item->Text(), "x");
    EXPECT_EQ(item->Tag(), "x");
    EXPECT_FALSE(item->Enabled());
}

// The window's backdrop and menu bar set through the class table are the window's own; an object
// of another class is refused, and nil takes the picture away.
TEST(Properties, WindowBackdropAndMenuBarAreTheWindowsOwn) {
    auto window = makeRef<Window>();
    const ClassTable& table = window->classTable();
    const PropertyDef& backdrop = *table.property("Backdrop");
    const PropertyDef& menuBar = *table.property("MenuBar");
    auto picture = makeRef<Picture>(QImage(4, 4, QImage::Format_RGB32));
    auto bar = makeRef<MenuBar>();

    backdrop.set(*window, asObject(picture));
    menuBar.set(*window, asObject(bar));
    EXPECT_EQ(window->Backdrop(), picture);
    EXPECT_EQ(window->MenuBar(), bar);
    EXPECT_EQ(backdrop.get(*window), PropertyValue(asObject(picture)));
    EXPECT_EQ(menuBar.get(*window), PropertyValue(asObject(bar)));

    EXPECT_THROW(backdrop.set(*window, asObject(bar)), IllegalCastException);
    EXPECT_THROW(menuBar.set(*window, asObject(makeRef<MenuItem>())), IllegalCastException);
    EXPECT_EQ(window->Backdrop(), picture);
    EXPECT_EQ(window->MenuBar(), bar);

    backdrop.set(*window, std::shared_ptr<Object>());
    EXPECT_FALSE(window->Backdrop());
    EXPECT_EQ(backdrop.get(*window), PropertyValue(std::shared_ptr<Object>()));
}

TEST(Properties, StoredPropertiesReadTheirZeroUntilSetThenWhatTheyWereGiven) {
    auto application = makeRef<Application>();
    const ClassTable& table = application->classTable();
    auto bar = makeRef<MenuBar>();
    struct Case {
        const char* name;
        PropertyValue zero;
        PropertyValue given;
    };
    const Case cases[] = {
        {"StageCode", int32_t(0), int32_t(3)},
        {"AutoQuit", false, true},
        {"AcceptFileTypes", ""s, "text"s},
        {"MenuBar", std::shared_ptr<Object>(), asObject(bar)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PropertyDef& property = *table.property(c.name);
        EXPECT_EQ(property.get(*application), c.zero);
        property.set(*application, c.given);
        EXPECT_EQ(property.get(*application), c.given);
    }
}

} // namespace
} // namespace fw

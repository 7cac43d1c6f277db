/*
 * Tests FileType's registration: a type registers once, on its first conversion to text. It
 * deregisters under its old name before any of its four setters stores a value, and it deregisters
 * when destroyed, but only if it was registered. The fixture records each registry call through
 * the runtime trace, so tests compare exact logs and can clear them between steps. The class table
 * test pins the exact method order.
 */
#include "framework/files/FileType.h"
#include "framework/files/FileTypeRegistry.h"

#include "framework/runtime/ClassTable.h"
#include "framework/runtime/Ref.h"
#include "framework/runtime/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using fw::FileType;

namespace {

class FileTypeTest : public testing::Test {
protected:
    void SetUp() override {
        // Installed per test and removed in TearDown, so calls made outside a test are not logged.
        fw::setRuntimeTrace([this](std::string_view event) { calls_.emplace_back(event); });
    }
    void TearDown() override { fw::setRuntimeTrace(nullptr); }

    // Returns an unregistered type; its setters log nothing, as the first test shows with an empty
    // log.
    static fw::Ref<FileType> textType() {
        auto type = fw::makeRef<FileType>();
        type->setName("text");
        type->setExtensions("");
        type->setMacType("TEXT");
        type->setMacCreator("R*ch");
        return type;
    }

    // Looks in the registry itself, so it checks actual registration and not only the logged
    // calls.
    static bool isRegistered(const std::string& name) {
        const auto& types = fw::registeredFileTypes();
        return std::any_of(types.begin(), types.end(),
                           [&](const auto& type) { return type.name == name; });
    }

    // The registry's calls since the test began or since the log was last cleared.
    const std::vector<std::string>& log() const { return calls_; }
    void clearLog() { calls_.clear(); }

private:
    std::vector<std::string> calls_;
};

} // namespace

TEST_F(FileTypeTest, ConversionToTextRegistersOnceWithNameCreatorTypeAndExtensions) {
    auto type = textType();
    EXPECT_TRUE(log().empty());
    EXPECT_FALSE(isRegistered("text"));

    EXPECT_EQ(type->Operator_Convert(), "text");
    // The second conversion logs nothing, because registration happens only once while the type
    // stays registered.
    EXPECT_EQ(type->Operator_Convert(), "text");
    EXPECT_EQ(log(), std::vector<std::string>{"RegisterFileType text|R*ch|TEXT|"});
    EXPECT_TRUE(isRegistered("text"));
    EXPECT_EQ(type->MacCreator(), "R*ch");
    EXPECT_EQ(type->MacType(), "TEXT");
    EXPECT_EQ(type->Extensions(), "");
}

TEST_F(FileTypeTest, EverySetterDeregistersARegisteredTypeBeforeStoring) {
    struct Case {
        const char* description;
        std::function<void(FileType&)> set;
        const char* registrationAfter;
    };
    // Each case changes one field of a registered type and expects the new value in the next
    // registration string.
    for (const Case& c : {Case{"Name", [](FileType& t) { t.setName("plain"); },
                               "RegisterFileType plain|R*ch|TEXT|"},
                          Case{"Extensions", [](FileType& t) { t.setExtensions("txt"); },
                               "RegisterFileType text|R*ch|TEXT|txt"},
                          Case{"MacType", [](FileType& t) { t.setMacType("TXT2"); },
                               "RegisterFileType text|R*ch|TXT2|"},
                          Case{"MacCreator", [](FileType& t) { t.setMacCreator("ttxt"); },
                               "RegisterFileType text|ttxt|TEXT|"}}) {
        SCOPED_TRACE(c.description);
        auto type = textType();
        // Registers first, then clears the log, so only the setter's own calls are checked.
        type->Operator_Convert();
        clearLog();

        c.set(*type);
        // Deregistered under the name it was registered with, before the new value is stored.
        EXPECT_EQ(log(), std::vector<std::string>{"DeregisterFileType text"});
        EXPECT_FALSE(isRegistered("text"));
        // Conversion registers again with the new value; for the Name case the type is now
        // registered as "plain".
        type->Operator_Convert();
        EXPECT_EQ(log(),
                  (std::vector<std::string>{"DeregisterFileType text", c.registrationAfter}));
        // Dropping the type deregisters its current registration; the log is cleared afterwards so
        // the next case starts empty with nothing left in the registry.
        type = nullptr;
        clearLog();
    }
}

TEST_F(FileTypeTest, DestroyingATypeDeregistersItOnlyWhenRegistered) {
    auto registered = textType();
    registered->Operator_Convert();
    auto unregistered = textType();
    clearLog();

    // The unregistered type is destroyed first, so any call in the log could only have come from
    // it.
    unregistered = nullptr;
    EXPECT_TRUE(log().empty());
    registered = nullptr;
    EXPECT_EQ(log(), std::vector<std::string>{"DeregisterFileType text"});
    EXPECT_FALSE(isRegistered("text"));
}

TEST_F(FileTypeTest, ClassTableListsTheMethodsInTheirOrder) {
    std::vector<std::string> names;
    for (const auto& method : FileType::lookup().methods)
        names.push_back(method->name);
    // The comparison is exact, so names listed twice and the order of the entries are both fixed.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Destructor", "Extensions", "Extensions", "Icon",
                                        "MacCreator", "MacCreator", "MacType", "MacType", "Name",
                                        "Name", "Operator_Add", "Operator_Add", "Operator_AddRight",
                                        "Operator_AddRight", "Operator_Convert"}));
}

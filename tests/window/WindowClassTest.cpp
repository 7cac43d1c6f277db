/*
 * Checks how Window1 is registered with the runtime and how reflection and its accessor behave.
 * Its class table must keep Window's 50 method slots and 129 member records unchanged and add its
 * 39 own methods after them, in the order of ownMethods. That array drives both the method-table
 * and member-record checks, and spelled turns attributes into text so they can be compared. The
 * reflection tests call methods through window_test helpers and expect the exception class names
 * each bad call raises. Window1Built runs on the MainWindowTest fixture, whose built window and
 * recording dialogs the later tests read.
 */
#include "WindowTestSupport.h"

#include "tests/support/MainWindowFixture.h"

#include "framework/runtime/ClassTable.h"
#include "framework/runtime/Introspection.h"
#include "framework/runtime/MainThread.h"
#include "framework/runtime/Trace.h"
#include "window/Window1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using quorvelle::Window1;
using window_test::raisedBy;
using window_test::reflectedMethod;

// One of the class's own methods: its name in both tables, and the signature text its member
// record must hold exactly.
struct OwnMethod {
    const char* name;
    const char* signature;
};

// The class's own methods in method-table order, with the signature texts of their records.
const OwnMethod ownMethods[] = {
    {"Layout", "%%"},
    {"CreateControls", "%%"},
    {"_CreateControls0", "%%"},
    {"GroupBox1", "%o<GroupBox>%"},
    {"EditFieldfileType", "%o<TextArea>%"},
    {"StaticTextFolderName1", "%o<Label>%"},
    {"StaticTextFolderName", "%o<Label>%"},
    {"PushButtonSelFolder", "%o<PushButton>%"},
    {"TabPanel1", "%o<TabPanel>%"},
    {"EditFieldTextAppend", "%o<TextArea>%"},
    {"TextFieldTextSearch", "%o<TextArea>%"},
    {"TextFieldTextReplace", "%o<TextArea>%"},
    {"PushButtonBatch", "%o<PushButton>%"},
    {"PushButtonBatchSR", "%o<PushButton>%"},
    {"ListBox1", "%o<Listbox>%"},
    {"ProgressBar1", "%o<ProgressBar>%"},
    {"StaticTextItems", "%o<Label>%"},
    {"StaticTextVersion", "%o<Label>%"},
    {"EditFieldfileType_Open", "%%o<TextArea>"},
    {"PushButtonSelFolder_Action", "%%o<PushButton>"},
    {"EditFieldTextAppend_Open", "%%o<TextArea>"},
    {"PushButtonBatch_Action", "%%o<PushButton>"},
    {"PushButtonBatchSR_Action", "%%o<PushButton>"},
    {"ListBox1_Change", "%%o<Listbox>"},
    {"StaticTextVersion_Open", "%%o<Label>"},
    {"EditMenu", "%o<MenuItem>%"},
    {"EditSelectAll", "%o<MenuItem>%"},
    {"EditSeparator2", "%o<MenuItem>%"},
    {"EditClear", "%o<MenuItem>%"},
    {"EditPaste", "%o<MenuItem>%"},
    {"EditCopy", "%o<MenuItem>%"},
    {"EditCut", "%o<MenuItem>%"},
    {"EditSeparator1", "%o<MenuItem>%"},
    {"EditUndo", "%o<MenuItem>%"},
    {"FileMenu", "%o<MenuItem>%"},
    {"ArchivioQuit", "%o<QuitMenuItem>%"},
    {"Aboutmenu", "%o<ApplicationMenuItem>%"},
    {"AddMenuHandlers", "%%o<Window>"},
    {"_Aboutmenu_Action", "%b%"},
};

// "name=value" for an attribute whose value is given, "name" for one without.
std::vector<std::string> spelled(const std::vector<fw::Attribute>& attributes) {
    // Keeps the attributes' order, so comparisons with an expected vector are order-sensitive.
    std::vector<std::string> texts;
    for (const fw::Attribute& attribute : attributes)
        texts.push_back(attribute.hasValue ? attribute.name + "=" + attribute.value
                                           : attribute.name);
    return texts;
}

// Comparing addresses shows that lookup hands back one shared table rather than a new one per
// call. Equal property counts mean Window1 adds no properties to Window's.
TEST(Window1Class, IsRegisteredOnceUnderItsNameBelowWindow) {
    const fw::ClassTable& table = Window1::lookup();
    EXPECT_EQ(&Window1::lookup(), &table);
    EXPECT_EQ(table.name, "Window1.Window1");
    EXPECT_EQ(table.parent, &fw::Window::lookup());
    const auto& registered = fw::registeredClasses();
    EXPECT_EQ(std::count(registered.begin(), registered.end(), "Window1.Window1"), 1);
    EXPECT_EQ(spelled(table.attributes), std::vector<std::string>{"__Scope=Public"});
    EXPECT_EQ(table.properties.size(), fw::Window::lookup().properties.size());
}

// 89 = 50 inherited + 39 own. The inherited slots are compared as entries, so Window1 reuses
// Window's entries rather than overriding any; slot 6 stays Window's Constructor. Own method i
// sits at slot 50 + i and must have an invoke function.
TEST(Window1Class, MethodTableIsWindowsFiftyUnchangedThenTheOwnThirtyNine) {
    const fw::ClassTable& table = Window1::lookup();
    const fw::ClassTable& window = fw::Window::lookup();
    ASSERT_EQ(window.methods.size(), 50u);
    ASSERT_EQ(table.methods.size(), 89u);
    for (size_t slot = 0; slot < 50; ++slot)
        EXPECT_EQ(table.methods[slot], window.methods[slot]) << "slot " << slot;
    EXPECT_EQ(table.methods[6]->name, "Constructor");
    EXPECT_EQ(table.methods[6]->declaringClass, "Window");
    for (size_t i = 0; i < std::size(ownMethods); ++i) {
        const fw::MethodEntry& entry = *table.methods[50 + i];
        EXPECT_EQ(entry.name, ownMethods[i].name);
        EXPECT_EQ(entry.declaringClass, "Window1.Window1") << entry.name;
        EXPECT_TRUE(entry.invoke) << entry.name;
    }
}

// 168 = 129 inherited + 39 own. Own record i sits at 129 + i and must point at method-table slot
// 50 + i, which ties the two tables together. Every own record is public, and _CreateControls0
// alone also carries Hidden.
TEST(Window1Class, MemberRecordsAreWindowsThenOnePublicRecordPerOwnMethod) {
    const fw::ClassTable& table = Window1::lookup();
    const fw::ClassTable& window = fw::Window::lookup();
    ASSERT_EQ(window.members.size(), 129u);
    ASSERT_EQ(table.members.size(), 168u);
    for (size_t i = 0; i < 129; ++i) {
        EXPECT_EQ(table.members[i].name, window.members[i].name);
        EXPECT_EQ(table.members[i].kind, window.members[i].kind) << table.members[i].name;
    }
    for (size_t i = 0; i < std::size(ownMethods); ++i) {
        const fw::MemberRecord& record = table.members[129 + i];
        SCOPED_TRACE(ownMethods[i].name);
        EXPECT_EQ(record.name, ownMethods[i].name);
        EXPECT_EQ(record.kind, fw::MemberKind::Method);
        EXPECT_EQ(record.signature, ownMethods[i].signature);
        EXPECT_EQ(record.method, table.methods[50 + i]);
        std::vector<std::string> attributes{"__Scope=Public"};
        if (record.name == "_CreateControls0")
            attributes.push_back("Hidden");
        EXPECT_EQ(spelled(record.attributes), attributes);
    }
}

// The 33 events are Window's, in Window's order. Only Layout, CreateControls and AddMenuHandlers
// have an implementation; every other event must have none.
TEST(Window1Class, ImplementsLayoutCreateControlsAndAddMenuHandlersAndNoOtherEvent) {
    const fw::ClassTable& table = Window1::lookup();
    const fw::ClassTable& window = fw::Window::lookup();
    ASSERT_EQ(table.events.size(), 33u);
    for (size_t i = 0; i < table.events.size(); ++i) {
        const fw::EventRecord& event = table.events[i];
        EXPECT_EQ(event.name, window.events[i].name);
        bool implemented = event.name == "AddMenuHandlers" || event.name == "CreateControls" ||
                           event.name == "Layout";
        EXPECT_EQ(bool(event.implementation), implemented) << event.name;
    }
}

// Reflection shows 38 of the 39 own methods, in method-table order, leaving out the one marked
// Hidden. It reports public scope in its own field and lists no attributes, even though the
// records carry __Scope=Public.
TEST(Window1Reflection, ListsThirtyEightPublicOwnMethodsWithoutTheHiddenOne) {
    auto window = fw::makeRef<Window1>();
    std::vector<std::string> expected;
    for (const OwnMethod& method : ownMethods)
        if (std::string_view(method.name) != "_CreateControls0")
            expected.push_back(method.name);

    std::vector<std::string> listed;
    for (const fw::MethodInfo& method : fw::getType(*window).methods) {
        if (method.declaringClass != "Window1.Window1")
            continue;
        listed.push_back(method.name);
        EXPECT_EQ(method.scope, fw::Scope::Public) << method.name;
        EXPECT_TRUE(method.attributes.empty()) << method.name;
    }
    EXPECT_EQ(listed, expected);
}

// A target of another class raises IllegalCastException. A nil target raises NilObjectException
// even when arguments are given. A nil argument array raises NilObjectException for a handler that
// takes a parameter, and an argument of the wrong class raises IllegalCastException.
TEST(Window1Reflection, InvokeRefusesWrongTargetsAndMissingArguments) {
    auto window = fw::makeRef<Window1>();
    auto plainWindow = fw::makeRef<fw::Window>();
    auto label = fw::makeRef<fw::Label>();
    fw::ObjectArray wrongArgument{label.shared()};
    struct Case {
        const char* what;
        const char* method;
        fw::Object* target;
        const fw::ObjectArray* arguments;
        const char* raised;
    };
    const Case cases[] = {
        {"a plain Window", "GroupBox1", plainWindow.get(), nullptr, "IllegalCastException"},
        {"a control", "_Aboutmenu_Action", label.get(), nullptr, "IllegalCastException"},
        {"nil target of an accessor", "GroupBox1", nullptr, nullptr, "NilObjectException"},
        {"nil target of a handler", "ListBox1_Change", nullptr, &wrongArgument,
         "NilObjectException"},
        {"nil argument array", "PushButtonBatch_Action", window.get(), nullptr,
         "NilObjectException"},
        {"argument of another class", "ListBox1_Change", window.get(), &wrongArgument,
         "IllegalCastException"},
    };
    // The method is always looked up on a Window1, so each call below reaches Window1's method
    // whatever target the case passes.
    for (const Case& c : cases) {
        const fw::MethodInfo& method = reflectedMethod(*window, c.method);
        EXPECT_EQ(raisedBy([&] { method.invoke(c.target, c.arguments); }), c.raised) << c.what;
    }
}

class Window1Built : public MainWindowTest {};

// An accessor returns the same shared control the C++ accessor gives. An event handler yields
// monostate, meaning no result. The About command yields true and shows exactly one message
// through the fixture's dialogs.
TEST_F(Window1Built, ReflectionReachesAccessorsHandlersAndTheAboutCommand) {
    fw::Variant found = reflectedMethod(*window, "PushButtonBatch").invoke(window.get(), nullptr);
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<fw::Object>>(found));
    EXPECT_EQ(std::get<std::shared_ptr<fw::Object>>(found), window->PushButtonBatch().shared());

    fw::ObjectArray field{window->EditFieldTextAppend().shared()};
    fw::Variant none =
        reflectedMethod(*window, "EditFieldTextAppend_Open").invoke(window.get(), &field);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(none));

    fw::Variant handled =
        reflectedMethod(*window, "_Aboutmenu_Action").invoke(window.get(), nullptr);
    ASSERT_TRUE(std::holds_alternative<bool>(handled));
    EXPECT_TRUE(std::get<bool>(handled));
    EXPECT_EQ(dialogs->messages().size(), 1u);
}

// Calling the accessor with a window already open returns that window rather than building
// another. Widget, menu bar view and the 15 controls stay as they were. A single message after one
// trigger shows the About item's handler was not bound a second time.
TEST_F(Window1Built, AccessorReturnsTheOpenWindowAndBuildsNothingMore) {
    const QWidget* widget = window->widget();
    const fw::MenuBarView* menuBarView = window->menuBarView();

    fw::Ref<Window1> again = Window1::Window1_();

    EXPECT_EQ(again, window);
    EXPECT_EQ(fw::Window::openWindows().size(), 1u);
    EXPECT_EQ(window->controls().size(), 15u);
    EXPECT_EQ(window->widget(), widget);
    EXPECT_EQ(window->menuBarView(), menuBarView);
    window->menuBarView()->action("Aboutmenu")->trigger();
    EXPECT_EQ(dialogs->messages().size(), 1u) << "the About item is bound once";
}

// The check comes before the window makes its widget: a Qt object made on another thread would
// belong to that thread.
TEST(Window1Accessor, BuildingOffTheMainThreadRaisesThreadAccessingUIExceptionBeforeAnyWidget) {
    // Records the test's own thread as the main thread, so the spawned thread counts as another
    // thread; forgetMainThread afterwards leaves later tests unaffected.
    fw::recordMainThread();
    ASSERT_TRUE(fw::Window::openWindows().empty());
    std::string raised;
    std::string message;
    std::vector<std::string> trace;
    // The thread is joined before any check, so raised, message and trace are read only after it
    // has finished writing them.
    std::thread([&] {
        // The trace callback is installed inside the thread and cleared before the thread ends, so
        // nothing later writes into the local vector once this test has returned.
        fw::setRuntimeTrace([&](std::string_view event) { trace.emplace_back(event); });
        try {
            Window1::Window1_();
        } catch (const fw::RuntimeException& e) {
            raised = e.className();
            message = e.message();
        }
        fw::setRuntimeTrace(nullptr);
    }).join();
    fw::forgetMainThread();

    EXPECT_EQ(raised, "ThreadAccessingUIException");
    EXPECT_EQ(message, "A thread has attempted to manipulate a user interface element. This can "
                       "only be done from the application's main thread.");
    EXPECT_TRUE(fw::Window::openWindows().empty());
    // The trace line naming widget creation must never appear: the exception has to come before
    // the window makes any Qt object.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Window1.Window1 makes its widget"), 0)
        << "the widget was made before the check";
}

} // namespace

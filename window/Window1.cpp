/*
 * Builds the main window and its fifteen controls, and registers Window1's methods for reflection
 * under the name "Window1.Window1". Window1_ returns the open main window or makes one. Layout
 * applies the backdrop, the menu bar and the window's record. CreateControls runs createControls0,
 * which makes each control through createControl in a fixed order and binds four handlers to this
 * window through self(). No field keeps a control, so every accessor and creation step finds its
 * control again by name and casts it to the expected class.
 */
#include "Window1.h"

#include "Background.h"
#include "LayoutRecords.h"
#include "app/MenuBar1.h"
#include "framework/runtime/Delegate.h"
#include "framework/ui/LayoutRecord.h"

namespace quorvelle {

const fw::ClassTable& Window1::lookup() {
    // Built once, on the first call, as a function-local static, and reused after that.
    // Window::lookup() is passed as the parent table. A method's registered text can differ from
    // its C++ name, as "_CreateControls0" and "_Aboutmenu_Action" do, and the first of these
    // carries the Hidden attribute. The three implement entries name AddMenuHandlers,
    // CreateControls and Layout.
    static const fw::ClassTable& table =
        fw::ClassBuilder("Window1.Window1", &Window::lookup())
            .method<&Window1::Layout>("Layout")
            .method<&Window1::CreateControls>("CreateControls")
            .method<&Window1::createControls0>("_CreateControls0", {{"Hidden", "", false}})
            .method<&Window1::GroupBox1>("GroupBox1")
            .method<&Window1::EditFieldfileType>("EditFieldfileType")
            .method<&Window1::StaticTextFolderName1>("StaticTextFolderName1")
            .method<&Window1::StaticTextFolderName>("StaticTextFolderName")
            .method<&Window1::PushButtonSelFolder>("PushButtonSelFolder")
            .method<&Window1::TabPanel1>("TabPanel1")
            .method<&Window1::EditFieldTextAppend>("EditFieldTextAppend")
            .method<&Window1::TextFieldTextSearch>("TextFieldTextSearch")
            .method<&Window1::TextFieldTextReplace>("TextFieldTextReplace")
            .method<&Window1::PushButtonBatch>("PushButtonBatch")
            .method<&Window1::PushButtonBatchSR>("PushButtonBatchSR")
            .method<&Window1::ListBox1>("ListBox1")
            .method<&Window1::ProgressBar1>("ProgressBar1")
            .method<&Window1::StaticTextItems>("StaticTextItems")
            .method<&Window1::StaticTextVersion>("StaticTextVersion")
            .method<&Window1::EditFieldfileType_Open>("EditFieldfileType_Open")
            .method<&Window1::PushButtonSelFolder_Action>("PushButtonSelFolder_Action")
            .method<&Window1::EditFieldTextAppend_Open>("EditFieldTextAppend_Open")
            .method<&Window1::PushButtonBatch_Action>("PushButtonBatch_Action")
            .method<&Window1::PushButtonBatchSR_Action>("PushButtonBatchSR_Action")
            .method<&Window1::ListBox1_Change>("ListBox1_Change")
            .method<&Window1::StaticTextVersion_Open>("StaticTextVersion_Open")
            .method<&Window1::EditMenu>("EditMenu")
            .method<&Window1::EditSelectAll>("EditSelectAll")
            .method<&Window1::EditSeparator2>("EditSeparator2")
            .method<&Window1::EditClear>("EditClear")
            .method<&Window1::EditPaste>("EditPaste")
            .method<&Window1::EditCopy>("EditCopy")
            .method<&Window1::EditCut>("EditCut")
            .method<&Window1::EditSeparator1>("EditSeparator1")
            .method<&Window1::EditUndo>("EditUndo")
            .method<&Window1::FileMenu>("FileMenu")
            .method<&Window1::ArchivioQuit>("ArchivioQuit")
            .method<&Window1::Aboutmenu>("Aboutmenu")
            .method<&Window1::AddMenuHandlers>("AddMenuHandlers")
            .method<&Window1::aboutmenu_Action>("_Aboutmenu_Action")
            .implement<&Window1::AddMenuHandlers>("AddMenuHandlers")
            .implement<&Window1::CreateControls>("CreateControls")
            .implement<&Window1::Layout>("Layout")
            .attribute("__Scope", "Public")
            .build();
    return table;
}

fw::Ref<Window1> Window1::Window1_() {
    // A Window1 is made only when the lookup by class name finds nothing. Its Constructor runs
    // right after makeRef, so it runs only for a window that this call built.
    fw::Ref<fw::Window> window = getImplicitWindow(lookup().name);
    if (!window) {
        window = fw::makeRef<Window1>();
        window->Constructor();
    }
    return fw::cast<Window1>(window);
}

fw::Ref<Window1> Window1::self() {
    // shared_from_this needs the window to be owned by a shared pointer already, as makeRef leaves
    // it. The static cast holds because this object is a Window1.
    return fw::Ref<Window1>(std::static_pointer_cast<Window1>(shared_from_this()));
}

void Window1::Layout() {
    // The backdrop and menu bar are set first. The window's layout record is applied last, in one
    // call.
    setBackdrop(background());
    setMenuBar(MenuBar1::MenuBar1_());
    fw::setProperties(*this, windowRecord());
}

void Window1::CreateControls() {
    createControls0();
}

// Every control is made the same way: created for the window, constructed, registered under its
// name; then, reached again by name and checked against its class at each step, given the text
// settings that it takes, and its layout record.
template <class T> void Window1::createControl(const char* name, TextSettings settings) {
    // The control is constructed before addControl registers it, so it is registered fully built.
    fw::Ref<T> created = newControl<T>();
    created->Constructor();
    addControl(name, created);
    // Dropping the local reference leaves the control reachable only by its registered name, which
    // every later step uses.
    created = nullptr;
    // Line spacing goes through a cast to TextArea whatever T is. Only plainField and styledField
    // ask for it, and both are used only with TextArea controls.
    if (settings.lineSpacing)
        fw::cast<fw::TextArea>(controlByName(name))->setLineSpacing(1.0);
    if (settings.textSize)
        control<T>(name)->setTextSize(12.0f);
    if (settings.textUnit)
        control<T>(name)->setTextUnit(0);
    // The record is found by the same name and applied after the text settings, as the last step
    // of each control's creation.
    fw::setProperties(*control<T>(name), controlRecord(name));
}

void Window1::createControls0() {
    using fw::Delegate;
    // The flags go in the order lineSpacing, textSize, textUnit. For example, styledField {true,
    // false, true} sets spacing and unit but not size, while plainField sets all three.
    constexpr TextSettings unitOnly{false, false, true};
    constexpr TextSettings sizeAndUnit{false, true, true};
    constexpr TextSettings plainField{true, true, true};
    constexpr TextSettings styledField{true, false, true};

    createControl<fw::GroupBox>("GroupBox1", unitOnly);
    createControl<fw::TextArea>("EditFieldfileType", plainField);
    createControl<fw::Label>("StaticTextFolderName1", sizeAndUnit);
    createControl<fw::Label>("StaticTextFolderName", sizeAndUnit);
    createControl<fw::PushButton>("PushButtonSelFolder", sizeAndUnit);
    // Each handler is bound after its control's createControl has finished, so the control already
    // has its layout record. The delegate targets this window through self().
    control<fw::PushButton>("PushButtonSelFolder")
        ->addEventHandler("Action", Delegate::to<&Window1::PushButtonSelFolder_Action>(
                                        self(), true, "( PushButton )"));
    createControl<fw::TabPanel>("TabPanel1", unitOnly);
    createControl<fw::TextArea>("EditFieldTextAppend", plainField);
    control<fw::TextArea>("EditFieldTextAppend")
        ->addEventHandler(
            "Open", Delegate::to<&Window1::EditFieldTextAppend_Open>(self(), true, "( TextArea )"));
    createControl<fw::TextArea>("TextFieldTextSearch", styledField);
    createControl<fw::TextArea>("TextFieldTextReplace", styledField);
    createControl<fw::PushButton>("PushButtonBatch", sizeAndUnit);
    control<fw::PushButton>("PushButtonBatch")
        ->addEventHandler("Action", Delegate::to<&Window1::PushButtonBatch_Action>(
                                        self(), true, "( PushButton )"));
    createControl<fw::PushButton>("PushButtonBatchSR", sizeAndUnit);
    control<fw::PushButton>("PushButtonBatchSR")
        ->addEventHandler("Action", Delegate::to<&Window1::PushButtonBatchSR_Action>(
                                        self(), true, "( PushButton )"));
    createControl<fw::Listbox>("ListBox1", unitOnly);
    // The empty TextSettings leaves all three flags false, so ProgressBar1 gets only its layout
    // record.
    createControl<fw::ProgressBar>("ProgressBar1", {});
    createControl<fw::Label>("StaticTextItems", sizeAndUnit);
    createControl<fw::Label>("StaticTextVersion", sizeAndUnit);
}

// Each accessor repeats the name lookup and the cast on every call. Its name must match the one
// passed to createControl.
fw::Ref<fw::GroupBox> Window1::GroupBox1() {
    return control<fw::GroupBox>("GroupBox1");
}
fw::Ref<fw::TextArea> Window1::EditFieldfileType() {
    return control<fw::TextArea>("EditFieldfileType");
}
fw::Ref<fw::Label> Window1::StaticTextFolderName1() {
    return control<fw::Label>("StaticTextFolderName1");
}
fw::Ref<fw::Label> Window1::StaticTextFolderName() {
    return control<fw::Label>("StaticTextFolderName");
}
fw::Ref<fw::PushButton> Window1::PushButtonSelFolder() {
    return control<fw::PushButton>("PushButtonSelFolder");
}
fw::Ref<fw::TabPanel> Window1::TabPanel1() {
    return control<fw::TabPanel>("TabPanel1");
}
fw::Ref<fw::TextArea> Window1::EditFieldTextAppend() {
    return control<fw::TextArea>("EditFieldTextAppend");
}
fw::Ref<fw::TextArea> Window1::TextFieldTextSearch() {
    return control<fw::TextArea>("TextFieldTextSearch");
}
fw::Ref<fw::TextArea> Window1::TextFieldTextReplace() {
    return control<fw::TextArea>("TextFieldTextReplace");
}
fw::Ref<fw::PushButton> Window1::PushButtonBatch() {
    return control<fw::PushButton>("PushButtonBatch");
}
fw::Ref<fw::PushButton> Window1::PushButtonBatchSR() {
    return control<fw::PushButton>("PushButtonBatchSR");
}
fw::Ref<fw::Listbox> Window1::ListBox1() {
    return control<fw::Listbox>("ListBox1");
}
fw::Ref<fw::ProgressBar> Window1::ProgressBar1() {
    return control<fw::ProgressBar>("ProgressBar1");
}
fw::Ref<fw::Label> Window1::StaticTextItems() {
    return control<fw::Label>("StaticTextItems");
}
fw::Ref<fw::Label> Window1::StaticTextVersion() {
    return control<fw::Label>("StaticTextVersion");
}

// The handlers that nothing but an unbound event would call do nothing.
void Window1::EditFieldfileType_Open(fw::Ref<fw::TextArea>) {}
// Of these four handlers, only EditFieldTextAppend_Open is bound in createControls0.
void Window1::EditFieldTextAppend_Open(fw::Ref<fw::TextArea>) {}
void Window1::ListBox1_Change(fw::Ref<fw::Listbox>) {}
void Window1::StaticTextVersion_Open(fw::Ref<fw::Label>) {}
// "Batch Search and Replace" is never enabled: search and replace is not part of the program.
void Window1::PushButtonBatchSR_Action(fw::Ref<fw::PushButton>) {}

} // namespace quorvelle

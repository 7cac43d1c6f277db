#pragma once

#include "framework/ui/ApplicationMenuItem.h"
#include "framework/ui/GroupBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/Listbox.h"
#include "framework/ui/MenuBar.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/QuitMenuItem.h"
#include "framework/ui/TabPanel.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/Window.h"

namespace quorvelle {

// The main window: a folder chooser, the list of matching entries, the "Append" page with its
// text and "Batch Append", and the inert "Search and Replace" page. It keeps no state of its
// own: its controls hold what it shows, the chosen folder is Module1.folderselected, and the
// listed entries are Module1.listed (ListedEntries.h), which alone changes the list's rows.
class Window1 : public fw::Window {
    FW_OBJECT
public:
    // The accessor Window1 (C++ keeps a class's own name for its constructors): the single main
    // window, built when none is open.
    static fw::Ref<Window1> Window1_();

    // Window events.
    void Layout();
    void CreateControls();
    void createControls0();
    void AddMenuHandlers(fw::Ref<fw::Window> window);

    // Control accessors: each looks its control up by name on every call.
    fw::Ref<fw::GroupBox> GroupBox1();
    fw::Ref<fw::TextArea> EditFieldfileType();
    fw::Ref<fw::Label> StaticTextFolderName1();
    fw::Ref<fw::Label> StaticTextFolderName();
    fw::Ref<fw::PushButton> PushButtonSelFolder();
    fw::Ref<fw::TabPanel> TabPanel1();
    fw::Ref<fw::TextArea> EditFieldTextAppend();
    fw::Ref<fw::TextArea> TextFieldTextSearch();
    fw::Ref<fw::TextArea> TextFieldTextReplace();
    fw::Ref<fw::PushButton> PushButtonBatch();
    fw::Ref<fw::PushButton> PushButtonBatchSR();
    fw::Ref<fw::Listbox> ListBox1();
    fw::Ref<fw::ProgressBar> ProgressBar1();
    fw::Ref<fw::Label> StaticTextItems();
    fw::Ref<fw::Label> StaticTextVersion();

    // Control handlers.
    void EditFieldfileType_Open(fw::Ref<fw::TextArea> field);
    void PushButtonSelFolder_Action(fw::Ref<fw::PushButton> button);
    void EditFieldTextAppend_Open(fw::Ref<fw::TextArea> field);
    void PushButtonBatch_Action(fw::Ref<fw::PushButton> button);
    void PushButtonBatchSR_Action(fw::Ref<fw::PushButton> button);
    void ListBox1_Change(fw::Ref<fw::Listbox> list);
    void StaticTextVersion_Open(fw::Ref<fw::Label> label);

    // Menu-item accessors: each looks its item up by name in the window's menu bar. Kept because
    // the program's design has them: the program never calls them; reflection lists them.
    fw::Ref<fw::MenuItem> EditMenu();
    fw::Ref<fw::MenuItem> EditSelectAll();
    fw::Ref<fw::MenuItem> EditSeparator2();
    fw::Ref<fw::MenuItem> EditClear();
    fw::Ref<fw::MenuItem> EditPaste();
    fw::Ref<fw::MenuItem> EditCopy();
    fw::Ref<fw::MenuItem> EditCut();
    fw::Ref<fw::MenuItem> EditSeparator1();
    fw::Ref<fw::MenuItem> EditUndo();
    fw::Ref<fw::MenuItem> FileMenu();
    fw::Ref<fw::QuitMenuItem> ArchivioQuit();
    fw::Ref<fw::ApplicationMenuItem> Aboutmenu();

    // The About command: shows the product name and version; always handled.
    bool aboutmenu_Action();

private:
    template <class T> fw::Ref<T> control(std::string_view name) {
        return fw::cast<T>(controlByName(name));
    }
    template <class T> fw::Ref<T> menuItem(std::string_view name);
    // Which text settings a control takes before its layout record.
    struct TextSettings {
        bool lineSpacing = false;
        bool textSize = false;
        bool textUnit = false;
    };
    template <class T> void createControl(const char* name, TextSettings settings);
    fw::Ref<Window1> self();
};

} // namespace quorvelle

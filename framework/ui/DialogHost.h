#pragma once

#include "framework/runtime/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace fw {

class FolderItem;

// Answers the framework's modal dialogs. The default host shows Qt's dialogs; tests install a
// scripted one.
class DialogHost {
public:
    virtual ~DialogHost() = default;
    // The chosen folder, or nil when the user chose none.
    virtual Ref<FolderItem> selectFolder() = 0;
    // A message with one button; returns when it is dismissed.
    virtual void showMessage(std::string_view message) = 0;
    // A message with the buttons and icon of the code; returns the number of the button pressed.
    virtual int32_t ask(std::string_view message, int32_t buttons, std::string_view title) = 0;
};

// Installs a host and returns the one it replaces (nullptr for the default).
std::unique_ptr<DialogHost> installDialogHost(std::unique_ptr<DialogHost> host);

// Button codes and answers of the three-argument MsgBox.
namespace MsgBoxCode {
inline constexpr int32_t YesNo = 4;
inline constexpr int32_t CautionIcon = 48;
inline constexpr int32_t Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
} // namespace MsgBoxCode

Ref<FolderItem> SelectFolder();
void MsgBox(std::string_view message);
int32_t MsgBox(std::string_view message, int32_t buttons, std::string_view title);

// The message as a box shows it: CR, LF and CR LF each become one line break.
std::string withLineBreaks(std::string_view message);

} // namespace fw

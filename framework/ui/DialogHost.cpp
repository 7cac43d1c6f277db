/*
 * Sends SelectFolder and both MsgBox calls, each after its main-thread check, to the current
 * DialogHost. That host is made on first use as the Qt one unless installDialogHost has put
 * another in place. The Qt host turns a MsgBox code into a set of buttons, a default button and an
 * icon, then turns the button pressed back into a MsgBoxCode answer. It also remembers the last
 * folder chosen for the next folder dialog.
 */
#include "DialogHost.h"

#include "MessageBox.h"
#include "framework/files/FolderItem.h"
#include "framework/runtime/MainThread.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>

namespace fw {

namespace {

QString qtText(std::string_view text) {
    std::string lines = withLineBreaks(text);
    // The text is decoded as UTF-8, after CR and CR LF have become LF.
    return QString::fromUtf8(lines.data(), qsizetype(lines.size()));
}

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

ButtonSet buttonsOf(int32_t code) {
    // The low three bits choose the buttons; 0, 6 and 7 give a single OK.
    switch (code & 7) {
    case 1:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok};
    case 2:
        return {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Abort};
    case 3:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes};
    case 4:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    case 5:
        return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry};
    default:
        return {QMessageBox::Ok, QMessageBox::Ok};
    }
}

QMessageBox::Icon iconOf(int32_t code) {
    // Bits 4 to 6 choose the icon. For example, YesNo | CautionIcon is 52, which gives Yes and No
    // with the warning icon.
    switch (code & 0x70) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int32_t answerOf(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return MsgBoxCode::Ok;
    case QMessageBox::Abort:
        return MsgBoxCode::Abort;
    case QMessageBox::Retry:
        return MsgBoxCode::Retry;
    case QMessageBox::Ignore:
        return MsgBoxCode::Ignore;
    case QMessageBox::Yes:
        return MsgBoxCode::Yes;
    case QMessageBox::No:
        return MsgBoxCode::No;
    // Any other result, Cancel included, is reported as Cancel.
    default:
        return MsgBoxCode::Cancel;
    }
}

class QtDialogHost : public DialogHost {
public:
    // The dialog opens at the folder chosen last; at first, at the home folder.
    Ref<FolderItem> selectFolder() override {
        QString chosen = QFileDialog::getExistingDirectory(
            QApplication::activeWindow(), QString(), lastChosen_,
            QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
        // Cancelling the dialog gives an empty path; the remembered folder stays unchanged and the
        // caller gets nil.
        if (chosen.isEmpty())
            return nullptr;
        lastChosen_ = chosen;
        // QFile::encodeName turns the path into the local file-name encoding before the FolderItem
        // is made.
        return FolderItem::fromPath(QFile::encodeName(chosen).toStdString());
    }

    void showMessage(std::string_view message) override {
        MessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), qtText(message),
                       QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }

    int32_t ask(std::string_view message, int32_t code, std::string_view title) override {
        ButtonSet set = buttonsOf(code);
        MessageBox box(iconOf(code),
                       title.empty() ? QApplication::applicationDisplayName() : qtText(title),
                       qtText(message), set.buttons, QApplication::activeWindow());
        box.setDefaultButton(set.defaultButton);
        return answerOf(box.exec());
    }

private:
    QString lastChosen_ = QDir::homePath();
};

std::unique_ptr<DialogHost>& currentHost() {
    static std::unique_ptr<DialogHost> host;
    return host;
}

DialogHost& host() {
    // The Qt host is made on first use; it is made again after a null host has been installed.
    if (!currentHost())
        currentHost() = std::make_unique<QtDialogHost>();
    return *currentHost();
}

} // namespace

std::unique_ptr<DialogHost> installDialogHost(std::unique_ptr<DialogHost> replacement) {
    // Hands back whatever host was held, which is null when none has been made or installed yet.
    std::unique_ptr<DialogHost> previous = std::move(currentHost());
    currentHost() = std::move(replacement);
    return previous;
}

std::string withLineBreaks(std::string_view message) {
    std::string lines;
    lines.reserve(message.size());
    for (size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '\r') {
            lines += '\n';
            // A CR followed by an LF is counted as one break, and a lone LF is copied as it is;
            // for example, "a\r\nb\rc\n" becomes "a\nb\nc\n".
            if (i + 1 < message.size() && message[i + 1] == '\n')
                ++i;
        } else {
            lines += message[i];
        }
    }
    return lines;
}

Ref<FolderItem> SelectFolder() {
    // The main-thread check comes before the host is reached.
    uiTrap();
    return host().selectFolder();
}

void MsgBox(std::string_view message) {
    uiTrap();
    host().showMessage(message);
}

int32_t MsgBox(std::string_view message, int32_t buttons, std::string_view title) {
    uiTrap();
    return host().ask(message, buttons, title);
}

} // namespace fw

#include "framework/files/FolderItem.h"
#include "framework/ui/BreakableText.h"
#include "framework/ui/DialogHost.h"

#include "tests/support/TempFolder.h"
#include "tests/support/TestPicture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace fw;

// The desktop's own dialogs, answered from the keyboard as a person answers them: each dialog
// gets the key once it is on screen.
class QtDialogs : public testing::Test {
protected:
    // A fresh host of Qt's dialogs for each test.
    void SetUp() override { previous = installDialogHost(nullptr); }
    void TearDown() override { installDialogHost(std::move(previous)); }

    // Runs `answer` on the modal dialog once it shows.
    static void whenShown(std::function<void(QWidget*)> answer) {
        QTimer::singleShot(0, [answer = std::move(answer)] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            answer(dialog);
        });
    }

    static void whenShownPress(Qt::Key key) {
        whenShown([key](QWidget* dialog) { QTest::keyClick(dialog, key); });
    }

    // Runs `look` on the message box once it shows, then closes it with Return.
    static void whenMessageShown(std::function<void(QMessageBox&, QLabel&)> look) {
        whenShown([look = std::move(look)](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_TRUE(box);
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_TRUE(label);
            look(*box, *label);
            QTest::keyClick(box, Qt::Key_Return);
        });
    }

    std::unique_ptr<DialogHost> previous;
};

TEST_F(QtDialogs, AQuestionTakesReturnForYesAndEscapeForNo) {
    whenShownPress(Qt::Key_Return);
    EXPECT_EQ(MsgBox("Sure?", MsgBoxCode::YesNo + MsgBoxCode::CautionIcon, ""), MsgBoxCode::Yes);
    whenShownPress(Qt::Key_Escape);
    EXPECT_EQ(MsgBox("Sure?", MsgBoxCode::YesNo + MsgBoxCode::CautionIcon, ""), MsgBoxCode::No);
}

TEST_F(QtDialogs, AMessageClosesOnReturnOrEscape) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        whenShownPress(key);
        MsgBox("Done");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

QString read(QObject* object, QAccessible::Text kind) {
    return QAccessible::queryAccessibleInterface(object)->text(kind);
}

// A message that names an entry shows the name as it is, whatever it holds, with the message's
// line breaks; a screen reader reads it so, and Ctrl+C copies it so. Both kinds of box.
TEST_F(QtDialogs, AMessageShowsANameAsItIs) {
    const char* const names[] = {"<b>x.txt",   "&amp;.txt",
                                 "a<br>b.txt", "<img src=\"x.png\">.txt",
                                 "a < b.txt",  "Tom & Jerry.txt"};
    for (const char* name : names) {
        for (bool question : {false, true}) {
            const std::string message = std::string("Batch Append stopped at \"") + name +
                                        "\": it is a folder.\rMove \"" + name +
                                        "\" out of the folder.";
            const QString built = QString::fromStdString(withLineBreaks(message));
            whenMessageShown([&](QMessageBox& box, QLabel& label) {
                EXPECT_EQ(box.textFormat(), Qt::PlainText) << name;
                EXPECT_EQ(label.textFormat(), Qt::PlainText) << name;
                EXPECT_EQ(label.text(), built) << name;
                EXPECT_GE(label.height(), 2 * label.fontMetrics().lineSpacing())
                    << name << ": the line break shows";
                EXPECT_EQ(read(&box, QAccessible::Value), built) << name;
                EXPECT_EQ(read(&label, QAccessible::Name), built) << name;
                QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
                EXPECT_EQ(QGuiApplication::clipboard()->text(), built) << name;
                if (!question && name == names[0])
                    saveTestPicture(box.grab().toImage(), "markup-name-message.png");
            });
            if (question)
                MsgBox(message, MsgBoxCode::YesNo + MsgBoxCode::CautionIcon, "");
            else
                MsgBox(message);
        }
    }
}

// A message that names a long entry, or a long path, wraps it anywhere within the box, and the
// box stays on the screen; a screen reader reads the message as built.
TEST_F(QtDialogs, AMessageWrapsALongNameWithinTheScreen) {
    const std::string accented = [] {
        std::string text;
        for (int i = 0; i < 85; ++i)
            text += "e\xCC\x81"; // e and a combining acute accent: 255 bytes
        return text;
    }();
    const std::string names[] = {std::string(251, 'n') + ".txt", accented,
                                 "/home/person/" + std::string(255, 'f') + "/Letters"};
    int pictureNumber = 0;
    for (const std::string& name : names) {
        const std::string message =
            "Batch Append stopped at \"" + name + "\": it is a folder, not a file.";
        whenMessageShown([&](QMessageBox& box, QLabel& label) {
            EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry()));
            const QRect room = label.contentsRect();
            const QRect needed = label.fontMetrics().boundingRect(
                room, int(label.alignment()) | Qt::TextWordWrap, label.text());
            EXPECT_LE(needed.width(), room.width()) << "the text runs past its box";
            EXPECT_LE(needed.height(), room.height());
            EXPECT_EQ(withoutBreakOpportunities(label.text()).toStdString(), message);
            EXPECT_EQ(read(&box, QAccessible::Value).toStdString(), message);
            saveTestPicture(box.grab().toImage(),
                            QStringLiteral("long-name-message-%1.png").arg(++pictureNumber));
        });
        MsgBox(message);
    }
}

// The folder dialog opens at the home folder, then at the folder chosen last; Escape chooses
// none and leaves the place where it opens.
TEST_F(QtDialogs, TheFolderDialogOpensWhereTheLastFolderWasChosen) {
    TempFolder chosen;
    auto openedAt = std::make_shared<QString>();
    auto opensThenAnswers = [&](std::function<void(QFileDialog&)> answer) {
        whenShown([openedAt, answer](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_TRUE(dialog);
            *openedAt = dialog->directory().absolutePath();
            answer(*dialog);
        });
        return SelectFolder();
    };
    auto choose = [&](QFileDialog& dialog) {
        dialog.setDirectory(QString::fromStdString(chosen.path()));
        QTest::keyClick(&dialog, Qt::Key_Return);
    };
    auto escape = [](QFileDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };

    Ref<FolderItem> first = opensThenAnswers(choose);
    EXPECT_EQ(*openedAt, QDir::homePath());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->path(), chosen.path());

    EXPECT_FALSE(opensThenAnswers(escape));
    EXPECT_EQ(openedAt->toStdString(), chosen.path());
    EXPECT_FALSE(opensThenAnswers(escape));
    EXPECT_EQ(openedAt->toStdString(), chosen.path()) << "a cancelled dialog moves nothing";
}

} // namespace

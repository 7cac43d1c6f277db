#include "framework/files/FolderItem.h"
#include "framework/ui/DialogHost.h"

#include "tests/support/TempFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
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

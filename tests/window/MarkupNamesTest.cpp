#include "BatchWindowTest.h"

#include "framework/ui/DialogHost.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

// Answers Qt's own message boxes as a person does, in the order in which they show: each answer
// looks at its box, then presses a key in it. A box with no answer left fails the test and is
// closed with Escape, so that nothing waits.
class QtBoxAnswers {
public:
    using Answer = std::function<void(QMessageBox&)>;

    explicit QtBoxAnswers(std::deque<Answer> answers) : answers_(std::move(answers)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answerTheBoxOnShow(); });
        poll_.start(5);
    }

    bool usedUp() const { return answers_.empty(); }

private:
    void answerTheBoxOnShow() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        if (answers_.empty()) {
            ADD_FAILURE() << "an unexpected message: " << box->text().toStdString();
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        Answer answer = std::move(answers_.front());
        answers_.pop_front();
        answer(*box);
    }

    std::deque<Answer> answers_;
    QTimer poll_;
};

class MarkupNames : public BatchWindowTest {
protected:
    TempFolder folder;
};

// The message of a batch stopped by a subfolder named like markup, in Qt's own message box: it
// shows the text that the program built, the name in it as it is, with its line breaks.
TEST_F(MarkupNames, AStopMessageInQtsOwnBoxShowsTheTextAsBuilt) {
    folder.makeFolder("<b>x.txt");
    folder.write("plain.txt", "plain");
    selectFolder(folder.path());
    batchAppend(fw::MsgBoxCode::Yes);
    ASSERT_FALSE(messageTexts().empty());
    const std::string built = messageTexts().back();
    ASSERT_NE(built.find("\"<b>x.txt\""), std::string::npos) << built;
    const QString shownText = QString::fromStdString(fw::withLineBreaks(built));

    // The batch stopped at the subfolder and left the list as it was: the same again, shown by
    // Qt's dialogs.
    std::unique_ptr<fw::DialogHost> scripted = fw::installDialogHost(nullptr);
    QtBoxAnswers answers({
        [](QMessageBox& question) { QTest::keyClick(&question, Qt::Key_Return); },
        [&](QMessageBox& stopped) {
            auto* label = stopped.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            EXPECT_EQ(stopped.textFormat(), Qt::PlainText);
            EXPECT_TRUE(label && label->textFormat() == Qt::PlainText);
            EXPECT_EQ(stopped.text(), shownText);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(&stopped)->text(QAccessible::Value),
                      shownText);
            QTest::keyClick(&stopped, Qt::Key_Return);
        },
    });
    click(window->PushButtonBatch());
    fw::installDialogHost(std::move(scripted));
    EXPECT_TRUE(answers.usedUp());
    EXPECT_EQ(folder.read("plain.txt"), "plain");
}

} // namespace

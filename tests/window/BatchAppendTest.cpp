#include "BatchWindowTest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using fw::MsgBoxCode::No;
using fw::MsgBoxCode::Yes;
using Message = std::pair<std::string, int32_t>;

constexpr int32_t kQuestionButtons = 52;

std::string question(int rows) {
    return std::to_string(rows) + " files will be edited. Are you sure?";
}

class BatchAppendTest : public BatchWindowTest {};

// Types the text into the widget one character at a time, a line break with the Return key.
void typeInto(QWidget* widget, const QString& text) {
    for (QChar character : text) {
        if (character == u'\n') {
            QTest::keyClick(widget, Qt::Key_Return);
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
    }
}

struct AppendedText {
    const char* description;
    std::string text;
    friend void PrintTo(const AppendedText& appended, std::ostream* out) {
        *out << appended.description;
    }
};

class BatchAppendBytesTest : public BatchWindowTest,
                             public testing::WithParamInterface<AppendedText> {};

// Each matching file gets exactly the field's text after its last byte: nothing converted,
// no line ending added, the bytes already there untouched. Then the window is empty again.
TEST_P(BatchAppendBytesTest, EachMatchingFileGetsTheTextAfterItsOwnBytes) {
    using namespace std::string_literals;
    const std::string existing = "old\r\nline\rend\n\xff\0"s;
    TempFolder folder;
    folder.write("a.txt", existing);
    folder.write("b.TXT", "");
    folder.write("c.dat", existing);
    const std::string& text = GetParam().text;
    typeAppendText(text);

    selectFolder(folder.path());
    batchAppend(Yes);

    EXPECT_TRUE(folder.read("a.txt") == existing + text);
    EXPECT_TRUE(folder.read("b.TXT") == text);
    EXPECT_TRUE(folder.read("c.dat") == existing);
    EXPECT_EQ(messages(),
              (std::vector<Message>{{question(2), kQuestionButtons}, {"Process completed!", -1}}));
    EXPECT_EQ(shown(), emptyState(3));
}

INSTANTIATE_TEST_SUITE_P(
    , BatchAppendBytesTest,
    testing::Values(AppendedText{"Plain", "appended"}, AppendedText{"Empty", ""},
                    AppendedText{"LineBreaks", "cr\rlf\ncrlf\r\nlast"},
                    AppendedText{"NonAscii", "a\u00f1\u00f3 \u2713 \U0001d11e"}),
    [](const auto& info) { return std::string(info.param.description); });

// What a person types reaches the files as typed: a no-break space stays one, a new line is LF.
TEST_F(BatchAppendTest, TheTextTypedIntoTheFieldIsAppendedAsTyped) {
    TempFolder folder;
    folder.write("a.txt", "a");
    typeAppendText("");
    auto* field = window->EditFieldTextAppend()->widget()->findChild<QPlainTextEdit*>();
    ASSERT_NE(field, nullptr);
    typeInto(field, QString::fromUtf8("50\u00a0%\na\u00f1\u00f3 \u2713"));

    selectFolder(folder.path());
    batchAppend(Yes);

    EXPECT_EQ(folder.read("a.txt"), "a50\u00a0%\na\u00f1\u00f3 \u2713");
}

// An empty text is still written through an opened file: a matching entry that cannot be
// opened ends the batch even then.
TEST_F(BatchAppendTest, AnEmptyTextStillOpensEachMatchingEntry) {
    TempFolder folder;
    folder.write("a.txt", "a");
    folder.makeFolder("b.txt");
    typeAppendText("");
    selectFolder(folder.path());
    WindowState listed = shown();

    batchAppend(Yes);

    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{question(2), unhandledMessage(fw::IOException(EISDIR))}));
    const std::string failure = messageTexts().back();
    for (const std::string& part :
         {std::string("IOException"), std::to_string(EISDIR), std::string(std::strerror(EISDIR))})
        EXPECT_NE(failure.find(part), std::string::npos) << part;
    WindowState expected = listed;
    expected.barValue = 1;
    EXPECT_EQ(shown(), expected);
}

// The question counts the listed rows; answering No changes nothing but the bar's maximum,
// which becomes the folder's entry count of the moment.
TEST_F(BatchAppendTest, TheQuestionCountsTheRowsAndNoChangesOnlyTheBarsMaximum) {
    for (int matching : {0, 1, 12}) {
        SCOPED_TRACE(std::to_string(matching) + " matching files");
        TempFolder folder;
        for (int i = 0; i < matching; ++i)
            folder.write(std::to_string(i) + ".txt", "kept");
        folder.write("z.dat", "kept");
        selectFolder(folder.path());
        WindowState listed = shown();
        folder.write("new.dat", "");

        batchAppend(No);

        EXPECT_EQ(messages().back(), (Message{question(matching), kQuestionButtons}));
        WindowState expected = listed;
        expected.barMaximum = matching + 2;
        EXPECT_EQ(shown(), expected);
        for (int i = 0; i < matching; ++i)
            EXPECT_EQ(folder.read(std::to_string(i) + ".txt"), "kept");
    }
}

TEST_F(BatchAppendTest, YesOnAFolderEmptiedSinceTheScanChangesNothingButTheMaximum) {
    TempFolder folder;
    folder.write("a.txt", "");
    selectFolder(folder.path());
    WindowState listed = shown();
    std::remove(folder.pathOf("a.txt").c_str());

    batchAppend(Yes);

    EXPECT_EQ(messageTexts(), std::vector<std::string>{question(1)});
    WindowState expected = listed;
    expected.barMaximum = 0;
    EXPECT_EQ(shown(), expected);
    EXPECT_FALSE(folder.has("a.txt"));
}

TEST_F(BatchAppendTest, NoMatchingEntryStillEmptiesTheWindowAndReportsCompletion) {
    TempFolder folder;
    folder.write("a.dat", "kept");
    folder.write("b.dat", "kept");
    selectFolder(folder.path());

    batchAppend(Yes);

    EXPECT_EQ(messageTexts(), (std::vector<std::string>{question(0), "Process completed!"}));
    EXPECT_EQ(shown(), emptyState(2));
    EXPECT_EQ(folder.read("a.dat"), "kept");
    EXPECT_EQ(folder.read("b.dat"), "kept");
}

// The batch walks the folder again with the file-type field as it is now, while its question
// counts the rows of the scan.
TEST_F(BatchAppendTest, TheBatchMatchesWithTheFileTypeTypedSinceTheScan) {
    TempFolder folder;
    folder.write("a.txt", "a");
    folder.write("b.dat", "b");
    folder.write("c.dat", "c");
    typeAppendText("+");
    selectFolder(folder.path());
    typeFileType("dat");

    batchAppend(Yes);

    EXPECT_EQ(messageTexts(), (std::vector<std::string>{question(1), "Process completed!"}));
    EXPECT_EQ(folder.read("a.txt"), "a");
    EXPECT_EQ(folder.read("b.dat"), "b+");
    EXPECT_EQ(folder.read("c.dat"), "c+");
}

// A matching file added since the scan is appended; one removed since is neither appended nor
// made again.
TEST_F(BatchAppendTest, TheBatchAppendsToTheMatchingFilesOfTheFolderAsItIsNow) {
    TempFolder folder;
    folder.write("a.txt", "a");
    folder.write("c.txt", "c");
    typeAppendText("+");
    selectFolder(folder.path());
    folder.write("b.txt", "b");
    std::remove(folder.pathOf("c.txt").c_str());

    batchAppend(Yes);

    EXPECT_EQ(messageTexts(), (std::vector<std::string>{question(2), "Process completed!"}));
    EXPECT_EQ(folder.read("a.txt"), "a+");
    EXPECT_EQ(folder.read("b.txt"), "b+");
    EXPECT_FALSE(folder.has("c.txt"));
    EXPECT_EQ(shown(), emptyState(2));
}

TEST_F(BatchAppendTest, TwoBatchesWithAScanBetweenAppendTwice) {
    TempFolder folder;
    folder.write("a.txt", "a");
    typeAppendText("+");
    for (int batch = 0; batch < 2; ++batch) {
        selectFolder(folder.path());
        batchAppend(Yes);
    }
    EXPECT_EQ(folder.read("a.txt"), "a++");
}

// After a cancelled folder dialog the earlier listing still shows with Batch Append enabled,
// but there is no folder to work on.
TEST_F(BatchAppendTest, WithNoFolderSelectedItSaysSoAndChangesNothing) {
    TempFolder folder;
    folder.write("a.txt", "a");
    selectFolder(folder.path());
    selectFolder(std::nullopt);
    WindowState before = shown();

    click(window->PushButtonBatch());

    EXPECT_EQ(messages(), (std::vector<Message>{{"No folder selected", -1}}));
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(folder.read("a.txt"), "a");
}

} // namespace

#include "BatchWindowTest.h"
#include "FaultMatrixHelpers.h"
#include "window/BatchMessages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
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
// opened stops the batch even then, and stays listed.
TEST_F(BatchAppendTest, AnEmptyTextStillOpensEachMatchingEntry) {
    TempFolder folder;
    folder.write("a.txt", "a");
    folder.makeFolder("b.txt");
    typeAppendText("");
    selectFolder(folder.path());
    WindowState listed = shown();

    batchAppend(Yes);

    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{question(2),
                                        quorvelle::messages::batchStopped("b.txt", EISDIR, 1, 1)}));
    WindowState expected = listed;
    expected.barValue = 1;
    expected.rows = {"b.txt"};
    expected.itemsLabel = "1 items";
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

// Every listed entry removed since the listing: the question counts no file, and a Yes says
// which entries were gone and leaves no row for them.
TEST_F(BatchAppendTest, YesOnAFolderEmptiedSinceTheScanNamesTheGoneEntries) {
    TempFolder folder;
    folder.write("a.txt", "");
    folder.write("b.txt", "");
    selectFolder(folder.path());
    std::remove(folder.pathOf("a.txt").c_str());
    std::remove(folder.pathOf("b.txt").c_str());

    batchAppend(Yes);

    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{question(0),
                                        "Process completed!\n" +
                                            quorvelle::messages::goneEntries({"a.txt", "b.txt"})}));
    EXPECT_EQ(shown(), emptyState(0));
    EXPECT_FALSE(folder.has("a.txt"));
    EXPECT_FALSE(folder.has("b.txt"));
}

// An empty folder listed: nothing to write and nothing to account for, so a Yes changes nothing
// but the bar's maximum.
TEST_F(BatchAppendTest, YesOnAnEmptyListedFolderChangesNothingButTheMaximum) {
    TempFolder folder;
    selectFolder(folder.path());
    WindowState listed = shown();

    batchAppend(Yes);

    EXPECT_EQ(messageTexts(), std::vector<std::string>{question(0)});
    EXPECT_EQ(shown(), listed);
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

// The list was made with one file type; a file type that matches other names leaves every file
// as it was and says why, while one that differs only in letter case matches the same names.
TEST_F(BatchAppendTest, AFileTypeEditedSinceTheListingIsRefused) {
    struct Case {
        const char* fileType;
        bool refused;
    };
    for (const Case& c : {Case{"dat", true}, Case{"tx", true}, Case{"TXT", false}}) {
        SCOPED_TRACE(std::string("file type \"") + c.fileType + "\"");
        testing_support::ScopedDialogScript script;
        TempFolder folder;
        folder.write("a.txt", "a");
        folder.write("b.dat", "b");
        typeFileType("txt");
        typeAppendText("+");
        script->chooseFolder(folder.path());
        click(window->PushButtonSelFolder());
        const WindowState listed = shown();
        typeFileType(c.fileType);

        if (!c.refused)
            script->answer(Yes);
        click(window->PushButtonBatch());

        if (c.refused) {
            EXPECT_EQ(script->messageTexts(),
                      std::vector<std::string>{quorvelle::messages::fileTypeChanged()});
            EXPECT_EQ(shown(), listed);
            EXPECT_EQ(folder.read("a.txt"), "a");
        } else {
            EXPECT_EQ(script->messageTexts(),
                      (std::vector<std::string>{question(1), "Process completed!"}));
            EXPECT_EQ(folder.read("a.txt"), "a+");
        }
        EXPECT_EQ(folder.read("b.dat"), "b");
    }
}

// Only the listed entries that are still there get the text: a matching file added since the
// listing is passed over, and one removed or renamed since, before the question or while it is
// on screen, is neither appended nor made again, and the closing message names it.
TEST_F(BatchAppendTest, OnlyTheListedEntriesStillInTheFolderGetTheText) {
    TempFolder folder;
    for (const char* name : {"a.txt", "c.txt", "d.txt", "e.txt", "f.txt"})
        folder.write(name, name);
    typeAppendText("+");
    selectFolder(folder.path());
    folder.write("b.txt", "b");
    std::remove(folder.pathOf("c.txt").c_str());
    std::rename(folder.pathOf("d.txt").c_str(), folder.pathOf("g.txt").c_str());

    batchAppend(Yes, [&] { std::remove(folder.pathOf("e.txt").c_str()); });

    EXPECT_EQ(messageTexts(),
              (std::vector<std::string>{
                  question(3), "Process completed!\n" +
                                   quorvelle::messages::goneEntries({"c.txt", "d.txt", "e.txt"})}));
    EXPECT_EQ(fault_matrix::describeEntries(folder.path()),
              (std::map<std::string, std::string>{{"a.txt", "file a.txt+"},
                                                  {"b.txt", "file b"},
                                                  {"f.txt", "file f.txt+"},
                                                  {"g.txt", "file d.txt"}}));
    EXPECT_EQ(shown(), emptyState(5));
}

// A file that the folder holds under several names, hard links or symbolic links, gets the text
// once, and the question counts it once.
TEST_F(BatchAppendTest, AFileUnderSeveralListedNamesGetsTheTextOnce) {
    TempFolder folder;
    folder.write("a.txt", "a");
    folder.write("m.txt", "m");
    ASSERT_EQ(::link(folder.pathOf("m.txt").c_str(), folder.pathOf("n.txt").c_str()), 0);
    ASSERT_EQ(::symlink("m.txt", folder.pathOf("o.txt").c_str()), 0);
    ASSERT_EQ(::symlink(folder.pathOf("a.txt").c_str(), folder.pathOf("p.txt").c_str()), 0);
    typeAppendText("+");
    selectFolder(folder.path());

    batchAppend(Yes);

    EXPECT_EQ(messageTexts(), (std::vector<std::string>{question(2), "Process completed!"}));
    EXPECT_EQ(folder.read("a.txt"), "a+");
    EXPECT_EQ(folder.read("m.txt"), "m+");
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

// Cancel in the folder dialog keeps the folder listed before, and Batch Append works on it.
TEST_F(BatchAppendTest, AfterACancelledFolderDialogBatchAppendWorksOnTheListedFolder) {
    TempFolder folder;
    folder.write("a.txt", "a");
    typeAppendText("+");
    selectFolder(folder.path());
    const WindowState listed = shown();

    selectFolder(std::nullopt);
    EXPECT_EQ(shown(), listed);
    batchAppend(Yes);

    EXPECT_EQ(messageTexts(), (std::vector<std::string>{question(1), "Process completed!"}));
    EXPECT_EQ(folder.read("a.txt"), "a+");
}

// How many of this process's open descriptors lead to the path.
int descriptorsOpenOn(const std::string& path) {
    int open = 0;
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(descriptor.path(), error) == path)
            ++open;
    }
    return open;
}

// The folder is read while a walk runs and let go when it ends, however it ends, so that
// between clicks it can be moved, removed or its disk unmounted.
TEST_F(BatchAppendTest, NoWalkLeavesTheFolderOpen) {
    TempFolder folder;
    folder.write("a.txt", "a");
    folder.makeFolder("b.txt");
    selectFolder(folder.path());
    EXPECT_EQ(descriptorsOpenOn(folder.path()), 0) << "after the listing";

    batchAppend(Yes);
    ASSERT_EQ(shown().rows, std::vector<std::string>{"b.txt"});
    EXPECT_EQ(descriptorsOpenOn(folder.path()), 0) << "after a batch that stopped";

    std::filesystem::remove(folder.pathOf("b.txt"));
    batchAppend(Yes);
    EXPECT_EQ(shown(), emptyState(1));
    EXPECT_EQ(descriptorsOpenOn(folder.path()), 0) << "after a batch that completed";
}

} // namespace

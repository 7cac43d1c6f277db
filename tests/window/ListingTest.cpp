#include "BatchWindowTest.h"
#include "FaultMatrixHelpers.h"
#include "framework/ui/FrameClock.h"
#include "window/BatchMessages.h"

#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What the bar and the item label show at one moment of a walk.
struct Moment {
    std::string itemsLabel;
    int32_t barValue = 0;
    int32_t barMaximum = 0;
    int32_t rowCount = 0;

    friend bool operator==(const Moment&, const Moment&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Moment& moment) {
        return out << "{\"" << moment.itemsLabel << "\", bar " << moment.barValue << " of "
                   << moment.barMaximum << ", " << moment.rowCount << " rows}";
    }
};

// A clock that moves a frame at every look: every yield point of a walk turns the event loop.
int64_t movingClock() {
    static int64_t now = 0;
    return now += fw::FrameClock::frameMilliseconds;
}

class ListingTest : public BatchWindowTest {
protected:
    // "Select Folder" on the folder, noting what the window shows each time the walk lets the
    // window repaint: a zero-time timer fires at every yield point that turns the event loop,
    // which every yield point does by the clock used here. `atTurn` runs at each turn, with
    // what the window shows then.
    std::vector<Moment>
    selectFolderWatching(const std::string& path,
                         const std::function<void(const Moment&)>& atTurn = {}) {
        std::vector<Moment> moments;
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            Moment now = moment();
            if (moments.empty() || !(moments.back() == now))
                moments.push_back(now);
            if (atTurn)
                atTurn(now);
        });
        fw::FrameClock::useClock(movingClock);
        sampler.start(0);
        selectFolder(path);
        sampler.stop();
        fw::FrameClock::useClock(nullptr);
        return moments;
    }

    Moment moment() const {
        return {window->StaticTextItems()->Text(), window->ProgressBar1()->Value(),
                window->ProgressBar1()->Maximum(), window->ListBox1()->ListCount()};
    }
};

// Named so that the n-th entry in name order is entry n.
std::string entryName(int position, bool matches) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.%s", position, matches ? "txt" : "dat");
    return name;
}

// During the walk the label shows the position of the last matching entry, not the number of
// rows so far, and the bar stands at that position; after it the label shows the row count and
// the bar is back at 0.
TEST_F(ListingTest, TheBarAndLabelShowTheLastMatchsPositionThenTheRowCount) {
    struct Case {
        const char* description;
        int entryCount;
        std::vector<int> matching;
        std::vector<Moment> during;
    };
    for (const Case& c : {
             Case{"ten entries, the third and the seventh matching",
                  10,
                  {3, 7},
                  {{"0 items", 0, 10, 0}, {"3 items", 3, 10, 1}, {"7 items", 7, 10, 2}}},
             Case{"one match, at the first position", 3, {1}, {{"1 items", 1, 3, 1}}},
         }) {
        SCOPED_TRACE(c.description);
        TempFolder folder;
        std::vector<std::string> listed;
        for (int position = 1; position <= c.entryCount; ++position) {
            bool matches =
                std::find(c.matching.begin(), c.matching.end(), position) != c.matching.end();
            folder.write(entryName(position, matches), "");
            if (matches)
                listed.push_back(entryName(position, true));
        }

        EXPECT_EQ(selectFolderWatching(folder.path()), c.during);
        EXPECT_EQ(shown(), listedState(folder, listed, c.entryCount));
    }
}

TEST_F(ListingTest, AnEmptyFolderListsNothingAndEnablesBatchAppend) {
    TempFolder folder;
    selectFolder(folder.path());
    EXPECT_EQ(shown(), listedState(folder, {}, 0));
}

TEST_F(ListingTest, CancellingTheFirstDialogChangesNothing) {
    WindowState before = shown();
    selectFolder(std::nullopt);
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(Module1::folderselected);
    EXPECT_TRUE(dialogs->messages().empty());
}

TEST_F(ListingTest, CancellingAfterAListingChangesNothing) {
    TempFolder folder;
    folder.write("a.txt", "");
    selectFolder(folder.path());
    const WindowState listed = shown();

    selectFolder(std::nullopt);

    EXPECT_EQ(shown(), listed);
    EXPECT_TRUE(dialogs->messages().empty());
}

TEST_F(ListingTest, ASecondListingShowsOnlyTheNewFoldersEntries) {
    TempFolder first, second;
    first.write("a.txt", "");
    first.write("b.txt", "");
    second.write("c.txt", "");
    second.write("d.dat", "");
    selectFolder(first.path());
    selectFolder(second.path());
    EXPECT_EQ(shown(), listedState(second, {"c.txt"}, 2));
}

// The walk stops where it stood: the rows so far stay, the bar and the label stay at the last
// match instead of showing the row count, and Batch Append, enabled by an earlier listing, is
// disabled.
TEST_F(ListingTest, AnEntryThatVanishesDuringTheWalkEndsItWithFileNotFound) {
    TempFolder earlier, folder;
    earlier.write("x.txt", "");
    selectFolder(earlier.path());
    for (const char* name : {"a.dat", "b.txt", "c.dat", "d.txt", "e.dat"})
        folder.write(name, "");

    selectFolderWatching(folder.path(), [&](const Moment& now) {
        if (now.rowCount == 1)
            std::remove(folder.pathOf("c.dat").c_str());
    });

    EXPECT_EQ(messageTexts(), std::vector<std::string>{"File not Found"});
    WindowState expected = listedState(folder, {"b.txt"}, 5);
    expected.itemsLabel = "2 items";
    expected.barValue = 2;
    expected.batchEnabled = false;
    EXPECT_EQ(shown(), expected);
}

// After an earlier listing, a folder that cannot be read: the window names it and says why,
// shows no rows and no count of the earlier folder, and leaves Batch Append disabled.
TEST_F(ListingTest, AFolderThatCannotBeReadIsNamedAndLeavesBatchAppendDisabled) {
    TempFolder earlier, folder;
    earlier.write("a.txt", "");
    earlier.write("b.txt", "");
    folder.makeFolder("gone");
    const std::string removedAfterChoosing = folder.pathOf("gone");
    std::filesystem::remove(removedAfterChoosing);
    folder.write("notes.txt", "");
    folder.makeFolder("locked");
    folder.write("locked/c.txt", "");
    ::chmod(folder.pathOf("locked").c_str(), 0);
    struct Case {
        const char* description;
        std::string path;
        int error;
        bool asAUser = false;
    };
    for (const Case& c :
         {Case{"a folder removed after it was chosen", removedAfterChoosing, ENOENT},
          Case{"a file, not a folder", folder.pathOf("notes.txt"), ENOTDIR},
          Case{"a folder that the user may not read", folder.pathOf("locked"), EACCES, true}}) {
        SCOPED_TRACE(c.description);
        testing_support::ScopedDialogScript script;
        script->chooseFolder(earlier.path());
        click(window->PushButtonSelFolder());
        std::optional<fault_matrix::PermissionBitsObeyed> asAUser;
        if (c.asAUser)
            asAUser.emplace();
        script->chooseFolder(c.path);
        click(window->PushButtonSelFolder());

        const std::string name = std::filesystem::path(c.path).filename().string();
        EXPECT_EQ(script->messageTexts(),
                  std::vector<std::string>{quorvelle::messages::folderUnreadable(name, c.error)});
        const WindowState now = shown();
        EXPECT_EQ(now.folderLabel, name);
        EXPECT_TRUE(now.rows.empty());
        EXPECT_EQ(now.itemsLabel, "0 items");
        EXPECT_EQ(now.barValue, 0);
        EXPECT_FALSE(now.batchEnabled);
    }
    ::chmod(folder.pathOf("locked").c_str(), 0700);
}

} // namespace

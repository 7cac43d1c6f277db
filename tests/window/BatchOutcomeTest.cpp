#include "tests/support/TempFolder.h"

#include "window/BatchOutcome.h"
#include "window/BatchPlan.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

#include <vector>

namespace {

using quorvelle::BatchOutcome;
using quorvelle::BatchPlan;
using quorvelle::NameList;

// A folder of four listed entries, d.txt a hard link of a.txt, planned as a batch makes it.
class BatchOutcomeTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            folder.write(name, name);
        ASSERT_EQ(::link(folder.pathOf("a.txt").c_str(), folder.pathOf("d.txt").c_str()), 0);
        for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
            listed.push_back(name);
        folderItem = fw::FolderItem::fromPath(folder.path());
        plan.emplace(*folderItem, folderItem->Count(), listed);
        ASSERT_EQ(plan->targets().size(), 4u);
    }

    const BatchPlan::Target& target(size_t index) const { return plan->targets()[index]; }

    TempFolder folder;
    NameList listed;
    fw::Ref<fw::FolderItem> folderItem;
    std::optional<BatchPlan> plan;
};

// After a stop, what is left is the entry that stopped the batch and those after it, but not
// the ones gone, nor a later name of a file that got the text.
TEST_F(BatchOutcomeTest, AfterAStopWhatIsLeftIsWhatDidNotGetTheText) {
    BatchOutcome outcome(*plan);
    outcome.appended(*target(0).file);
    outcome.gone(1);
    outcome.stoppedAt(2, EISDIR);

    EXPECT_TRUE(outcome.hasTheText(target(3)));
    EXPECT_FALSE(outcome.hasTheText(target(2)));
    EXPECT_EQ(outcome.filesAppended(), 1u);
    EXPECT_EQ(outcome.stillToAppend(listed.size()), std::vector<size_t>{2});
    EXPECT_EQ(outcome.goneEntries(), std::vector<size_t>{1});
}

TEST_F(BatchOutcomeTest, WithoutAStopNothingIsLeftAndTheGoneAreInListOrder) {
    BatchOutcome outcome(*plan);
    outcome.gone(3);
    outcome.gone(1);
    EXPECT_FALSE(outcome.stop());
    EXPECT_TRUE(outcome.stillToAppend(listed.size()).empty());
    EXPECT_EQ(outcome.goneEntries(), (std::vector<size_t>{1, 3}));
}

// The plan counts the hard link with its file, so the question counts three files.
TEST_F(BatchOutcomeTest, ThePlanCountsAFileUnderTwoNamesOnce) {
    EXPECT_EQ(plan->fileCount(), 3u);
    EXPECT_EQ(target(0).file, target(3).file);
    EXPECT_NE(target(0).file, target(1).file);
}

} // namespace

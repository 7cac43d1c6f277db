#include "FaultMatrix.h"
#include "FaultMatrixHelpers.h"
#include "window/BatchMessages.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fault_matrix {

Plan stoppingAtTheTroubledEntry(const std::string& folder, int errorNumber) {
    writeFileBytes(folder + "/a.txt", "first\n");
    writeFileBytes(folder + "/n.dat", "other");
    writeFileBytes(folder + "/z.txt", "last\r\n");
    Plan plan;
    plan.folder = folder;
    plan.rows = {"a.txt", kTroubledEntry, "z.txt"};
    plan.entries = 4;
    plan.appended = {"a.txt"};
    plan.ending = Ending::StoppedAtEntry;
    plan.failure = quorvelle::messages::batchStopped(kTroubledEntry, errorNumber, 1, 2);
    plan.stoppedAt = 1;
    return plan;
}

std::shared_ptr<void> onRelease(std::function<void()> action) {
    return std::shared_ptr<void>(nullptr, [action = std::move(action)](void*) { action(); });
}

} // namespace fault_matrix

namespace {

using namespace fault_matrix;
using fw::MsgBoxCode::Yes;
using Entries = std::map<std::string, std::string>;

std::string question(size_t files) {
    return std::to_string(files) + " files will be edited. Are you sure?";
}

std::vector<std::string> expectedMessages(const Plan& plan) {
    switch (plan.ending) {
    case Ending::Completed:
        return {question(plan.rows.size()), "Process completed!"};
    case Ending::StoppedAtEntry:
        return {question(plan.rows.size()), plan.failure};
    case Ending::FailedBeforeQuestion:
    case Ending::ListingFailed:
        break;
    }
    return {plan.failure};
}

WindowState expectedAfterBatch(const Plan& plan, const WindowState& listed) {
    WindowState expected = listed;
    if (plan.ending == Ending::Completed)
        expected = emptyState(plan.entries);
    else if (plan.ending == Ending::StoppedAtEntry) {
        expected.barValue = plan.stoppedAt;
        std::erase_if(expected.rows,
                      [&](const std::string& row) { return plan.appended.count(row) > 0; });
        expected.itemsLabel = std::to_string(expected.rows.size()) + " items";
    }
    return expected;
}

// Built piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
std::string briefly(const std::string& description) {
    const size_t shown = 60;
    return std::string("\"")
        .append(description.substr(0, shown))
        .append(description.size() > shown ? "...\"" : "\"")
        .append(" (")
        .append(std::to_string(description.size()))
        .append(" bytes)");
}

// The entries described as before, those named appended with the text after their bytes.
Entries withTextAppended(Entries entries, const std::set<std::string>& appended,
                         const std::string& text) {
    for (auto& [name, description] : entries)
        if (appended.count(name))
            description += text;
    return entries;
}

// The entries that are otherwise than expected, went away or are there unexpectedly, but those
// checked apart; a few of them, each told briefly.
std::vector<std::string> unexpectedChanges(const Entries& expected, const Entries& now,
                                           const std::set<std::string>& checkedApart) {
    std::vector<std::string> changes;
    auto note = [&changes](std::string change) {
        if (changes.size() < 10)
            changes.push_back(std::move(change));
    };
    for (const auto& [name, wanted] : expected) {
        if (checkedApart.count(name))
            continue;
        auto found = now.find(name);
        if (found == now.end())
            note(name + ": gone");
        else if (found->second != wanted)
            note(name + ": " + briefly(found->second) + " instead of " + briefly(wanted));
    }
    for (const auto& [name, description] : now) {
        if (!expected.count(name))
            note(name + ": there unexpectedly");
    }
    return changes;
}

} // namespace

// Once the person has mended the entry that stopped the batch, Batch Append appends to exactly
// the entries left in the list (but the troubled one when the mend took it away), so every file
// ends up with the text once.
void FaultMatrixTest::expectTheRestAppendedOnceMended(const Plan& plan, const Entries& before,
                                                      const std::vector<std::string>& rowsLeft,
                                                      const std::string& text) {
    plan.mend();
    batchAppend(Yes);

    std::set<std::string> retried(rowsLeft.begin(), rowsLeft.end());
    std::vector<std::string> gone;
    if (!plan.mendedEntryGetsText) {
        retried.erase(kTroubledEntry);
        gone.push_back(kTroubledEntry);
    }
    std::vector<std::string> messages = expectedMessages(plan);
    messages.push_back(question(retried.size()));
    messages.push_back(gone.empty()
                           ? "Process completed!"
                           : "Process completed!\n" + quorvelle::messages::goneEntries(gone));
    EXPECT_EQ(messageTexts(), messages);
    EXPECT_EQ(shown(), emptyState(plan.entries - int32_t(gone.size())));
    std::set<std::string> appended = plan.appended;
    appended.insert(retried.begin(), retried.end());
    Entries expected = withTextAppended(before, appended, text);
    for (const std::string& name : gone)
        expected.erase(name);
    EXPECT_EQ(unexpectedChanges(expected, describeEntries(plan.folder), plan.checkedApart),
              std::vector<std::string>{});
}

void FaultMatrixTest::expectAFreshListingStillWorks() {
    TempFolder fresh;
    fresh.write("a.txt", "a");
    fresh.write("b.dat", "b");
    const size_t messagesBefore = messageTexts().size();
    selectFolder(fresh.path());
    EXPECT_EQ(shown(), listedState(fresh, {"a.txt"}, 2));
    EXPECT_EQ(messageTexts().size(), messagesBefore);
}

// Each row: the listing and the batch through the window, with one thing going wrong, and the
// retry once the person has mended it where the row says how. The user is told exactly what
// happened, each file either got the text once or is byte for byte as it was, the window shows
// where things stand, the program still answers, and nothing hangs.
TEST_P(FaultMatrixTest, NothingIsLostTheUserIsToldAndTheProgramGoesOn) {
    const Row& row = GetParam();
    TempFolder base;
    Plan plan = row.build(base);
    if (!plan.skipReason.empty())
        GTEST_SKIP() << plan.skipReason;
    const WindowState initial = shown();
    typeAppendText(plan.text);

    runInChildProcess(std::string("The row ") + row.name, row.timeLimit, [&] {
        // Painting would wait for the painter's worker threads, which stayed in the parent.
        window->widget()->hide();
        std::shared_ptr<void> heldThroughout = plan.wholeRun ? plan.wholeRun() : nullptr;
        const std::string text = window->EditFieldTextAppend()->Text();
        EXPECT_TRUE(text == plan.text)
            << "the field gives " << briefly(text) << " for " << briefly(plan.text);

        {
            std::shared_ptr<void> held = plan.whileListing ? plan.whileListing() : nullptr;
            selectFolder(plan.folder);
        }
        WindowState listed = listedState(plan.folder, plan.rows, plan.entries);
        // A listing that fails has shown the folder's name and emptied the list, and stops there.
        if (plan.ending == Ending::ListingFailed) {
            listed = initial;
            listed.folderLabel = std::filesystem::path(plan.folder).filename().string();
            listed.selectedFolder = plan.folder;
        }
        EXPECT_EQ(shown(), listed);
        if (plan.afterListing)
            plan.afterListing();

        const Entries before = describeEntries(plan.folder);
        {
            std::shared_ptr<void> held = plan.whileBatchRuns ? plan.whileBatchRuns() : nullptr;
            if (plan.ending == Ending::Completed || plan.ending == Ending::StoppedAtEntry)
                batchAppend(Yes);
            else
                click(window->PushButtonBatch());
        }

        EXPECT_EQ(messageTexts(), expectedMessages(plan));
        for (const std::string& message : messageTexts())
            EXPECT_EQ(message.find("not handled"), std::string::npos)
                << "the failure is told as an exception that was not handled: " << message;
        const WindowState afterBatch = expectedAfterBatch(plan, listed);
        EXPECT_EQ(shown(), afterBatch);
        EXPECT_EQ(unexpectedChanges(withTextAppended(before, plan.appended, text),
                                    describeEntries(plan.folder), plan.checkedApart),
                  std::vector<std::string>{});
        if (plan.checkApart)
            plan.checkApart(text);
        if (plan.mend)
            expectTheRestAppendedOnceMended(plan, before, afterBatch.rows, text);
        expectAFreshListingStillWorks();
    });
}

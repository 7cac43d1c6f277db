// Hostile folders, files and texts run through the real window. The rows of one entry that
// stops the batch and of the retry once it is mended (a matching subfolder, a file that cannot be
// written, a FIFO, a dangling link, a file-size limit) are in BatchFailureTest; these rows add
// what the world does beyond them.
#include "BatchWindowTest.h"
#include "FaultMatrixHelpers.h"
#include "window/BatchMessages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using fault_matrix::describeEntries;
using fw::MsgBoxCode::Yes;

const std::string kText = "+appended \u2713\n";

// How a row's run ends.
enum class Ending {
    // Every matching file got the text; the window is empty again; "Process completed!".
    Completed,
    // The batch stopped at one entry and said which and why; the list keeps the entries that
    // did not get the text.
    StoppedAtEntry,
    // The batch failed before its question.
    FailedBeforeQuestion,
    // The listing failed, so Batch Append was never enabled.
    ListingFailed,
};

std::shared_ptr<void> onRelease(std::function<void()> action) {
    return std::shared_ptr<void>(nullptr, [action = std::move(action)](void*) { action(); });
}

// A folder, one thing that goes wrong with it, and what must come of it.
struct Plan {
    // The folder chosen in the folder dialog.
    std::string folder;
    // The text typed into the "Append" page.
    std::string text = kText;
    // The rows that the listing shows, and the folder's entry count.
    std::vector<std::string> rows;
    int32_t entries = 0;
    // The entries that get the text once; every other entry stays byte for byte as it was,
    // except those checked apart.
    std::set<std::string> appended;
    std::set<std::string> checkedApart;
    Ending ending = Ending::Completed;
    // The message that a failing run ends with.
    std::string failure;
    // Where the bar stands when the batch stops: the position of the entry appended last.
    int32_t stoppedAt = 0;

    // Each returns what it holds for the time of the listing or of the batch.
    std::function<std::shared_ptr<void>()> whileListing;
    std::function<std::shared_ptr<void>()> whileBatchRuns;
    std::function<void()> afterListing;
    // Checks what the generic comparison leaves out, given the field's text.
    std::function<void(const std::string& text)> checkApart;
    // What the row needs until its end.
    std::vector<std::shared_ptr<void>> keepAlive;
    std::string skipReason;
};

struct Row {
    const char* name;
    Plan (*build)(const TempFolder& base);
    std::chrono::seconds timeLimit{20};
    friend void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
};

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// a.txt, the troubled m.txt, n.dat that never matches, and z.txt after it: the batch appends
// a.txt and stops at m.txt.
Plan stoppingAtTheTroubledEntry(const std::string& folder, int errorNumber) {
    writeFile(folder + "/a.txt", "first\n");
    writeFile(folder + "/n.dat", "other");
    writeFile(folder + "/z.txt", "last\r\n");
    Plan plan;
    plan.folder = folder;
    plan.rows = {"a.txt", "m.txt", "z.txt"};
    plan.entries = 4;
    plan.appended = {"a.txt"};
    plan.ending = Ending::StoppedAtEntry;
    plan.failure = quorvelle::messages::batchStopped("m.txt", errorNumber, 1, 2);
    plan.stoppedAt = 1;
    return plan;
}

// a.txt, m.txt and z.txt, all appended.
Plan completingWithTheEntryM(const std::string& folder) {
    writeFile(folder + "/a.txt", "first\n");
    writeFile(folder + "/z.txt", "last");
    Plan plan;
    plan.folder = folder;
    plan.rows = {"a.txt", "m.txt", "z.txt"};
    plan.entries = 3;
    plan.appended = {"a.txt", "z.txt"};
    return plan;
}

Plan deviceThroughALink(const TempFolder& base) {
    EXPECT_EQ(::symlink("/dev/null", base.pathOf("m.txt").c_str()), 0);
    return stoppingAtTheTroubledEntry(base.path(), EOPNOTSUPP);
}

// Opening a pipe that nobody reads, for writing, would wait for ever.
Plan fifoThroughALink(const TempFolder& base) {
    auto elsewhere = std::make_shared<TempFolder>();
    EXPECT_EQ(::mkfifo(elsewhere->pathOf("pipe").c_str(), 0600), 0);
    EXPECT_EQ(::symlink(elsewhere->pathOf("pipe").c_str(), base.pathOf("m.txt").c_str()), 0);
    Plan plan = stoppingAtTheTroubledEntry(base.path(), EOPNOTSUPP);
    plan.keepAlive.push_back(elsewhere);
    return plan;
}

// A link is followed, as ">>" in a shell follows it: the file that it leads to, outside the
// folder, gets the text once, and the link stays a link.
Plan linkToAFileOutsideTheFolder(const TempFolder& base) {
    auto elsewhere = std::make_shared<TempFolder>();
    elsewhere->write("target.txt", "outside\n");
    EXPECT_EQ(::symlink(elsewhere->pathOf("target.txt").c_str(), base.pathOf("m.txt").c_str()), 0);
    Plan plan = completingWithTheEntryM(base.path());
    plan.checkApart = [elsewhere](const std::string& text) {
        EXPECT_EQ(elsewhere->read("target.txt"), "outside\n" + text);
    };
    plan.keepAlive.push_back(elsewhere);
    return plan;
}

// Another writer, as another program would, appends records to m.txt all through the batch. Both
// append, so nothing of either is lost, and the text, long enough that a text written in pieces
// would be split by the other's records, lands whole between two of them.
Plan fileGrowingFromAnotherWriter(const TempFolder& base) {
    const std::string path = base.pathOf("m.txt");
    writeFile(path, "start;");
    Plan plan = completingWithTheEntryM(base.path());
    plan.text = "[";
    for (int line = 0; plan.text.size() < 100000; ++line)
        plan.text += "appended line " + std::to_string(line) + "\n";
    plan.text += "]";
    plan.checkedApart = {"m.txt"};
    auto records = std::make_shared<std::string>();
    plan.whileBatchRuns = [path, records] {
        auto writer = std::make_shared<fault_matrix::RecordAppender>(path);
        writer->waitForMoreRecords(100);
        return onRelease([writer, records] {
            writer->waitForMoreRecords(100);
            *records = writer->stop();
        });
    };
    plan.checkApart = [path, records](const std::string& text) {
        const std::string content = readFile(path);
        const size_t at = content.find(text);
        ASSERT_NE(at, std::string::npos) << "the text is not in the file in one piece";
        EXPECT_EQ(content.find(text, at + 1), std::string::npos) << "the text is there twice";
        EXPECT_TRUE(content.substr(0, at) + content.substr(at + text.size()) == "start;" + *records)
            << "the other writer's records are not all there, in order";
        EXPECT_TRUE(at > 0 && content[at - 1] == ';')
            << "the text split one of the other writer's records";
    };
    return plan;
}

// The disk fills up part of the way through m.txt's text: m.txt is cut back to what it was.
Plan writeFailsHalfWayOnAFullDisk(const TempFolder& base) {
    base.makeFolder("disk");
    const std::string folder = base.pathOf("disk");
    auto disk = std::make_shared<fault_matrix::SmallDisk>(folder, 64 * 1024);
    Plan plan;
    if (!disk->mounted()) {
        plan.skipReason = "cannot mount a small tmpfs here: " + disk->failure();
        return plan;
    }
    // The text takes four more pages in a.txt and four in m.txt, with six pages free: a.txt is
    // appended whole, and m.txt gets the rest of its one page and two more before ENOSPC.
    const size_t page = size_t(::sysconf(_SC_PAGESIZE));
    writeFile(folder + "/m.txt", std::string(page - 96, 'm'));
    plan = stoppingAtTheTroubledEntry(folder, ENOSPC);
    plan.entries = 5;
    plan.text.clear();
    for (int line = 0; plan.text.size() < 4 * page; ++line)
        plan.text += "line " + std::to_string(line) + "\n";
    plan.text.resize(4 * page);
    if (!fault_matrix::fillLeavingFreePages(folder + "/filler.dat", 6))
        plan.skipReason = "the small tmpfs did not fill up";
    plan.keepAlive.push_back(disk);
    return plan;
}

Plan folderUnreadableAtListing(const TempFolder& base) {
    base.makeFolder("locked");
    base.write("locked/a.txt", "kept");
    const std::string folder = base.pathOf("locked");
    ::chmod(folder.c_str(), 0);
    Plan plan;
    plan.folder = folder;
    plan.afterListing = [folder] { ::chmod(folder.c_str(), 0700); };
    {
        fault_matrix::PermissionBitsObeyed obeyed;
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            plan.skipReason = "this process reads a folder whatever its permission bits say";
            return plan;
        }
    }
    plan.ending = Ending::ListingFailed;
    plan.failure = quorvelle::messages::folderUnreadable("locked", EACCES);
    plan.whileListing = [] { return std::make_shared<fault_matrix::PermissionBitsObeyed>(); };
    return plan;
}

Plan folderRemovedAfterListing(const TempFolder& base) {
    base.makeFolder("gone");
    base.write("gone/a.txt", "a");
    base.write("gone/b.txt", "b");
    const std::string folder = base.pathOf("gone");
    Plan plan;
    plan.folder = folder;
    plan.rows = {"a.txt", "b.txt"};
    plan.entries = 2;
    plan.ending = Ending::FailedBeforeQuestion;
    plan.failure = quorvelle::messages::folderUnreadable("gone", ENOENT);
    plan.afterListing = [folder] { std::filesystem::remove_all(folder); };
    plan.checkApart = [folder](const std::string&) {
        EXPECT_FALSE(std::filesystem::exists(folder)) << "the batch made the folder again";
    };
    return plan;
}

struct OddName {
    std::string bytes;
    // What the list shows for it; empty when it does not match. A control character would be
    // invisible or break the row, cutting the name short: it shows as its visible symbol.
    std::string shown;
};

std::vector<OddName> oddNames() {
    std::string accented = "a";
    for (int i = 0; i < 125; ++i)
        accented += "\u00e9";
    accented += ".txt"; // 255 bytes, 130 characters
    const std::string longest = std::string(251, 'l') + ".txt";
    std::vector<OddName> names = {
        {"\xff\xfe.txt", "\ufffd\ufffd.txt"},
        {"line\nbreak.txt", "line\u240abreak.txt"},
        {"cr\rname.txt", "cr\u240dname.txt"},
        {" spaced  name .txt", " spaced  name .txt"},
        {".hidden.txt", ".hidden.txt"},
        {"...txt", "...txt"},
        {"txt", "txt"},
        {longest, longest},
        {accented, accented},
        {"ends in a line break.txt\n", ""},
        {"xt", ""},
        {"tab\t.dat", ""},
    };
    std::sort(names.begin(), names.end(),
              [](const OddName& a, const OddName& b) { return a.bytes < b.bytes; });
    return names;
}

// Names that are not UTF-8, hold line breaks or blanks, begin with dots or are as long as a
// name can be: each matching one is listed readably and appended.
Plan oddlyNamedEntries(const TempFolder& base) {
    Plan plan;
    plan.folder = base.path();
    for (const OddName& name : oddNames()) {
        writeFile(base.pathOf(name.bytes), "kept");
        if (!name.shown.empty()) {
            plan.rows.push_back(name.shown);
            plan.appended.insert(name.bytes);
        }
    }
    plan.entries = int32_t(oddNames().size());
    return plan;
}

Plan hundredThousandEntries(const TempFolder& base) {
    Plan plan;
    plan.folder = base.path();
    plan.text = "+";
    constexpr int kPairs = 50000;
    for (int i = 0; i < kPairs; ++i) {
        char stem[16];
        std::snprintf(stem, sizeof stem, "%05d", i);
        for (const char* extension : {".dat", ".txt"}) {
            const std::string name = stem + std::string(extension);
            int fd = ::open(base.pathOf(name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            EXPECT_GE(fd, 0);
            ::close(fd);
        }
        plan.rows.push_back(stem + std::string(".txt"));
    }
    plan.appended.insert(plan.rows.begin(), plan.rows.end());
    plan.entries = 2 * kPairs;
    return plan;
}

// a.txt and b.txt appended, c.dat not.
Plan twoMatchingFilesAppendedWith(const TempFolder& base, std::string text) {
    base.write("a.txt", "first\n");
    base.write("b.txt", "");
    base.write("c.dat", "other");
    Plan plan;
    plan.folder = base.path();
    plan.text = std::move(text);
    plan.rows = {"a.txt", "b.txt"};
    plan.entries = 3;
    plan.appended = {"a.txt", "b.txt"};
    return plan;
}

// Four megabytes in lines that end in CR LF, LF and CR in turn, with characters of one to four
// bytes.
Plan severalMegabyteText(const TempFolder& base) {
    const char* endings[] = {"\r\n", "\n", "\r"};
    std::string text;
    for (int line = 0; text.size() < (4u << 20); ++line)
        text += "line " + std::to_string(line) + " a\u00f1 \u2713 \U0001d11e" + endings[line % 3];
    return twoMatchingFilesAppendedWith(base, std::move(text));
}

// The field keeps NUL bytes, and the files get them as they are.
Plan textWithNulBytes(const TempFolder& base) {
    return twoMatchingFilesAppendedWith(base, std::string("nul\0inside\0", 11));
}

WindowState listedIn(const std::string& folder, std::vector<std::string> rows, int32_t entries) {
    return {std::filesystem::path(folder).filename().string(),
            std::to_string(rows.size()) + " items",
            std::move(rows),
            0,
            entries,
            true,
            false,
            folder};
}

std::string briefly(const std::string& description) {
    const size_t shown = 60;
    return "\"" + description.substr(0, shown) + (description.size() > shown ? "...\"" : "\"") +
           " (" + std::to_string(description.size()) + " bytes)";
}

// The entries that changed otherwise than the plan says, were created or went away; a few of
// them, each told briefly.
std::vector<std::string> unexpectedChanges(const std::map<std::string, std::string>& before,
                                           const std::map<std::string, std::string>& after,
                                           const Plan& plan, const std::string& text) {
    std::vector<std::string> changes;
    auto note = [&changes](std::string change) {
        if (changes.size() < 10)
            changes.push_back(std::move(change));
    };
    for (const auto& [name, was] : before) {
        if (plan.checkedApart.count(name))
            continue;
        const std::string expected = plan.appended.count(name) ? was + text : was;
        auto now = after.find(name);
        if (now == after.end())
            note(name + ": gone");
        else if (now->second != expected)
            note(name + ": " + briefly(now->second) + " instead of " + briefly(expected));
    }
    for (const auto& [name, now] : after) {
        if (!before.count(name))
            note(name + ": created");
    }
    return changes;
}

class FaultMatrixTest : public BatchWindowTest, public testing::WithParamInterface<Row> {
protected:
    std::vector<std::string> expectedMessages(const Plan& plan) const {
        const std::string question =
            std::to_string(plan.rows.size()) + " files will be edited. Are you sure?";
        switch (plan.ending) {
        case Ending::Completed:
            return {question, "Process completed!"};
        case Ending::StoppedAtEntry:
            return {question, plan.failure};
        case Ending::FailedBeforeQuestion:
        case Ending::ListingFailed:
            break;
        }
        return {plan.failure};
    }

    WindowState expectedAfterBatch(const Plan& plan, const WindowState& listed) const {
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

    void expectAFreshListingStillWorks() {
        TempFolder fresh;
        fresh.write("a.txt", "a");
        fresh.write("b.dat", "b");
        const size_t messagesBefore = messageTexts().size();
        selectFolder(fresh.path());
        EXPECT_EQ(shown(), listedState(fresh, {"a.txt"}, 2));
        EXPECT_EQ(messageTexts().size(), messagesBefore);
    }
};

// Each row: the listing and the batch through the window, with one thing going wrong. The user
// is told exactly what happened, each file either got the text once or is byte for byte as it
// was, the window shows where things stand, the program still answers, and nothing hangs.
TEST_P(FaultMatrixTest, NothingIsLostTheUserIsToldAndTheProgramGoesOn) {
    const Row& row = GetParam();
    TempFolder base;
    Plan plan = row.build(base);
    if (!plan.skipReason.empty())
        GTEST_SKIP() << plan.skipReason;
    fault_matrix::Watchdog watchdog(std::string("The row ") + row.name, row.timeLimit);
    const WindowState initial = shown();
    typeAppendText(plan.text);
    const std::string text = window->EditFieldTextAppend()->Text();
    EXPECT_TRUE(text == plan.text)
        << "the field gives " << briefly(text) << " for " << briefly(plan.text);

    {
        std::shared_ptr<void> held = plan.whileListing ? plan.whileListing() : nullptr;
        selectFolder(plan.folder);
    }
    WindowState listed = listedIn(plan.folder, plan.rows, plan.entries);
    // A listing that fails has shown the folder's name and emptied the list, and stops there.
    if (plan.ending == Ending::ListingFailed) {
        listed = initial;
        listed.folderLabel = std::filesystem::path(plan.folder).filename().string();
        listed.selectedFolder = plan.folder;
    }
    EXPECT_EQ(shown(), listed);
    if (plan.afterListing)
        plan.afterListing();

    const auto before = describeEntries(plan.folder);
    {
        std::shared_ptr<void> held = plan.whileBatchRuns ? plan.whileBatchRuns() : nullptr;
        if (plan.ending == Ending::Completed || plan.ending == Ending::StoppedAtEntry)
            batchAppend(Yes);
        else
            click(window->PushButtonBatch());
    }

    EXPECT_EQ(messageTexts(), expectedMessages(plan));
    EXPECT_EQ(shown(), expectedAfterBatch(plan, listed));
    EXPECT_EQ(unexpectedChanges(before, describeEntries(plan.folder), plan, text),
              std::vector<std::string>{});
    if (plan.checkApart)
        plan.checkApart(text);
    expectAFreshListingStillWorks();
}

INSTANTIATE_TEST_SUITE_P(
    , FaultMatrixTest,
    testing::Values(
        Row{"DeviceThroughALink", deviceThroughALink}, Row{"FifoThroughALink", fifoThroughALink},
        Row{"LinkToAFileOutsideTheFolder", linkToAFileOutsideTheFolder},
        Row{"FileGrowingFromAnotherWriter", fileGrowingFromAnotherWriter},
        Row{"WriteFailsHalfWayOnAFullDisk", writeFailsHalfWayOnAFullDisk},
        Row{"FolderUnreadableAtListing", folderUnreadableAtListing},
        Row{"FolderRemovedAfterListing", folderRemovedAfterListing},
        Row{"OddlyNamedEntries", oddlyNamedEntries},
        Row{"HundredThousandEntries", hundredThousandEntries, std::chrono::seconds(120)},
        Row{"SeveralMegabyteText", severalMegabyteText}, Row{"TextWithNulBytes", textWithNulBytes}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// What the world does to a folder, run through the real window by the fault matrix: links to
// what cannot be appended to or lies outside the folder, another writer, a full disk, a folder
// that cannot be read or goes away, odd names, many entries and large or odd texts.
#include "FaultMatrix.h"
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
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace fault_matrix;

// a.txt, m.txt and z.txt, all appended.
Plan completingWithTheEntryM(const std::string& folder) {
    writeFileBytes(folder + "/a.txt", "first\n");
    writeFileBytes(folder + "/z.txt", "last");
    Plan plan;
    plan.folder = folder;
    plan.rows = {"a.txt", "m.txt", "z.txt"};
    plan.entries = 3;
    plan.appended = {"a.txt", "z.txt"};
    return plan;
}

Plan deviceThroughALink(const TempFolder& base) {
    EXPECT_EQ(::symlink("/dev/null", base.pathOf(kTroubledEntry).c_str()), 0);
    return stoppingAtTheTroubledEntry(base.path(), EOPNOTSUPP);
}

// Opening a pipe that nobody reads, for writing, would wait for ever.
Plan fifoThroughALink(const TempFolder& base) {
    auto elsewhere = std::make_shared<TempFolder>();
    EXPECT_EQ(::mkfifo(elsewhere->pathOf("pipe").c_str(), 0600), 0);
    EXPECT_EQ(::symlink(elsewhere->pathOf("pipe").c_str(), base.pathOf(kTroubledEntry).c_str()), 0);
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
    writeFileBytes(path, "start;");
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
        const std::string content = readFileBytes(path);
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
    auto disk = std::make_shared<fault_matrix::Mount>("tmpfs", folder, "size=65536");
    Plan plan;
    if (!disk->mounted()) {
        plan.skipReason = "cannot mount a small tmpfs here: " + disk->failure();
        return plan;
    }
    // The text takes four more pages in a.txt and four in m.txt, with six pages free: a.txt is
    // appended whole, and m.txt gets the rest of its one page and two more before ENOSPC.
    const size_t page = size_t(::sysconf(_SC_PAGESIZE));
    writeFileBytes(folder + "/" + kTroubledEntry, std::string(page - 96, 'm'));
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
        writeFileBytes(base.pathOf(name.bytes), "kept");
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

#include "BatchWindowTest.h"
#include "FaultMatrixHelpers.h"
#include "window/BatchMessages.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using fw::MsgBoxCode::Yes;

// What went wrong with the entry "m.txt" of the folder, and how a person mends it.
struct Trouble {
    // The error that stops the batch at m.txt.
    int errorNumber = 0;
    // Set when this machine cannot make the trouble.
    std::string skipReason;
    rlim_t fileSizeLimit = RLIM_INFINITY;
    // The batch runs as a user whom permission bits bind, not as root.
    bool asAUser = false;
    // What the person does about it before clicking Batch Append again; runs in the process of
    // the window.
    std::function<void()> mend;
    // Whether m.txt, once mended, is a file that gets the text; otherwise it has been taken out
    // of the folder.
    bool mendedEntryGetsText = false;
    // Undoes, before the folder is removed, what would keep it from being removed.
    std::shared_ptr<void> undo;
};

struct BadInput {
    const char* description;
    Trouble (*make)(const TempFolder& folder);
    friend void PrintTo(const BadInput& input, std::ostream* out) { *out << input.description; }
};

Trouble stoppingWith(int errorNumber, std::function<void()> mend, bool mendedEntryGetsText) {
    Trouble trouble;
    trouble.errorNumber = errorNumber;
    trouble.mend = std::move(mend);
    trouble.mendedEntryGetsText = mendedEntryGetsText;
    return trouble;
}

Trouble cannotMake(std::string reason) {
    Trouble trouble;
    trouble.skipReason = std::move(reason);
    return trouble;
}

std::function<void()> removing(const TempFolder& folder, const std::string& name) {
    return [path = folder.pathOf(name)] { std::filesystem::remove_all(path); };
}

bool setImmutable(const std::string& path, bool immutable) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// The person moves the subfolder out of the way: the batch passes it over and says so.
Trouble matchingSubfolder(const TempFolder& folder) {
    folder.makeFolder("m.txt");
    folder.write("m.txt/inside", "kept");
    return stoppingWith(
        EISDIR,
        [&folder] {
            EXPECT_EQ(folder.read("m.txt/inside"), "kept");
            std::filesystem::remove_all(folder.pathOf("m.txt"));
        },
        false);
}

// A file that the user may not write, as a user meets it: the person gives themselves the
// right to write it.
Trouble readOnlyFile(const TempFolder& folder) {
    const std::string path = folder.pathOf("m.txt");
    folder.write("m.txt", "kept");
    ::chmod(path.c_str(), 0444);
    Trouble trouble = stoppingWith(
        EACCES, [path] { ::chmod(path.c_str(), 0644); }, true);
    trouble.asAUser = true;
    return trouble;
}

// Even root cannot write an immutable file.
Trouble immutableFile(const TempFolder& folder) {
    const std::string path = folder.pathOf("m.txt");
    folder.write("m.txt", "kept");
    if (!setImmutable(path, true))
        return cannotMake("this file system or process cannot make a file immutable");
    Trouble trouble = stoppingWith(
        EPERM, [path] { setImmutable(path, false); }, true);
    trouble.undo = std::shared_ptr<void>(nullptr, [path](void*) { setImmutable(path, false); });
    return trouble;
}

Trouble fifo(const TempFolder& folder) {
    EXPECT_EQ(::mkfifo(folder.pathOf("m.txt").c_str(), 0600), 0);
    return stoppingWith(EOPNOTSUPP, removing(folder, "m.txt"), false);
}

Trouble danglingLink(const TempFolder& folder) {
    EXPECT_EQ(::symlink("nowhere.txt", folder.pathOf("m.txt").c_str()), 0);
    return stoppingWith(ENOENT, removing(folder, "m.txt"), false);
}

// The appended text is longer than the room left under the limit, so the write stops half-way;
// then the limit is lifted.
Trouble writeThatFailsHalfWay(const TempFolder& folder) {
    constexpr size_t size = 4000;
    folder.write("m.txt", std::string(size, 'm'));
    Trouble trouble = stoppingWith(
        EFBIG,
        [] {
            rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &unlimited);
        },
        true);
    trouble.fileSizeLimit = size + 100;
    return trouble;
}

// Runs the body in a child process, so that what it changes of the process (a file-size limit)
// stays there and a hang cannot stop the tests. The child's failed checks print as they happen,
// and it reports them by its exit status.
void runInChild(const std::function<void()>& body) {
    std::fflush(nullptr);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body();
        std::fflush(nullptr);
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            FAIL() << "the batch did not end";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "checks failed in the child, see above";
}

class BatchFailureTest : public BatchWindowTest, public testing::WithParamInterface<BadInput> {};

std::string question(int files) {
    return std::to_string(files) + " files will be edited. Are you sure?";
}

// The batch stops at the entry that cannot be written, and says which, why and how far it got:
// the files before it keep their text, that entry and the later ones are as they were, and the
// list keeps just those. Once the person has mended the cause, Batch Append appends to exactly
// those, so every file ends up with the text once.
TEST_P(BatchFailureTest, TheBatchStopsAtTheEntryAndGoesOnWithTheRestOnceMended) {
    TempFolder folder;
    folder.write("a.txt", "first\n");
    folder.write("n.dat", "other");
    folder.write("z.txt", "last\r\n");
    Trouble trouble = GetParam().make(folder);
    if (!trouble.skipReason.empty())
        GTEST_SKIP() << trouble.skipReason;
    const std::string troubledBefore = fault_matrix::describeEntries(folder.path())["m.txt"];
    // Read only where it is a file: opening a FIFO to read it would wait for a writer.
    const std::string mBytesBefore = trouble.mendedEntryGetsText ? folder.read("m.txt") : "";
    const std::string text(300, '+');
    typeAppendText(text);

    runInChild([&] {
        // Painting would wait for the painter's worker threads, which stayed in the parent.
        window->widget()->hide();
        std::optional<fault_matrix::PermissionBitsObeyed> asAUser;
        if (trouble.asAUser)
            asAUser.emplace();
        selectFolder(folder.path());
        const WindowState listed = shown();
        ASSERT_EQ(listed, listedState(folder, {"a.txt", "m.txt", "z.txt"}, 4));
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{trouble.fileSizeLimit, RLIM_INFINITY};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);

        batchAppend(Yes);

        const std::string stopped =
            quorvelle::messages::batchStopped("m.txt", trouble.errorNumber, 1, 2);
        EXPECT_EQ(messageTexts(), (std::vector<std::string>{question(3), stopped}));
        EXPECT_EQ(stopped.find("not handled"), std::string::npos);
        WindowState expected = listed;
        expected.barValue = 1;
        expected.rows = {"m.txt", "z.txt"};
        expected.itemsLabel = "2 items";
        EXPECT_EQ(shown(), expected);
        EXPECT_EQ(fault_matrix::describeEntries(folder.path())["m.txt"], troubledBefore);
        EXPECT_EQ(folder.read("z.txt"), "last\r\n");

        trouble.mend();
        batchAppend(Yes);

        const std::string completed =
            trouble.mendedEntryGetsText
                ? "Process completed!"
                : "Process completed!\n" + quorvelle::messages::goneEntries({"m.txt"});
        EXPECT_EQ(messageTexts(), (std::vector<std::string>{
                                      question(3), stopped,
                                      question(trouble.mendedEntryGetsText ? 2 : 1), completed}));
        EXPECT_EQ(shown(), emptyState(4 - !trouble.mendedEntryGetsText));
    });

    EXPECT_EQ(folder.read("a.txt"), "first\n" + text);
    EXPECT_EQ(folder.read("n.dat"), "other");
    EXPECT_EQ(folder.read("z.txt"), "last\r\n" + text);
    if (trouble.mendedEntryGetsText)
        EXPECT_EQ(folder.read("m.txt"), mBytesBefore + text);
    else
        EXPECT_FALSE(folder.has("m.txt"));
}

INSTANTIATE_TEST_SUITE_P(, BatchFailureTest,
                         testing::Values(BadInput{"MatchingSubfolder", matchingSubfolder},
                                         BadInput{"ReadOnlyFileAsAUser", readOnlyFile},
                                         BadInput{"ImmutableFile", immutableFile},
                                         BadInput{"Fifo", fifo},
                                         BadInput{"DanglingLink", danglingLink},
                                         BadInput{"WriteThatFailsHalfWay", writeThatFailsHalfWay}),
                         [](const auto& info) { return std::string(info.param.description); });

} // namespace

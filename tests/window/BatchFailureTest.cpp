#include "BatchWindowTest.h"

#include "framework/ui/ProgressBarWidget.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Calls back each time the progress bar is given a new value.
class OnBarValue {
public:
    OnBarValue(fw::ProgressBar& bar, std::function<void(int)> callback)
        : connection_(QObject::connect(static_cast<fw::ProgressBarWidget*>(bar.widget()),
                                       &fw::ProgressBarWidget::valueChanged, std::move(callback))) {
    }
    ~OnBarValue() { QObject::disconnect(connection_); }

private:
    QMetaObject::Connection connection_;
};

using fw::MsgBoxCode::No;
using fw::MsgBoxCode::Yes;

// What went wrong with the entry "m.txt" of the folder.
struct Trouble {
    // The message that the batch ends with.
    std::string message;
    // Set when this machine cannot make the trouble.
    std::string skipReason;
    // Runs once the first file has been appended.
    std::function<void()> whenFirstAppended;
    rlim_t fileSizeLimit = RLIM_INFINITY;
    bool removesTheEntry = false;
    // Undoes, before the folder is removed, what would keep it from being removed.
    std::shared_ptr<void> undo;
};

struct BadInput {
    const char* description;
    Trouble (*make)(const TempFolder& folder);
    friend void PrintTo(const BadInput& input, std::ostream* out) { *out << input.description; }
};

Trouble endingWith(const fw::RuntimeException& exception) {
    Trouble trouble;
    trouble.message = unhandledMessage(exception);
    return trouble;
}

Trouble cannotMake(std::string reason) {
    Trouble trouble;
    trouble.skipReason = std::move(reason);
    return trouble;
}

// What the entry is, told in enough detail to see any change to it.
std::string describeEntry(const std::string& path) {
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0)
        return "missing";
    if (S_ISLNK(status.st_mode)) {
        char target[256];
        ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        return "link to " + std::string(target, size_t(std::max<ssize_t>(length, 0)));
    }
    if (S_ISFIFO(status.st_mode))
        return "fifo";
    if (S_ISDIR(status.st_mode)) {
        std::vector<std::string> names;
        if (DIR* folder = ::opendir(path.c_str())) {
            while (const dirent* entry = ::readdir(folder))
                names.emplace_back(entry->d_name);
            ::closedir(folder);
        }
        std::sort(names.begin(), names.end());
        std::string description = "folder of";
        for (const std::string& name : names)
            description += " " + name;
        return description;
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    std::string bytes;
    for (int byte; file && (byte = std::fgetc(file)) != EOF;)
        bytes += char(byte);
    if (file)
        std::fclose(file);
    return "file of " + std::to_string(status.st_size) + " bytes: " + bytes;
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

Trouble matchingSubfolder(const TempFolder& folder) {
    folder.makeFolder("m.txt");
    folder.write("m.txt/inside", "kept");
    return endingWith(fw::IOException(EISDIR));
}

// Root writes a file whatever its permission bits say, but not an immutable one.
Trouble fileThatCannotBeWritten(const TempFolder& folder) {
    const std::string path = folder.pathOf("m.txt");
    folder.write("m.txt", "kept");
    std::shared_ptr<void> undo;
    ::chmod(path.c_str(), 0444);
    if (::geteuid() == 0) {
        if (!setImmutable(path, true))
            return cannotMake("root writes any file, and this file system or process cannot "
                              "make one immutable");
        undo = std::shared_ptr<void>(nullptr, [path](void*) { setImmutable(path, false); });
    }
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    Trouble trouble =
        fd >= 0 ? cannotMake("the file stays writable") : endingWith(fw::IOException(errno));
    if (fd >= 0)
        ::close(fd);
    trouble.undo = std::move(undo);
    return trouble;
}

Trouble fifo(const TempFolder& folder) {
    EXPECT_EQ(::mkfifo(folder.pathOf("m.txt").c_str(), 0600), 0);
    return endingWith(fw::IOException(EOPNOTSUPP));
}

Trouble danglingLink(const TempFolder& folder) {
    EXPECT_EQ(::symlink("nowhere.txt", folder.pathOf("m.txt").c_str()), 0);
    return endingWith(fw::IOException(ENOENT));
}

Trouble removedBeforeItsTurn(const TempFolder& folder) {
    folder.write("m.txt", "kept");
    std::string path = folder.pathOf("m.txt");
    Trouble trouble = endingWith(fw::NilObjectException());
    trouble.whenFirstAppended = [path] { std::remove(path.c_str()); };
    trouble.removesTheEntry = true;
    return trouble;
}

// The appended text is longer than the room left under the limit, so the write stops half-way.
Trouble writeThatFailsHalfWay(const TempFolder& folder) {
    constexpr size_t size = 4000;
    folder.write("m.txt", std::string(size, 'm'));
    Trouble trouble = endingWith(fw::IOException(EFBIG));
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

// The batch stops at the entry that goes wrong: the files before it keep their appended text,
// that entry and the later ones are as they were, the unhandled-exception handling names the
// failure, and the window stays as the walk left it, still answering.
TEST_P(BatchFailureTest, TheBatchStopsAtTheEntryThatGoesWrong) {
    TempFolder folder;
    folder.write("a.txt", "first\n");
    folder.write("n.dat", "other");
    folder.write("z.txt", "last\r\n");
    Trouble trouble = GetParam().make(folder);
    if (!trouble.skipReason.empty())
        GTEST_SKIP() << trouble.skipReason;
    const std::string troubledBefore = describeEntry(folder.pathOf("m.txt"));
    const std::string text(300, '+');
    typeAppendText(text);
    const std::string question = "3 files will be edited. Are you sure?";

    runInChild([&] {
        // Painting would wait for the painter's worker threads, which stayed in the parent.
        window->widget()->hide();
        selectFolder(folder.path());
        const WindowState listed = shown();
        ASSERT_EQ(listed, listedState(folder, {"a.txt", "m.txt", "z.txt"}, 4));
        OnBarValue firstAppended(*window->ProgressBar1(), [&](int value) {
            if (value == 1 && trouble.whenFirstAppended)
                std::exchange(trouble.whenFirstAppended, nullptr)();
        });
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{trouble.fileSizeLimit, RLIM_INFINITY};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);

        batchAppend(Yes);

        EXPECT_EQ(messageTexts(), (std::vector<std::string>{question, trouble.message}));
        WindowState expected = listed;
        expected.barValue = 1;
        EXPECT_EQ(shown(), expected);
        batchAppend(No);
        EXPECT_EQ(messageTexts().back(), question);
    });

    EXPECT_EQ(folder.read("a.txt"), "first\n" + text);
    EXPECT_EQ(describeEntry(folder.pathOf("m.txt")),
              trouble.removesTheEntry ? "missing" : troubledBefore);
    EXPECT_EQ(folder.read("n.dat"), "other");
    EXPECT_EQ(folder.read("z.txt"), "last\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    , BatchFailureTest,
    testing::Values(BadInput{"MatchingSubfolder", matchingSubfolder},
                    BadInput{"FileThatCannotBeWritten", fileThatCannotBeWritten},
                    BadInput{"Fifo", fifo}, BadInput{"DanglingLink", danglingLink},
                    BadInput{"RemovedBeforeItsTurn", removedBeforeItsTurn},
                    BadInput{"WriteThatFailsHalfWay", writeThatFailsHalfWay}),
    [](const auto& info) { return std::string(info.param.description); });

} // namespace

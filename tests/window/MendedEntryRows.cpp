// Rows of the fault matrix in which one entry stops the batch until the person mends it: the
// batch says which entry, why and how far it got, and once the cause is mended Batch Append goes
// on with the rest.
#include "FaultMatrix.h"
#include "FaultMatrixHelpers.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

using namespace fault_matrix;

Plan mendedBy(Plan plan, std::function<void()> mend, bool mendedEntryGetsText) {
    plan.mend = std::move(mend);
    plan.mendedEntryGetsText = mendedEntryGetsText;
    return plan;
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

void liftFileSizeLimit() {
    rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
}

// The person moves the subfolder out of the way: the batch passes it over and says so.
Plan matchingSubfolder(const TempFolder& base) {
    base.makeFolder(kTroubledEntry);
    base.write(kTroubledEntry + "/inside", "kept");
    return mendedBy(
        stoppingAtTheTroubledEntry(base.path(), EISDIR),
        [&base] {
            EXPECT_EQ(base.read(kTroubledEntry + "/inside"), "kept");
            std::filesystem::remove_all(base.pathOf(kTroubledEntry));
        },
        false);
}

// A file that the user may not write, as a user meets it: the person gives themselves the
// right to write it.
Plan readOnlyFileAsAUser(const TempFolder& base) {
    const std::string path = base.pathOf(kTroubledEntry);
    base.write(kTroubledEntry, "kept");
    ::chmod(path.c_str(), 0444);
    Plan plan = mendedBy(
        stoppingAtTheTroubledEntry(base.path(), EACCES), [path] { ::chmod(path.c_str(), 0644); },
        true);
    // The whole run as a user whom permission bits bind, not as root.
    plan.wholeRun = [] { return std::make_shared<PermissionBitsObeyed>(); };
    return plan;
}

// Even root cannot write an immutable file.
Plan immutableFile(const TempFolder& base) {
    const std::string path = base.pathOf(kTroubledEntry);
    base.write(kTroubledEntry, "kept");
    Plan plan;
    if (!setImmutable(path, true)) {
        plan.skipReason = "this file system or process cannot make a file immutable";
        return plan;
    }
    auto makeWritable = [path] { setImmutable(path, false); };
    plan = mendedBy(stoppingAtTheTroubledEntry(base.path(), EPERM), makeWritable, true);
    // Otherwise the folder could not be removed at the end.
    plan.keepAlive.push_back(onRelease(makeWritable));
    return plan;
}

Plan fifo(const TempFolder& base) {
    EXPECT_EQ(::mkfifo(base.pathOf(kTroubledEntry).c_str(), 0600), 0);
    return mendedBy(stoppingAtTheTroubledEntry(base.path(), EOPNOTSUPP),
                    removing(base, kTroubledEntry), false);
}

Plan danglingLink(const TempFolder& base) {
    EXPECT_EQ(::symlink("nowhere.txt", base.pathOf(kTroubledEntry).c_str()), 0);
    return mendedBy(stoppingAtTheTroubledEntry(base.path(), ENOENT), removing(base, kTroubledEntry),
                    false);
}

// The appended text is longer than the room left under the file-size limit, so the write stops
// half-way; then the person lifts the limit.
Plan writeThatFailsHalfWay(const TempFolder& base) {
    constexpr size_t size = 4000;
    base.write(kTroubledEntry, std::string(size, 'm'));
    Plan plan = mendedBy(stoppingAtTheTroubledEntry(base.path(), EFBIG), liftFileSizeLimit, true);
    plan.text = std::string(300, '+');
    plan.wholeRun = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{size + 100, RLIM_INFINITY};
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        return onRelease(liftFileSizeLimit);
    };
    return plan;
}

INSTANTIATE_TEST_SUITE_P(OnceMended, FaultMatrixTest,
                         testing::Values(Row{"MatchingSubfolder", matchingSubfolder},
                                         Row{"ReadOnlyFileAsAUser", readOnlyFileAsAUser},
                                         Row{"ImmutableFile", immutableFile}, Row{"Fifo", fifo},
                                         Row{"DanglingLink", danglingLink},
                                         Row{"WriteThatFailsHalfWay", writeThatFailsHalfWay}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

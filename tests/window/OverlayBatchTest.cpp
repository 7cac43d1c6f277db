#include "BatchWindowTest.h"
#include "FaultMatrixHelpers.h"

#include <unistd.h>

#include <list>
#include <string>
#include <vector>

// Batch Append on an overlay, as a live session or a container has. What reading an overlay
// folder gives as an entry's inode number is not the file's: files from different lower layers
// come out alike. Mounting needs root; without it each test says so and is skipped.
namespace {

using fw::MsgBoxCode::Yes;

std::string question(int files) {
    return std::to_string(files) + " files will be edited. Are you sure?";
}

class OverlayBatchTest : public BatchWindowTest {
protected:
    // A fresh tmpfs at base/name; false, with the reason kept, when it cannot be mounted.
    bool mountTmpfs(const std::string& name) {
        base.makeFolder(name);
        return mounted(mounts.emplace_back("tmpfs", base.pathOf(name), "size=1m"));
    }
    // An overlay of the lower folders (the first on top) with a writable tmpfs above them, at
    // base/merged.
    bool mountOverlay(const std::vector<std::string>& lowerFolders) {
        if (!mountTmpfs("top"))
            return false;
        base.makeFolder("top/upper");
        base.makeFolder("top/work");
        base.makeFolder("merged");
        // Built by appending: GCC 12 warns falsely about `"literal" + std::string` at -O3.
        std::string options = "lowerdir=";
        for (const std::string& folder : lowerFolders)
            options.append(folder == lowerFolders.front() ? "" : ":").append(base.pathOf(folder));
        options.append(",upperdir=").append(base.pathOf("top/upper"));
        options.append(",workdir=").append(base.pathOf("top/work"));
        return mounted(mounts.emplace_back("overlay", base.pathOf("merged"), options));
    }
    std::string merged(const std::string& name = "") const {
        return name.empty() ? base.pathOf("merged") : base.pathOf("merged/" + name);
    }

    TempFolder base;
    std::string whyNotMounted;

private:
    bool mounted(const fault_matrix::Mount& mount) {
        if (!mount.mounted())
            whyNotMounted =
                "needs root to mount tmpfs and overlay file systems: " + mount.failure();
        return mount.mounted();
    }

    // Unmounted in the reverse order, the overlay before the file systems below it.
    std::list<fault_matrix::Mount> mounts;
};

// Four lower layers of one file each: every file has the inode number 2 in its own tmpfs, and
// reading the overlay folder gives 2 for each. Each is a file of its own and gets the text.
TEST_F(OverlayBatchTest, FilesThatReadingTheFolderGivesOneNumberAreEachAppended) {
    const std::vector<std::string> names = {"a.txt", "b.txt", "c.txt", "d.txt"};
    std::vector<std::string> layers;
    for (const std::string& name : names) {
        const std::string layer = "layer-" + name;
        if (!mountTmpfs(layer))
            GTEST_SKIP() << whyNotMounted;
        writeFileBytes(base.pathOf(layer) + "/" + name, name);
        layers.push_back(layer);
    }
    if (!mountOverlay(layers))
        GTEST_SKIP() << whyNotMounted;
    typeAppendText("+");
    selectFolder(merged());
    ASSERT_EQ(shown().rows, names);

    batchAppend(Yes);

    EXPECT_EQ(messageTexts(), (std::vector<std::string>{question(4), "Process completed!"}));
    for (const std::string& name : names)
        EXPECT_EQ(readFileBytes(merged(name)), name + "+") << name;
}

// A file below a writable tmpfs, listed under its own name, a hard link and a symbolic link:
// one file, counted once, and no name shows the text twice. Writing to a lower file copies it
// up, and the copy is no longer the hard link's file, so the hard link gets the text on its own.
TEST_F(OverlayBatchTest, AFileWithLinksBelowATmpfsGetsTheTextOnce) {
    if (!mountTmpfs("lower"))
        GTEST_SKIP() << whyNotMounted;
    const std::string lower = base.pathOf("lower");
    writeFileBytes(lower + "/a.txt", "a");
    ASSERT_EQ(::link((lower + "/a.txt").c_str(), (lower + "/n.txt").c_str()), 0);
    ASSERT_EQ(::symlink("a.txt", (lower + "/o.txt").c_str()), 0);
    if (!mountOverlay({"lower"}))
        GTEST_SKIP() << whyNotMounted;
    typeAppendText("+");
    selectFolder(merged());

    batchAppend(Yes);

    EXPECT_EQ(messageTexts(), (std::vector<std::string>{question(1), "Process completed!"}));
    for (const char* name : {"a.txt", "n.txt", "o.txt"})
        EXPECT_EQ(readFileBytes(merged(name)), "a+") << name;
}

} // namespace

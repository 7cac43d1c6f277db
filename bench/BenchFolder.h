#pragma once

#include <string>
#include <vector>

namespace bench {

// A folder of generated entries in the system's temporary folder, removed with everything in it
// when the object goes.
class BenchFolder {
public:
    BenchFolder();
    BenchFolder(BenchFolder&& other) noexcept;
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    ~BenchFolder();

    // A folder of `count` empty files, every second of them ending in "txt", the others in "dat".
    static BenchFolder forListing(int count);
    // A folder of `count` files ending in "txt", each holding the same short first line.
    static BenchFolder forBatch(int count);

    const std::string& path() const { return path_; }
    // The paths of the files that end in "txt", in the order of their names.
    const std::vector<std::string>& matchingPaths() const { return matchingPaths_; }
    int entryCount() const { return entryCount_; }

    // Waits until the folder was last changed long enough ago that its change stamp tells a
    // later change apart (the program re-checks every entry of a folder changed within the
    // last two seconds). A person rarely lists a folder in the seconds after it was filled.
    void waitUntilStampSettles() const;

    // The content every batch file holds before anything is appended.
    static const std::string& seedLine();
    // Cuts every matching file back to its seed line, a fresh copy of the folder for the next
    // run, and writes everything out, so that no write-back of an earlier run is still going
    // on. The folder itself is not touched, so its change stamp stays as it was.
    void restoreSeeds() const;
    // Whether every matching file holds its seed line followed by exactly `appendedBytes` more.
    bool everyFileGrewBy(size_t appendedBytes) const;

private:
    void addFile(const std::string& name, const std::string& content, bool matching);

    std::string path_;
    std::vector<std::string> matchingPaths_;
    int entryCount_ = 0;
};

} // namespace bench

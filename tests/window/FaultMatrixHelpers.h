#pragma once

#include <linux/capability.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace fault_matrix {

// Runs the body in a child process, so that what it changes of the process (a file-size limit,
// a thread's capabilities) stays there, and fails the test when the child has not ended within
// the time limit: a hang shows as a failure instead of a stuck run. The child's failed checks
// print as they happen, and it reports them by its exit status.
void runInChildProcess(const std::string& what, std::chrono::seconds limit,
                       const std::function<void()>& body);

// While it lives, the calling thread obeys file permission bits even as root: it drops the
// capabilities that override them from its effective set and takes them back at the end.
class PermissionBitsObeyed {
public:
    PermissionBitsObeyed();
    ~PermissionBitsObeyed();
    PermissionBitsObeyed(const PermissionBitsObeyed&) = delete;
    PermissionBitsObeyed& operator=(const PermissionBitsObeyed&) = delete;

private:
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
    bool changed_ = false;
};

// A file system of the type ("tmpfs", "overlay") mounted on an existing empty folder with the
// options, unmounted at the end. Mounting needs privileges: check mounted().
class Mount {
public:
    Mount(const std::string& type, std::string mountPoint, const std::string& options);
    ~Mount();
    Mount(const Mount&) = delete;
    Mount& operator=(const Mount&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& failure() const { return failure_; }

private:
    std::string mountPoint_;
    bool mounted_ = false;
    std::string failure_;
};

// Fills the file system of the folder with one file until a write fails, then gives back exactly
// that many pages of it. Returns false when the file system never filled up.
bool fillLeavingFreePages(const std::string& fillerPath, size_t freePages);

// Another program's writer: appends numbered records ("w0;w1;...") to a file, each with one
// write, until it is stopped.
class RecordAppender {
public:
    explicit RecordAppender(const std::string& path);
    ~RecordAppender();
    RecordAppender(const RecordAppender&) = delete;
    RecordAppender& operator=(const RecordAppender&) = delete;

    // Returns once `more` records have been written since the call.
    void waitForMoreRecords(size_t more) const;
    // Stops the writer and returns every record that it wrote, in order.
    std::string stop();

    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
    static std::string record(size_t number) {
        return std::string("w").append(std::to_string(number)).append(";");
    }

private:
    int fd_;
    std::atomic<bool> stopping_{false};
    std::atomic<size_t> written_{0};
    std::atomic<bool> ended_{false};
    std::thread thread_;
};

// Each entry of a folder by its name bytes, described in enough detail to see any change: a
// regular file as "file " followed by its bytes (so an appended file's description is the old
// one followed by the text), a link by its target, other kinds by their kind. Empty when the
// folder cannot be read.
std::map<std::string, std::string> describeEntries(const std::string& folder);

} // namespace fault_matrix

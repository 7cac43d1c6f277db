/*
 * Tests that TextOutputStream::Append adds bytes to an existing file exactly as given, and that it
 * refuses entries it cannot append to without changing the folder. On refusal it must report the
 * system's error number both in the thrown IOException and in LastErrorCode. Each test builds its
 * files in a fresh TempFolder and opens the stream through a FolderItem, made from a path or taken
 * from the folder's listing. It then compares the file's bytes afterwards. A write that fails
 * half-way is provoked in a forked child under a file-size limit, and the parent judges it by the
 * child's exit status and by the file's contents.
 */
#include "tests/support/TempFolder.h"

#include "framework/files/FileDescriptor.h"
#include "framework/files/FolderItem.h"
#include "framework/files/TextOutputStream.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

using fw::FolderItem;
using fw::IOException;
using fw::TextOutputStream;

namespace {

// The existing content has a CR LF line end and a high byte, so any rewriting of line ends or
// re-encoding of the old bytes would show in the comparisons. Its 16 bytes are the base of the
// file-size limit further down.
const std::string kExisting = "existing line\r\n\xff";

// Opens, writes once and closes, so each call is a separate stream that appends to whatever the
// file holds at that moment.
void appendTo(const std::string& path, std::string_view text) {
    auto stream = TextOutputStream::Append(FolderItem::fromPath(path));
    stream->Write(text);
    stream->Close();
}

} // namespace

TEST(TextOutputStreamAppend, WritesTheTextsBytesUnchangedAfterTheExistingOnes) {
    struct Case {
        const char* description;
        std::string text;
    };
    // The NUL case needs its length argument: built from the pointer alone, the string would end
    // at the first NUL and hold only "a". 3 << 20 is 3,145,728 bytes.
    for (const Case& c :
         {Case{"plain", "appended"}, Case{"empty", ""},
          Case{"line ends kept", "one\r\ntwo\rthree\n"},
          Case{"NUL bytes", std::string("a\0b\0", 4)}, Case{"not UTF-8", "\xff\xfe\xc3"},
          Case{"several writes' worth", std::string(3 << 20, 'z')}}) {
        SCOPED_TRACE(c.description);
        TempFolder folder;
        folder.write("notes.txt", kExisting);
        appendTo(folder.pathOf("notes.txt"), c.text);
        // EXPECT_TRUE rather than EXPECT_EQ, so a mismatch does not print operands that can be
        // megabytes long.
        EXPECT_TRUE(folder.read("notes.txt") == kExisting + c.text);
    }
}

TEST(TextOutputStreamAppend, EachWriteAndEachStreamAppendsAgain) {
    TempFolder folder;
    folder.write("notes.txt", "");
    auto stream = TextOutputStream::Append(FolderItem::fromPath(folder.pathOf("notes.txt")));
    // A freshly opened stream reports failures by throwing, which the later tests rely on.
    EXPECT_TRUE(stream->UseIOExceptions());
    stream->Write("1");
    stream->Write("2");
    stream->Close();
    // A second stream on the same file starts at its current end, after "12", not at the start.
    appendTo(folder.pathOf("notes.txt"), "3");
    EXPECT_EQ(folder.read("notes.txt"), "123");
}

TEST(TextOutputStreamAppend, ClosingTwiceIsHarmlessAndWritingAfterCloseFails) {
    TempFolder folder;
    folder.write("notes.txt", "");
    auto stream = TextOutputStream::Append(FolderItem::fromPath(folder.pathOf("notes.txt")));
    stream->Close();
    EXPECT_NO_THROW(stream->Close());
    try {
        stream->Write("late");
        ADD_FAILURE() << "no IOException";
    } catch (const IOException& failure) {
        // After Close the write is refused with EBADF, the same number is kept in LastErrorCode,
        // and the file receives nothing.
        EXPECT_EQ(failure.errorNumber(), EBADF);
    }
    EXPECT_EQ(stream->LastErrorCode(), EBADF);
    EXPECT_EQ(folder.read("notes.txt"), "");
}

TEST(TextOutputStreamAppend, ANilEntryRaisesNilObjectException) {
    EXPECT_THROW(TextOutputStream::Append(nullptr), fw::NilObjectException);
}

// One refused case: make builds the entry inside the given folder and returns its name relative to
// that folder, which may contain a slash; error is the errno expected.
struct BadEntry {
    const char* description;
    std::function<std::string(const TempFolder&)> make; // gives the entry's name
    int error;
};

class TextOutputStreamBadEntry : public testing::TestWithParam<BadEntry> {};

namespace {

// The entry as a folder walk reaches it: from its folder's listing, opened relative to the
// folder. Nil for a name that the listing does not have.
fw::Ref<FolderItem> listedEntry(const TempFolder& folder, const std::string& name) {
    auto parent = FolderItem::fromPath(folder.path());
    const int32_t count = parent->Count();
    // Listing indices run from 1 to Count inclusive.
    for (int32_t i = 1; i <= count; ++i)
        if (auto entry = parent->Item(i); entry && entry->nameBytes() == name)
            return entry;
    return nullptr;
}

} // namespace

// Each must fail at once (a FIFO must not hang, with or without a reader) and leave the folder
// as it was: nothing is created. The same whether the entry is named by its path or taken from
// its folder's listing.
TEST_P(TextOutputStreamBadEntry, RaisesIOExceptionWithTheSystemsErrorNumber) {
    for (bool fromListing : {false, true}) {
        SCOPED_TRACE(fromListing ? "from its folder's listing" : "by its path");
        TempFolder folder;
        std::string name = GetParam().make(folder);
        // Taken before the attempt so the last check proves that nothing was created or removed.
        bool existed = folder.has(name);
        auto entry =
            fromListing ? listedEntry(folder, name) : FolderItem::fromPath(folder.pathOf(name));
        if (!entry) // a missing entry, or one below another entry, is in no listing
            continue;
        try {
            TextOutputStream::Append(entry);
            ADD_FAILURE() << "no IOException";
        } catch (const IOException& failure) {
            EXPECT_EQ(failure.errorNumber(), GetParam().error);
        }
        // The failed open also leaves the error number on the entry itself, not only on the
        // exception.
        EXPECT_EQ(entry->LastErrorCode(), GetParam().error);
        EXPECT_EQ(folder.has(name), existed);
    }
}

namespace {

std::string fifo(const TempFolder& folder) {
    // Read and write for the owner only; only the open attempt matters, since no data passes
    // through the FIFO.
    EXPECT_EQ(::mkfifo(folder.pathOf("x.txt").c_str(), 0600), 0);
    return "x.txt";
}

std::string fifoWithReader(const TempFolder& folder) {
    fifo(folder);
    // The reader only has to exist while the test runs; the next use closes it.
    static fw::FileDescriptor reader;
    // O_NONBLOCK lets the read end open at once although no writer exists. The static reader keeps
    // it open after this function returns, and reset on the next call closes the previous one.
    reader.reset(::open(folder.pathOf("x.txt").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    EXPECT_TRUE(reader.isOpen());
    return "x.txt";
}

std::string socketEntry(const TempFolder& folder) {
    // Binding a Unix-domain socket to a path creates a socket entry in the folder, which stays
    // after the descriptor is closed.
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string path = folder.pathOf("s.txt");
    // At most sizeof sun_path - 1 bytes go into the zeroed address, so sun_path stays
    // NUL-terminated; a longer path would be cut short.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    return "s.txt";
}

std::string link(const TempFolder& folder, const char* target) {
    // A relative target resolves against the link's own folder, so "nowhere.txt" names a file that
    // does not exist there.
    EXPECT_EQ(::symlink(target, folder.pathOf("l.txt").c_str()), 0);
    return "l.txt";
}

} // namespace

// The descriptions become the test names, and gtest accepts only letters, digits and underscores
// in them.
INSTANTIATE_TEST_SUITE_P(
    , TextOutputStreamBadEntry,
    testing::Values(BadEntry{"Directory",
                             [](const TempFolder& f) {
                                 // The folder carries a file extension, so only its type, not its
                                 // name, sets it apart from a file.
                                 f.makeFolder("d.txt");
                                 return std::string("d.txt");
                             },
                             EISDIR},
                    BadEntry{"FifoWithoutReader", fifo, EOPNOTSUPP},
                    BadEntry{"FifoWithReader", fifoWithReader, EOPNOTSUPP},
                    BadEntry{"Socket", socketEntry, EOPNOTSUPP},
                    BadEntry{"DeviceThroughLink",
                             [](const TempFolder& f) { return link(f, "/dev/null"); }, EOPNOTSUPP},
                    BadEntry{"DanglingLink",
                             [](const TempFolder& f) { return link(f, "nowhere.txt"); }, ENOENT},
                    BadEntry{"MissingFile",
                             [](const TempFolder&) { return std::string("missing.txt"); }, ENOENT},
                    BadEntry{"BelowAFile",
                             [](const TempFolder& f) {
                                 // "file/x.txt" goes through a regular file as if it were a
                                 // folder, which the system refuses with ENOTDIR.
                                 f.write("file", "");
                                 return std::string("file/x.txt");
                             },
                             ENOTDIR}),
    [](const auto& info) { return std::string(info.param.description); });

// A write that the system stops half-way, here by a file-size limit, must leave the file byte
// for byte as it was. The limit is set in a child process, which reports by its exit status.
TEST(TextOutputStreamWrite, AWriteThatFailsHalfWayLeavesTheFileAsItWas) {
    // The child's exit status; 0 is the only passing outcome.
    enum Outcome { RaisedEFBIG = 0, RaisedOther = 1, DidNotRaise = 2, SetupFailed = 3 };
    // The limit is the existing 16 bytes plus room. With 0 the first appended byte is refused;
    // with 10 the system accepts 10 of the 100 bytes before refusing, so the stream must also take
    // back that partial write.
    for (rlim_t room : {rlim_t(0), rlim_t(10)}) {
        SCOPED_TRACE(room);
        TempFolder folder;
        folder.write("notes.txt", kExisting);

        // fork confines the lowered limit to the child; the parent keeps its own limits to read
        // the file afterwards.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves only through _exit, so its copies of folder and of gtest's state are
        // never destroyed, and no atexit handler runs a second time.
        if (child == 0) {
            // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG instead of killing the
            // child.
            std::signal(SIGXFSZ, SIG_IGN);
            // Only the soft limit is lowered; the hard limit stays unlimited.
            rlimit limit{kExisting.size() + room, RLIM_INFINITY};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(SetupFailed);
            int outcome = DidNotRaise;
            try {
                auto stream =
                    TextOutputStream::Append(FolderItem::fromPath(folder.pathOf("notes.txt")));
                stream->Write(std::string(100, 'x'));
            } catch (const IOException& failure) {
                outcome = failure.errorNumber() == EFBIG ? RaisedEFBIG : RaisedOther;
            }
            ::_exit(outcome);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child ended by a signal, such as SIGXFSZ, has no exit status to compare.
        ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), RaisedEFBIG);
        // Checked even when the status is wrong, to show whether the file was altered.
        EXPECT_TRUE(folder.read("notes.txt") == kExisting);
    }
}

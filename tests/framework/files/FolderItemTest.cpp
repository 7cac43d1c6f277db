/*
 * Tests FolderItem: Count reads a folder into a snapshot sorted by name bytes, and Item returns
 * 1-based positions from that snapshot, reading the folder itself if Count has not. Removed
 * entries show once a new loop turn has begun with fw::LoopTurn::begin, also when the folder's
 * stamp reads the same as before. Read failures raise IOException and record the error in
 * LastErrorCode. The other tests cover path arithmetic, Exists on links, and OpenAsPicture.
 */
#include "tests/support/TempFolder.h"

#include "framework/files/FolderItem.h"
#include "framework/files/TextOutputStream.h"
#include "framework/runtime/Exceptions.h"
#include "framework/runtime/LoopTurn.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

using fw::FolderItem;
using fw::Ref;

namespace {

// Calls Count once and walks positions 1 to count, so every Item call uses the same snapshot.
std::vector<std::string> namesOf(FolderItem& folder) {
    std::vector<std::string> names;
    int32_t count = folder.Count();
    for (int32_t position = 1; position <= count; ++position)
        names.emplace_back(folder.Item(position)->Name());
    return names;
}

// Dates the folder's modification stamp far back, as for a folder that nobody has touched for
// a long time, so that an unchanged stamp can be trusted.
void ageFolderStamp(const std::string& path) {
    // Sets both the access and the modification time to the same fixed stamp.
    timespec times[2] = {{1'000'000'000, 0}, {1'000'000'000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

} // namespace

// Byte order puts '.' (0x2E) before 'B' (0x42) before 'a' (0x61), and names starting with a byte
// above 0x7F last; the subfolder is listed with the files, and only the dot entries are left out.
TEST(FolderItemListing, ListsEveryEntryButDotsSortedByNameBytes) {
    TempFolder folder;
    for (const char* name : {"b.txt", ".hidden", "a.txt", "B.txt", "\xc3\xa9t\xc3\xa9.txt"})
        folder.write(name, "x");
    folder.makeFolder("sub.txt");

    auto item = FolderItem::fromPath(folder.path());
    EXPECT_EQ(namesOf(*item), (std::vector<std::string>{".hidden", "B.txt", "a.txt", "b.txt",
                                                        "sub.txt", "\xc3\xa9t\xc3\xa9.txt"}));
    EXPECT_EQ(item->LastErrorCode(), 0);
}

TEST(FolderItemListing, AnEmptyFolderHasNoEntries) {
    TempFolder folder;
    auto item = FolderItem::fromPath(folder.path());
    EXPECT_EQ(item->Count(), 0);
    // Position 1 is already beyond a count of 0, so it gives nil.
    EXPECT_FALSE(item->Item(1));
}

// The shown Name differs from the bytes on disk, while path() keeps the original bytes, so writing
// through the entry reaches that file and not bad.txt.
TEST(FolderItemListing, ANameThatIsNotUtf8IsShownReadablyAndReachesItsFile) {
    TempFolder folder;
    folder.write("bad\xff\xfe.txt", "old");
    folder.write("bad.txt", "other");

    auto item = FolderItem::fromPath(folder.path());
    // Sorted by bytes, "bad.txt" has '.' (0x2E) where the other has 0xFF, so it comes first and
    // the unusual name is at position 2.
    ASSERT_EQ(item->Count(), 2);
    Ref<FolderItem> entry = item->Item(2);
    EXPECT_EQ(entry->Name(), "bad\xef\xbf\xbd\xef\xbf\xbd.txt");
    EXPECT_EQ(entry->path(), folder.pathOf("bad\xff\xfe.txt"));

    auto stream = fw::TextOutputStream::Append(entry);
    stream->Write("+new");
    stream->Close();
    EXPECT_EQ(folder.read("bad\xff\xfe.txt"), "old+new");
    EXPECT_EQ(folder.read("bad.txt"), "other");
}

TEST(FolderItemListing, ItemOutsideTheEntriesIsNil) {
    TempFolder folder;
    folder.write("a", "");
    folder.write("b", "");
    auto item = FolderItem::fromPath(folder.path());
    // Item reads the folder itself when Count has not.
    EXPECT_EQ(item->Item(2)->Name(), "b");
    // Zero, negatives, one past the count and both int extremes all give nil.
    for (int32_t position : {0, -1, 3, INT32_MAX, INT32_MIN})
        EXPECT_FALSE(item->Item(position)) << position;
}

TEST(FolderItemListing, ItemKeepsThePositionsOfTheLastCount) {
    TempFolder folder;
    folder.write("a", "");
    folder.write("c", "");
    auto item = FolderItem::fromPath(folder.path());
    ASSERT_EQ(item->Count(), 2);

    // Added after the snapshot, so the old positions stay until Count reads again.
    folder.write("b", "");
    // The folder has changed, but only by an added entry: both listed ones are still there.
    EXPECT_EQ(item->Item(1)->Name(), "a");
    EXPECT_EQ(item->Item(2)->Name(), "c");
    EXPECT_FALSE(item->Item(3));

    EXPECT_EQ(item->Count(), 3);
    // The new snapshot is sorted again, so "b" takes position 2 and "c" moves to 3.
    EXPECT_EQ(item->Item(2)->Name(), "b");
}

struct RemovalCase {
    const char* description;
    // When false, the stamp was set recently and cannot be relied on alone.
    bool folderStampIsOld;         // the stamp can be trusted while it is unchanged
    bool stampRestoredAfterChange; // someone set the modification time back after the removal
};

class FolderItemRemoval : public testing::TestWithParam<RemovalCase> {};

// Removes one file and one folder after Count and expects both to be gone in every parameter case.
TEST_P(FolderItemRemoval, ItemIsNilForAnEntryRemovedAfterCount) {
    TempFolder folder;
    folder.write("a", "");
    folder.write("b", "");
    folder.makeFolder("c");
    if (GetParam().folderStampIsOld)
        ageFolderStamp(folder.path());

    auto item = FolderItem::fromPath(folder.path());
    ASSERT_EQ(item->Count(), 3);
    ASSERT_TRUE(item->Item(2));

    ASSERT_EQ(::unlink(folder.pathOf("b").c_str()), 0);
    ASSERT_EQ(::rmdir(folder.pathOf("c").c_str()), 0);
    if (GetParam().stampRestoredAfterChange)
        ageFolderStamp(folder.path());
    // A removal shows from the event loop's next turn on.
    fw::LoopTurn::begin();

    // Positions 2 and 3 are nil even when the stamp was set back to its old value, so an unchanged
    // stamp does not hide a removal.
    EXPECT_EQ(item->Item(1)->Name(), "a");
    EXPECT_FALSE(item->Item(2));
    EXPECT_FALSE(item->Item(3));
}

TEST_P(FolderItemRemoval, AnUntouchedFolderKeepsItsEntries) {
    TempFolder folder;
    folder.write("a", "");
    folder.write("b", "");
    if (GetParam().folderStampIsOld)
        ageFolderStamp(folder.path());
    // Rewriting an existing file changes its content but not the folder's list of entries, so both
    // entries stay in every case.
    folder.write("a", "new content changes no entry");

    auto item = FolderItem::fromPath(folder.path());
    ASSERT_EQ(item->Count(), 2);
    EXPECT_EQ(item->Item(1)->Name(), "a");
    EXPECT_EQ(item->Item(2)->Name(), "b");
}

// Within one turn of the event loop the folder's stamp is compared once: an entry removed after
// that still counts as present, and opening it finds it gone.
TEST(FolderItemRemovalInOneTurn, ShowsWhenTheEntryIsOpenedOrAtTheNextTurn) {
    TempFolder folder;
    folder.write("a", "");
    folder.write("b", "");
    ageFolderStamp(folder.path());
    auto item = FolderItem::fromPath(folder.path());
    ASSERT_EQ(item->Count(), 2);
    // Starting a turn and then calling Item makes this turn's one comparison before the removal.
    fw::LoopTurn::begin();
    ASSERT_TRUE(item->Item(1));

    ASSERT_EQ(::unlink(folder.pathOf("b").c_str()), 0);
    // Within the same turn the removed entry is still returned.
    Ref<FolderItem> removed = item->Item(2);
    ASSERT_TRUE(removed);
    try {
        fw::TextOutputStream::Append(removed);
        ADD_FAILURE() << "a removed entry was opened";
    } catch (const fw::IOException& failure) {
        EXPECT_EQ(failure.errorNumber(), ENOENT);
    }
    EXPECT_FALSE(folder.has("b"));

    fw::LoopTurn::begin();
    EXPECT_FALSE(item->Item(2));
}

// The test names come from each case's description.
INSTANTIATE_TEST_SUITE_P(, FolderItemRemoval,
                         testing::Values(RemovalCase{"RecentlyChangedFolder", false, false},
                                         RemovalCase{"LongUnchangedFolder", true, false},
                                         RemovalCase{"ModificationTimeSetBack", true, true}),
                         [](const auto& info) { return std::string(info.param.description); });

TEST(FolderItemListing, AFolderThatCannotBeReadRaisesInsteadOfLookingEmpty) {
    TempFolder folder;
    folder.write("file.txt", "");
    folder.makeFolder("gone");
    auto gone = FolderItem::fromPath(folder.pathOf("gone"));
    ASSERT_EQ(gone->Count(), 0);
    ASSERT_EQ(::rmdir(folder.pathOf("gone").c_str()), 0);

    struct Case {
        Ref<FolderItem> item;
        int error;
    };
    // A removed folder, a path that is a file, and one that never existed, with the error each
    // should give.
    for (const Case& c :
         {Case{gone, ENOENT}, Case{FolderItem::fromPath(folder.pathOf("file.txt")), ENOTDIR},
          Case{FolderItem::fromPath(folder.pathOf("missing")), ENOENT}}) {
        SCOPED_TRACE(c.item->path());
        try {
            c.item->Count();
            ADD_FAILURE() << "no IOException";
        } catch (const fw::IOException& failure) {
            EXPECT_EQ(failure.errorNumber(), c.error);
        }
        EXPECT_EQ(c.item->LastErrorCode(), c.error);
        // The earlier snapshot is gone too: Item reads again and fails the same way.
        EXPECT_THROW(c.item->Item(1), fw::IOException);
    }
}

// Trailing and doubled slashes are ignored, "/" has no parent, "a" has parent ".", and "x/.." is
// not resolved: its parent just appends another "..". The empty path has an empty name and no
// parent.
TEST(FolderItemPath, NameParentAndChildWorkOnThePathAsGiven) {
    struct Case {
        const char* path;
        const char* name;
        const char* parent; // nullptr for none
    };
    for (const Case& c :
         {Case{"/a/b", "b", "/a"}, Case{"/a/b//", "b", "/a"}, Case{"/a//b", "b", "/a"},
          Case{"/a", "a", "/"}, Case{"/", "/", nullptr}, Case{"a/b", "b", "a"}, Case{"a", "a", "."},
          Case{"x/..", "..", "x/../.."}, Case{"", "", nullptr}}) {
        SCOPED_TRACE(c.path);
        auto item = FolderItem::fromPath(c.path);
        EXPECT_EQ(item->Name(), c.name);
        if (c.parent)
            EXPECT_EQ(item->Parent()->path(), c.parent);
        else
            EXPECT_FALSE(item->Parent());
    }

    // Joining adds one slash only where the parent does not already end in one.
    EXPECT_EQ(FolderItem::fromPath("/a")->Child("b.txt")->path(), "/a/b.txt");
    EXPECT_EQ(FolderItem::fromPath("/")->Child("b")->path(), "/b");
    EXPECT_EQ(FolderItem::fromPath("/a/")->Child("b")->path(), "/a/b");
    // Child refuses an empty name, a slash, or an embedded NUL; the third view is built with
    // length 3 so the NUL is kept.
    for (std::string_view notAName :
         {std::string_view(""), std::string_view("b/c"), std::string_view("b\0c", 3)})
        EXPECT_FALSE(FolderItem::fromPath("/a")->Child(notAName));
}

TEST(FolderItemPath, ExistsLooksAtTheEntryItself) {
    TempFolder folder;
    folder.write("file", "");
    folder.makeFolder("folder");
    ASSERT_EQ(::symlink("folder", folder.pathOf("link").c_str()), 0);
    ASSERT_EQ(::symlink("nowhere", folder.pathOf("dangling").c_str()), 0);

    struct Case {
        const char* name;
        bool exists;
    };
    // A link counts as existing even when its target does not, so Exists does not follow links.
    for (const Case& c : {Case{"file", true}, Case{"folder", true}, Case{"link", true},
                          Case{"dangling", true}, Case{"missing", false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FolderItem::fromPath(folder.pathOf(c.name))->Exists(), c.exists);
    }
    auto missing = FolderItem::fromPath(folder.pathOf("missing"));
    missing->Exists();
    // Exists also records the failure's error code.
    EXPECT_EQ(missing->LastErrorCode(), ENOENT);
}

TEST(FolderItemPicture, OpenAsPictureReadsAPictureFileAndNothingElse) {
    TempFolder folder;
    QImage image(7, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString(folder.pathOf("picture.png")), "PNG"));
    folder.write("notes.txt", "not a picture");
    // A FIFO with a picture extension, so the extension alone cannot make it a picture.
    ASSERT_EQ(::mkfifo(folder.pathOf("fifo.png").c_str(), 0600), 0);

    Ref<fw::Picture> picture = FolderItem::fromPath(folder.pathOf("picture.png"))->OpenAsPicture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 7);
    EXPECT_EQ(picture->height(), 3);
    EXPECT_EQ(picture->image().pixelColor(0, 0), QColor(Qt::red));

    EXPECT_FALSE(FolderItem::fromPath(folder.pathOf("notes.txt"))->OpenAsPicture());
    auto fifo = FolderItem::fromPath(folder.pathOf("fifo.png"));
    EXPECT_FALSE(fifo->OpenAsPicture());
    // The FIFO is refused with EOPNOTSUPP, which sets it apart from the text file that merely
    // fails to decode.
    EXPECT_EQ(fifo->LastErrorCode(), EOPNOTSUPP);
    auto missing = FolderItem::fromPath(folder.pathOf("missing.png"));
    EXPECT_FALSE(missing->OpenAsPicture());
    EXPECT_EQ(missing->LastErrorCode(), ENOENT);
}

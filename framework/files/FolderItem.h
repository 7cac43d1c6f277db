#pragma once

#include "FileDescriptor.h"
#include "FileIdentity.h"
#include "Picture.h"
#include "RegularFile.h"

#include "framework/runtime/Object.h"
#include "framework/runtime/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QImage;

namespace fw {

class FolderSnapshot;
class TextOutputStream;

// A file-system entry, a file or a folder, named by its path. The path's bytes are kept as
// they are, so an entry whose name is not valid UTF-8 is still reached; Name is only for
// display. None of its operations makes the main-thread check; one item is used by one thread
// at a time.
class FolderItem : public Object {
    FW_OBJECT
public:
    static Ref<FolderItem> fromPath(std::string pathBytes);

    explicit FolderItem(std::string pathBytes);
    // The entry at that index of a folder's snapshot.
    FolderItem(std::shared_ptr<const FolderSnapshot> folder, size_t index);
    ~FolderItem() override;

    const std::string& path() const;
    // The last path component as UTF-8 text; bytes that are not valid UTF-8 show as U+FFFD.
    // The text lives as long as the item.
    std::string_view Name() const;
    // The whole path as text, shown as Name is.
    std::string displayPath() const;
    // The last path component's bytes as the file system has them.
    std::string_view nameBytes() const;
    // The file that the entry leads to, links followed, as the file itself tells (never as
    // reading the folder tells: overlay, FUSE and network file systems give numbers there that
    // are not the file's); nullopt when there is none. The entry's next open takes this look as
    // its check before opening instead of looking again.
    std::optional<FileIdentity> identity() const;

    // The number of entries of the folder, every one but "." and "..". Each call reads the
    // folder anew into a snapshot sorted by name bytes; a folder that cannot be read raises
    // IOException with the system's error number.
    int32_t Count();
    // The snapshot's entry at a 1-based position; nil when out of range or when the entry has
    // gone since the snapshot was taken.
    Ref<FolderItem> Item(int32_t position);
    // Drops the snapshot that Count read, and with it the folder's open descriptor once no entry
    // taken from it is held. A walk calls it when it ends, so that no descriptor of a listed
    // folder is held between walks (it could not be unmounted). A later Item reads anew.
    void forgetEntries() { snapshot_.reset(); }

    // The folder that holds the entry; nil for "/" and for the empty path.
    Ref<FolderItem> Parent() const;
    // The entry of that name in this folder, which need not exist; nil for a name that cannot
    // be an entry's (empty, or holding '/' or NUL).
    Ref<FolderItem> Child(std::string_view name) const;

    bool Exists() const;
    // The system's error number of the last failed operation on this entry, 0 when none.
    int32_t LastErrorCode() const { return lastErrorCode_; }

    // The file read as a picture; nil when it is not a regular file or cannot be decoded. A file
    // "name@2x.png" beside "name.png", of twice its size, is the same drawing at double
    // resolution, which the picture carries too.
    Ref<Picture> OpenAsPicture() const;

private:
    friend class TextOutputStream;

    // The file decoded as an image; a null image when it cannot be.
    QImage readImage() const;

    const FolderSnapshot& snapshot();
    // The open folder and the name by which the entry is reached from it: an entry of a snapshot
    // is reached from its open folder, which saves resolving the folder's path for each entry;
    // any other by its path.
    int folderDescriptor() const;
    const char* pathFromFolder() const;
    // Opens the entry as a regular file (see openRegularFile), setting `opened` to the file.
    int openRegular(int accessFlags, FileDescriptor& file, FileIdentity& opened) const;
    void setLastErrorCode(int32_t code) const { lastErrorCode_ = code; }

    // An entry taken from a folder's snapshot keeps the snapshot and its index there, and
    // joins its path only when asked for it: a walk over a large folder makes one such item
    // per entry, and most of them are asked for their name alone.
    std::shared_ptr<const FolderSnapshot> folder_;
    size_t index_ = 0;
    mutable std::string path_;
    // Empty for an entry of a snapshot whose name shows as it is.
    std::string name_;
    std::shared_ptr<const FolderSnapshot> snapshot_;
    mutable int32_t lastErrorCode_ = 0;
    // What identity() found, until the next open takes it.
    mutable std::optional<EntryStatus> lookedAt_;
};

// A walk over a folder's entries: when it ends, however it ends, the folder forgets them and
// closes its descriptor.
class FolderWalk {
public:
    explicit FolderWalk(Ref<FolderItem> folder) : folder_(std::move(folder)) {}
    ~FolderWalk() { folder_->forgetEntries(); }
    FolderWalk(const FolderWalk&) = delete;
    FolderWalk& operator=(const FolderWalk&) = delete;

private:
    Ref<FolderItem> folder_;
};

} // namespace fw

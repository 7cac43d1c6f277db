/*
 * Implements FolderItem, an entry held either by its path bytes or as an index into a shared
 * folder snapshot. A path item keeps its path and display name. One made by Item keeps the
 * snapshot and index, and builds its path and display name only when asked. Count reads the folder
 * into a fresh snapshot that Item indexes; opens of a snapshot entry go through the snapshot's
 * open descriptor and the entry's name, and other items' opens go through the path. Count, Exists
 * and readImage record the system error number in lastErrorCode_.
 */
#include "FolderItem.h"

#include "FolderSnapshot.h"
#include "RegularFile.h"

#include "framework/runtime/ClassBuilder.h"
#include "framework/runtime/Exceptions.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>

namespace fw {

namespace {

// The path without trailing slashes, except that the root stays "/".
std::string_view withoutTrailingSlashes(std::string_view path) {
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    return path;
}

std::string_view lastComponent(std::string_view path) {
    path = withoutTrailingSlashes(path);
    size_t slash = path.rfind('/');
    // With no slash the whole path is the name, and the root stays "/". For example, "/a/b/" gives
    // "b".
    return slash == std::string_view::npos || path == "/" ? path : path.substr(slash + 1);
}

// Printable ASCII shows as it is.
bool showsAsItIs(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return byte >= 0x20 && byte < 0x7f; });
}

// Bytes that are not UTF-8 show as U+FFFD, and each control character as its symbol from the
// Control Pictures block: shown raw it would be invisible, or break the line that shows the name.
std::string displayText(std::string_view bytes) {
    if (showsAsItIs(bytes))
        return std::string(bytes);
    QString text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    // Only C0 controls and DEL are replaced, so 0x0A becomes U+240A and 0x7F becomes U+2421.
    // Invalid UTF-8 has already become U+FFFD in fromUtf8.
    for (QChar& character : text) {
        if (character.unicode() < 0x20)
            character = QChar(char16_t(0x2400 + character.unicode()));
        else if (character.unicode() == 0x7f)
            character = QChar(char16_t(0x2421));
    }
    return text.toStdString();
}

std::string joinedPath(std::string_view folder, std::string_view name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path = folder;
    // A slash is added only when the folder lacks one: "/" and "a" give "/name" and "a/name", and
    // an empty folder gives the bare name.
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += name;
    return path;
}

bool isEntryName(std::string_view name) {
    // A name that passes, joined to a folder path, names a direct child; "." and ".." still pass.
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// The whole content of an open file, or an empty array when a read fails.
QByteArray readAll(int fd, int& error) {
    QByteArray content;
    char buffer[65536];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            error = errno;
            return {};
        }
        if (count == 0)
            return content;
        content.append(buffer, count);
    }
}

} // namespace

const ClassTable& FolderItem::lookup() {
    static const ClassTable& table = ClassBuilder("FolderItem").build();
    return table;
}

Ref<FolderItem> FolderItem::fromPath(std::string pathBytes) {
    return makeRef<FolderItem>(std::move(pathBytes));
}

FolderItem::FolderItem(std::string pathBytes)
    : path_(std::move(pathBytes)), name_(displayText(lastComponent(path_))) {}

FolderItem::FolderItem(std::shared_ptr<const FolderSnapshot> folder, size_t index)
    : folder_(std::move(folder)), index_(index) {
    std::string_view entryName = folder_->name(index);
    // A printable name leaves name_ empty, and Name then reads it from the snapshot, so a large
    // listing copies no name bytes.
    if (!showsAsItIs(entryName))
        name_ = displayText(entryName);
}

FolderItem::~FolderItem() = default;

const std::string& FolderItem::path() const {
    // The joined path is kept in the mutable path_, so only the first call joins.
    if (path_.empty() && folder_)
        path_ = joinedPath(folder_->path(), folder_->name(index_));
    return path_;
}

std::string FolderItem::displayPath() const {
    return displayText(path());
}

std::string_view FolderItem::Name() const {
    return folder_ && name_.empty() ? folder_->name(index_) : name_;
}

std::string_view FolderItem::nameBytes() const {
    return folder_ ? folder_->name(index_) : lastComponent(path_);
}

std::optional<FileIdentity> FolderItem::identity() const {
    EntryStatus status;
    // A failed look also forgets any earlier one, so the next open looks for itself.
    if (lookAtEntry(folderDescriptor(), pathFromFolder(), status) != 0) {
        lookedAt_.reset();
        return std::nullopt;
    }
    lookedAt_ = status;
    return status.identity;
}

int32_t FolderItem::Count() {
    try {
        // Each call replaces the snapshot. Items taken from the old one keep it alive through
        // their own shared pointer, and new Item calls use the new one.
        snapshot_ = std::make_shared<const FolderSnapshot>(path());
    } catch (const IOException& failure) {
        snapshot_.reset();
        lastErrorCode_ = failure.errorNumber();
        throw;
    }
    // Count returns int32_t, so a folder with more than INT32_MAX entries fails with EOVERFLOW
    // instead of returning a wrapped count.
    if (snapshot_->size() > size_t(std::numeric_limits<int32_t>::max())) {
        snapshot_.reset();
        lastErrorCode_ = EOVERFLOW;
        throw IOException(EOVERFLOW);
    }
    lastErrorCode_ = 0;
    return int32_t(snapshot_->size());
}

const FolderSnapshot& FolderItem::snapshot() {
    if (!snapshot_)
        Count();
    return *snapshot_;
}

Ref<FolderItem> FolderItem::Item(int32_t position) {
    const FolderSnapshot& entries = snapshot();
    // Positions run from 1 to size: for 3 entries, 0 and 4 give nil and 3 gives index 2.
    if (position < 1 || size_t(position) > entries.size())
        return nullptr;
    size_t index = size_t(position) - 1;
    if (!entries.stillPresent(index))
        return nullptr;
    // The item shares snapshot_, which keeps the folder's descriptor open for as long as the item
    // lives.
    return makeRef<FolderItem>(snapshot_, index);
}

Ref<FolderItem> FolderItem::Parent() const {
    std::string_view path = withoutTrailingSlashes(this->path());
    if (path.empty() || path == "/")
        return nullptr;
    std::string_view name = lastComponent(path);
    // A path ending in "." or ".." cannot be shortened as text, so ".." is appended: "a/.." gives
    // "a/../..".
    if (name == "." || name == "..")
        return fromPath(std::string(path) + "/..");
    if (name.size() == path.size())
        return fromPath(".");
    // For "/a//b" the prefix "/a//" trims to "/a"; for "/b" the prefix "/" stays "/".
    std::string_view folder = withoutTrailingSlashes(path.substr(0, path.size() - name.size()));
    return fromPath(std::string(folder));
}

Ref<FolderItem> FolderItem::Child(std::string_view name) const {
    return isEntryName(name) ? fromPath(joinedPath(path(), name)) : nullptr;
}

bool FolderItem::Exists() const {
    struct stat status;
    // lstat does not follow a final symbolic link, so a dangling link still counts as existing.
    bool exists = ::lstat(path().c_str(), &status) == 0;
    lastErrorCode_ = exists ? 0 : errno;
    return exists;
}

int FolderItem::folderDescriptor() const {
    return folder_ ? folder_->descriptor() : AT_FDCWD;
}

const char* FolderItem::pathFromFolder() const {
    return folder_ ? folder_->nameAsCString(index_) : path().c_str();
}

int FolderItem::openRegular(int accessFlags, FileDescriptor& file, FileIdentity& opened) const {
    // exchange hands the cached look to this open and clears it, so one identity() call serves one
    // open only.
    const std::optional<EntryStatus> lookedAt = std::exchange(lookedAt_, std::nullopt);
    return openRegularFile(folderDescriptor(), pathFromFolder(), accessFlags,
                           lookedAt ? &*lookedAt : nullptr, file, opened);
}

QImage FolderItem::readImage() const {
    FileDescriptor file;
    FileIdentity opened;
    int error = openRegular(O_RDONLY, file, opened);
    // A failed open skips reading. error then holds the open's or the read's number, and it is
    // recorded either way.
    QByteArray content = error == 0 ? readAll(file.get(), error) : QByteArray();
    lastErrorCode_ = error;
    QImage image;
    if (error == 0)
        image.loadFromData(content);
    return image;
}

Ref<Picture> FolderItem::OpenAsPicture() const {
    QImage image = readImage();
    if (image.isNull())
        return nullptr;
    QImage doubleResolution;
    if (Ref<FolderItem> folder = Parent()) {
        std::string name(nameBytes());
        const size_t dot = name.rfind('.');
        name.insert(dot == std::string::npos || dot == 0 ? name.size() : dot, "@2x");
        if (Ref<FolderItem> companion = folder->Child(name))
            doubleResolution = companion->readImage();
    }
    return makeRef<Picture>(std::move(image), std::move(doubleResolution));
}

} // namespace fw

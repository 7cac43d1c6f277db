#include "TextOutputStream.h"

#include "framework/runtime/ClassBuilder.h"
#include "framework/runtime/Exceptions.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace fw {

const ClassTable& TextOutputStream::lookup() {
    static const ClassTable& table = ClassBuilder("TextOutputStream").build();
    return table;
}

Ref<TextOutputStream> TextOutputStream::Append(const Ref<FolderItem>& entry) {
    FileDescriptor file;
    FileIdentity identity;
    int error = entry->openRegular(O_WRONLY | O_APPEND, file, identity);
    entry->setLastErrorCode(error);
    if (error != 0)
        throw IOException(error);
    auto stream = makeRef<TextOutputStream>(std::move(file), identity);
    stream->setUseIOExceptions(true);
    return stream;
}

void TextOutputStream::fail(int32_t errorNumber) {
    lastErrorCode_ = errorNumber;
    if (useIOExceptions_)
        throw IOException(errorNumber);
}

void TextOutputStream::Write(std::string_view text) {
    lastErrorCode_ = 0;
    if (text.empty())
        return;
    if (!file_.isOpen())
        return fail(EBADF);
    // Where the text begins in the file; only needed, and only looked up, when the text takes
    // more than one write: a write leaves the file offset just after the bytes it wrote.
    off_t start = -1;
    size_t written = 0;
    while (written < text.size()) {
        ssize_t count = ::write(file_.get(), text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            int writeError = count < 0 ? errno : EIO;
            cutBackAfterFailedWrite(start, written);
            return fail(writeError);
        }
        if (written == 0 && size_t(count) < text.size()) {
            off_t end = ::lseek(file_.get(), 0, SEEK_CUR);
            start = end < 0 ? -1 : end - count;
        }
        written += size_t(count);
    }
}

// Removes the part of the text that did get written, but only when the file has grown by
// exactly that much since the write began: bytes that someone else appended are never cut.
void TextOutputStream::cutBackAfterFailedWrite(off_t start, size_t written) {
    struct stat now;
    if (written == 0 || start < 0 || ::fstat(file_.get(), &now) != 0 ||
        now.st_size != start + off_t(written))
        return;
    // Should even this fail, the caller still learns of the failed write itself.
    [[maybe_unused]] int ignored = ::ftruncate(file_.get(), start);
}

void TextOutputStream::Close() {
    if (!file_.isOpen())
        return;
    lastErrorCode_ = ::close(file_.release()) == 0 ? 0 : errno;
    if (lastErrorCode_ != 0)
        fail(lastErrorCode_);
}

} // namespace fw

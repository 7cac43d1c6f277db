#pragma once

#include "FileDescriptor.h"
#include "FileIdentity.h"
#include "FolderItem.h"

#include "framework/runtime/Object.h"
#include "framework/runtime/Ref.h"

#include <cstdint>
#include <string_view>

namespace fw {

// An existing regular file open for appending. A Write either appends the whole text or, when
// it fails, leaves the file byte for byte as it was (unless someone else appended meanwhile).
class TextOutputStream : public Object {
    FW_OBJECT
public:
    // Opens the entry for appending after its existing content. It never creates a file and
    // never blocks. A nil entry raises NilObjectException; an entry that is not an existing
    // regular file, or cannot be opened for writing, raises IOException with the system's
    // error number (EOPNOTSUPP for a FIFO, socket or device), also kept as the entry's
    // LastErrorCode. The stream raises IOException on a failed write.
    static Ref<TextOutputStream> Append(const Ref<FolderItem>& entry);

    explicit TextOutputStream(FileDescriptor file, FileIdentity identity = {})
        : file_(std::move(file)), identity_(identity) {}
    ~TextOutputStream() override = default;

    // The file open for appending, as it told when it was opened: the same for each of its
    // names, however a folder reports them.
    const FileIdentity& identity() const { return identity_; }

    // Writes the text's bytes unchanged.
    void Write(std::string_view text);
    // Closing twice is harmless; a stream not closed is closed silently when destroyed.
    void Close();

    // Tests only: whether a failed write raises IOException; Append turns it on.
    bool UseIOExceptions() const { return useIOExceptions_; }
    void setUseIOExceptions(bool raise) { useIOExceptions_ = raise; }
    int32_t LastErrorCode() const { return lastErrorCode_; }

private:
    void fail(int32_t errorNumber);
    void cutBackAfterFailedWrite(off_t start, size_t written);

    FileDescriptor file_;
    FileIdentity identity_;
    bool useIOExceptions_ = false;
    int32_t lastErrorCode_ = 0;
};

} // namespace fw

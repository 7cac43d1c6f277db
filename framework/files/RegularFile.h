#pragma once

#include "FileDescriptor.h"
#include "FileIdentity.h"

#include <sys/types.h>

namespace fw {

// What a look at an entry found, symbolic links followed: the file itself and its kind.
struct EntryStatus {
    FileIdentity identity;
    mode_t mode = 0;
};

// Looks at an entry, symbolic links followed; returns 0 and fills `status`, or the system's
// error number. A relative path is taken from the open folder `folder` (AT_FDCWD: the working
// directory).
int lookAtEntry(int folder, const char* path, EntryStatus& status);

// Opens an existing regular file (symbolic links followed) with the given access flags, never
// creating one and never blocking: a FIFO, socket or device is refused before it is opened, and
// again after opening in case the entry was replaced in between. Returns 0, fills `file` and
// sets `opened` to the file that was opened, as the open file itself tells; or returns the
// system's error number: EISDIR for a folder, EOPNOTSUPP for any other entry that is not a
// regular file. A relative path is taken from `folder` as for lookAtEntry. `lookedAt`, when
// given, is what a look at the entry found a moment ago; it serves as the check before opening
// instead of a look of its own.
int openRegularFile(int folder, const char* path, int accessFlags, const EntryStatus* lookedAt,
                    FileDescriptor& file, FileIdentity& opened);

} // namespace fw

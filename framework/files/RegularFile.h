#pragma once

#include "FileDescriptor.h"

namespace fw {

// Opens an existing regular file (symbolic links followed) with the given access flags, never
// creating one and never blocking: a FIFO, socket or device is refused before it is opened, and
// again after opening in case the entry was replaced in between. Returns 0 and fills `file`, or
// the system's error number: EISDIR for a folder, EOPNOTSUPP for any other entry that is not a
// regular file. A relative path is taken from the open folder `folder` (AT_FDCWD: the working
// directory).
int openRegularFile(int folder, const char* path, int accessFlags, FileDescriptor& file);

} // namespace fw

// The one way a file is opened that must never hold the program: the
// documents, read and written, and the outputs a user names.
#pragma once

#include <string>

// Opens path with flags (O_RDONLY, or O_WRONLY with O_TRUNC and the like)
// without waiting: a fifo with no writer would hold a reader's open for ever,
// and one with no reader a writer's. A fifo with no reader is refused at once
// (ENXIO). A writer's descriptor is made blocking again once open, so that a
// pipe with a slow reader takes the whole write; a reader's stays
// non-blocking, so that a device with nothing to give fails its read rather
// than waits. The descriptor does not outlive an exec. -1, with errno, when
// it cannot be opened.
int openNoWait(const std::string& path, int flags);
// openNoWait of a name in an open folder (a descriptor, or AT_FDCWD).
int openNoWaitAt(int folder, const std::string& name, int flags);

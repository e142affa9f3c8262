// Opening without waiting.
#include "platform/openNoWait.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

int openNoWait(const std::string& path, int flags) { return openNoWaitAt(AT_FDCWD, path, flags); }

int openNoWaitAt(int folder, const std::string& name, int flags) {
    // O_NONBLOCK lets a fifo's open return at once, and O_NOCTTY stops a terminal from becoming
    // the controlling terminal.
    int fd = openat(folder, name.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 || (flags & O_ACCMODE) == O_RDONLY)
        return fd;
    int status = fcntl(fd, F_GETFL);
    if (status == -1 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) {
        // errno is kept across close, which could overwrite it.
        int cause = errno;
        close(fd);
        errno = cause;
        return -1;
    }
    return fd;
}

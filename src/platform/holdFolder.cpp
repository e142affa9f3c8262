// A hold on a folder is a lock on the folder itself: nothing is made in it,
// and the kernel lets the lock go with the last descriptor, at the process's
// end however it ends.
#include "platform/holdFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

int holdFolder(const std::string& folder, int* descriptor) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // With a standard stream closed, the hold would take its number, and
    // anything later named /dev/stdout would be the folder.
    if (fd <= 2) {
        int moved = fcntl(fd, F_DUPFD_CLOEXEC, 3);
        int cause = errno;
        close(fd);
        if (moved < 0)
            return cause;
        fd = moved;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int cause = errno;
        close(fd);
        return cause;
    }
    // The descriptor is kept open for the rest of the process: it is the hold.
    if (descriptor)
        *descriptor = fd;
    return 0;
}

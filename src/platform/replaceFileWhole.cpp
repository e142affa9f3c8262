// Replacing a file the user names whole.
#include "platform/replaceFileWhole.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/pathAfterLinks.h"

mode_t newFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool replaceFileWhole(const std::string& target, mode_t mode, const std::function<bool(FILE*)>& write, int* cause) {
    std::string folder = folderOf(target);
    std::string last = target.substr(target.find_last_of('/') + 1);
    // mkstemp makes the file with O_EXCL: nothing that stands at a name,
    // a link included, is ever opened.
    std::string temporary = folder + "/." + last + ".XXXXXX";
    int fd = mkstemp(&temporary[0]);
    if (fd < 0) {
        *cause = errno;
        return false;
    }
    // The errno of the first step that failed.
    int failure = 0;
    auto failed = [&failure]() {
        if (failure == 0)
            failure = errno != 0 ? errno : EIO;
    };
    FILE* f = fdopen(fd, "wb");
    if (!f) {
        failed();
        close(fd);
    } else {
        errno = 0;
        if (!write(f) || ferror(f))
            failed();
        if (failure == 0 && (fflush(f) != 0 || fchmod(fd, mode) != 0 || fsync(fd) != 0))
            failed();
        if (fclose(f) != 0)
            failed();
    }
    if (failure == 0 && rename(temporary.c_str(), target.c_str()) != 0)
        failed();
    if (failure != 0) {
        unlink(temporary.c_str());
        *cause = failure;
        return false;
    }
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

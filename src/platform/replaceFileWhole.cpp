// Replacing a file the user names whole.
#include "platform/replaceFileWhole.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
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

int folderRefusingRemoval(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    int flags = 0;
    bool locked = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
    close(fd);
    return locked ? EPERM : 0;
}

bool canReplaceFileIn(const std::string& folder, int* cause) {
    struct stat info;
    if (stat(folder.c_str(), &info) != 0) {
        *cause = errno;
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        *cause = ENOTDIR;
        return false;
    }
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        *cause = errno;
        return false;
    }
    *cause = folderRefusingRemoval(folder);
    return *cause == 0;
}

bool replaceFileWhole(const std::string& target, mode_t mode, const std::function<bool(FILE*)>& write, int* cause) {
    std::string folder = folderOf(target);
    std::string last = target.substr(target.find_last_of('/') + 1);
    struct stat info;
    if (last.empty() || last == "." || last == ".." || (stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode))) {
        *cause = EISDIR;
        return false;
    }
    if ((*cause = folderRefusingRemoval(folder)) != 0)
        return false;
    // mkstemp makes the file with O_EXCL: nothing that stands at a name,
    // a link included, is ever opened. The name is cut so that the longest
    // name a folder takes still leaves room for the marks around it.
    std::string temporary = folder + "/." + last.substr(0, 240) + ".XXXXXX";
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

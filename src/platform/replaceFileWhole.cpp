// The one whole-file writer.
//
// The new file is made unnamed (O_TMPFILE) and locked before it gets the
// temporary name, so that a kill while it is written leaves nothing, and a
// file found at the temporary name that nobody holds locked is what a killed
// write left: it is removed. Where the file system has no unnamed files, the
// temporary name is made at once, and locked straight after.
#include "platform/replaceFileWhole.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/pathAfterLinks.h"

bool WholeFileFaults::failWrite = false;
bool WholeFileFaults::failSync = false;
bool WholeFileFaults::noUnnamedFiles = false;
void (*WholeFileFaults::beforeStep)() = nullptr;

static void step() {
    if (WholeFileFaults::beforeStep)
        WholeFileFaults::beforeStep();
}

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

int clearTemporary(const std::string& temporary, bool* inUse) {
    *inUse = false;
    struct stat info;
    // Nothing that can be seen stands there; what keeps the folder from
    // being reached is told by the making of the new file.
    if (lstat(temporary.c_str(), &info) != 0)
        return 0;
    if (S_ISDIR(info.st_mode))
        return rmdir(temporary.c_str()) == 0 ? 0 : errno;
    if (S_ISREG(info.st_mode)) {
        int fd = open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            struct stat opened;
            bool ours = flock(fd, LOCK_EX | LOCK_NB) == 0;
            if (!ours && errno == EWOULDBLOCK) {
                close(fd);
                *inUse = true;
                return EBUSY;
            }
            // Held locked, the file cannot be taken over by another write
            // while it goes; one that changed meanwhile is looked at again.
            if (fstat(fd, &opened) == 0 && lstat(temporary.c_str(), &info) == 0 &&
                (opened.st_dev != info.st_dev || opened.st_ino != info.st_ino)) {
                close(fd);
                return clearTemporary(temporary, inUse);
            }
            int result = unlink(temporary.c_str()) == 0 || errno == ENOENT ? 0 : errno;
            close(fd);
            return result;
        }
    }
    return unlink(temporary.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

// Makes the new file, locked: unnamed when the file system allows and the
// file can be named later through /proc (*unnamed), else at the temporary
// name. -1 with errno when it cannot be made.
static int makeNewFile(const std::string& folder, const std::string& temporary, bool* unnamed) {
    int fd = -1;
    if (!WholeFileFaults::noUnnamedFiles && access("/proc/self/fd", X_OK) == 0) {
        fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return -1;
    }
    *unnamed = fd >= 0;
    if (fd < 0) {
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0)
            return -1;
    }
    flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

// Gives an unnamed file the temporary name; EEXIST when a file took that
// name meanwhile.
static int nameNewFile(int fd, const std::string& temporary) {
    std::string self = "/proc/self/fd/" + std::to_string(fd);
    return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

bool replaceFileWhole(const std::string& target, const std::string& temporary, mode_t mode,
                      const std::function<bool(FILE*)>& write, int* cause, ReplaceFailure* failure) {
    ReplaceFailure unused;
    if (!failure)
        failure = &unused;
    *failure = ReplaceFailure::Step;
    std::string folder = folderOf(target);
    // A folder that lets no name go would keep the temporary file for ever.
    if ((*cause = folderRefusingRemoval(folder)) != 0)
        return false;
    step();
    // What a killed write left goes even when this one cannot be made.
    bool inUse = false;
    if ((*cause = clearTemporary(temporary, &inUse)) != 0) {
        *failure = inUse ? ReplaceFailure::TemporaryInUse : ReplaceFailure::TemporaryInTheWay;
        return false;
    }
    // Nothing is made for a folder, which no file can be renamed over.
    struct stat info;
    if (stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        *cause = EISDIR;
        return false;
    }
    bool unnamed = false;
    int fd = makeNewFile(folder, temporary, &unnamed);
    if (fd < 0) {
        *cause = errno != 0 ? errno : EIO;
        return false;
    }
    // The errno of the first step that failed.
    int failed = 0;
    auto fail = [&failed](int error) {
        if (failed == 0)
            failed = error != 0 ? error : EIO;
    };
    bool named = !unnamed;
    FILE* f = fdopen(fd, "wb");
    if (!f) {
        fail(errno);
        close(fd);
    } else {
        step();
        errno = 0;
        if (!write(f) || ferror(f))
            fail(errno);
        if (WholeFileFaults::failWrite)
            fail(ENOSPC);
        step();
        if (failed == 0 && (fflush(f) != 0 || fchmod(fd, mode) != 0))
            fail(errno);
        step();
        if (failed == 0 && fsync(fd) != 0)
            fail(errno);
        if (WholeFileFaults::failSync)
            fail(EIO);
        // The name is given, and the file renamed, before the close lets
        // the lock go.
        step();
        if (failed == 0 && unnamed) {
            int error = nameNewFile(fd, temporary);
            if (error == EEXIST) {
                // Another write made the name between our clearing and now.
                *failure = ReplaceFailure::TemporaryInUse;
                error = EBUSY;
            }
            if (error != 0)
                fail(error);
            named = error == 0;
        }
        step();
        if (failed == 0 && rename(temporary.c_str(), target.c_str()) != 0)
            fail(errno);
        if (fclose(f) != 0)
            fail(errno);
    }
    if (failed != 0) {
        if (named)
            unlink(temporary.c_str());
        *cause = failed;
        return false;
    }
    // Makes the rename itself durable.
    step();
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    *failure = ReplaceFailure::None;
    *cause = 0;
    return true;
}

// The one whole-file writer.
//
// The new file is made unnamed (O_TMPFILE) and locked before it gets the
// temporary name, so that a kill while it is written leaves nothing, and a
// file found at the temporary name that nobody holds locked is what a killed
// write left: it is removed. Where the file system has no unnamed files, the
// file is made under a private name of its own beside the temporary one,
// locked, and only then linked to the temporary name, so that no file shows
// there before its write holds it; a private name nobody holds is what a kill
// in that moment left, and goes too. A file is removed only while this write
// holds it locked, or knows it for its own: never by its name alone.
#include "platform/replaceFileWhole.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "platform/pathAfterLinks.h"
#include "platform/sameFile.h"

bool WholeFileFaults::failWrite = false;
bool WholeFileFaults::failSync = false;
bool WholeFileFaults::failClose = false;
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

int folderRefusingRemoval(int folder) {
    int flags = 0;
    return ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0 ? EPERM : 0;
}

int folderRefusingRemoval(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    int result = folderRefusingRemoval(fd);
    close(fd);
    return result;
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

static std::string lastNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Whether name in folder is the file open at fd.
static bool stillAt(int folder, const std::string& name, int fd) {
    struct stat named, opened;
    return fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && fstat(fd, &opened) == 0 &&
           sameInode(named, opened);
}

// Removes name when it is still the file this write made, open at fd.
static void removeOwn(int folder, const std::string& name, int fd) {
    if (stillAt(folder, name, fd))
        unlinkat(folder, name.c_str(), 0);
}

// Removes the regular file at name unless a live write holds it locked; any
// other kind there is left. 0 when no regular file is left there, else the
// errno: EBUSY, with *inUse, for one that is held, and open's for one that
// cannot be opened to be checked, which stays.
static int removeUnheld(int folder, const std::string& name, bool* inUse) {
    *inUse = false;
    // A name that keeps changing under the look is another write's.
    for (int look = 0; look < 3; look++) {
        struct stat info;
        // Nothing that can be seen stands there; what keeps the folder from
        // being reached is told by the making of the new file.
        if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return 0;
        if (!S_ISREG(info.st_mode))
            return 0;
        // Opened to be locked, for writing where reading is not permitted;
        // never through a link or onto a fifo put in its place meanwhile.
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        int fd = openat(folder, name.c_str(), O_RDONLY | flags);
        if (fd < 0 && errno == EACCES)
            fd = openat(folder, name.c_str(), O_WRONLY | flags);
        if (fd < 0) {
            if (errno == ENOENT || errno == ELOOP || errno == ENXIO)
                continue;
            return errno;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            int error = errno;
            close(fd);
            if (error != EWOULDBLOCK)
                return error;
            *inUse = true;
            return EBUSY;
        }
        // Held locked, the file cannot be taken over by another write while
        // it goes; one that changed meanwhile is looked at again.
        if (!stillAt(folder, name, fd)) {
            close(fd);
            continue;
        }
        int result = unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT ? 0 : errno;
        close(fd);
        return result;
    }
    *inUse = true;
    return EBUSY;
}

// A private name is the temporary name, cut to leave room under the longest
// name a folder takes, a dot and 16 hex digits.
static const size_t privateDigits = 16;

static std::string privatePrefixOf(const std::string& temporary) {
    return temporary.substr(0, NAME_MAX - privateDigits - 1) + ".";
}

static std::string newPrivateName(const std::string& temporary) {
    uint64_t bits = 0;
    if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) != (ssize_t)sizeof bits) {
        static uint64_t made = 0;
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        bits = ((uint64_t)getpid() << 32) ^ ((uint64_t)now.tv_sec << 30) ^ (uint64_t)now.tv_nsec ^ ++made;
    }
    char digits[privateDigits + 1];
    snprintf(digits, sizeof digits, "%016llx", (unsigned long long)bits);
    return privatePrefixOf(temporary) + digits;
}

static bool isPrivateName(const std::string& name, const std::string& prefix) {
    return name.size() == prefix.size() + privateDigits && name.compare(0, prefix.size(), prefix) == 0 &&
           name.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos;
}

std::string temporaryOfPrivateName(const std::string& name) {
    if (name.size() < privateDigits + 2)
        return "";
    std::string temporary = name.substr(0, name.size() - privateDigits - 1);
    return isPrivateName(name, privatePrefixOf(temporary)) ? temporary : "";
}

int removeLeftOverName(int folder, const std::string& name, bool* inUse) {
    bool unused;
    return removeUnheld(folder, name, inUse ? inUse : &unused);
}

int removeLeftOver(int folder, const std::string& temporary, bool* inUse) {
    bool unused;
    if (!inUse)
        inUse = &unused;
    // The private names, of which a live write needs none it does not hold.
    int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* names = listed >= 0 ? fdopendir(listed) : nullptr;
    if (names) {
        std::string prefix = privatePrefixOf(temporary);
        while (struct dirent* entry = readdir(names)) {
            bool held;
            if (isPrivateName(entry->d_name, prefix))
                removeUnheld(folder, entry->d_name, &held);
        }
        closedir(names);
    } else if (listed >= 0) {
        close(listed);
    }
    return removeUnheld(folder, temporary, inUse);
}

int removeLeftOver(const std::string& temporary, bool* inUse) {
    if (inUse)
        *inUse = false;
    int folder = open(folderOf(temporary).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return errno == ENOENT || errno == ENOTDIR ? 0 : errno;
    int result = removeLeftOver(folder, lastNameOf(temporary), inUse);
    close(folder);
    return result;
}

// Frees the temporary name: what a killed write left goes (the private names
// beside it too, when sweep is set), and so does a link, an empty folder or
// any other kind standing there, which is never written through. 0 when the
// name is free, else the errno, with *inUse set for a file another write
// holds there.
static int clearTemporary(int folder, const std::string& temporary, bool* inUse, bool sweep) {
    int error = sweep ? removeLeftOver(folder, temporary, inUse) : removeUnheld(folder, temporary, inUse);
    if (error != 0)
        return error;
    struct stat info;
    if (fstatat(folder, temporary.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return 0;
    if (S_ISREG(info.st_mode)) {
        // Named since the look above: another write is at work.
        *inUse = true;
        return EBUSY;
    }
    int flags = S_ISDIR(info.st_mode) ? AT_REMOVEDIR : 0;
    return unlinkat(folder, temporary.c_str(), flags) == 0 || errno == ENOENT ? 0 : errno;
}

// 0 when a new file may take the place of what stands at name: nothing, a
// regular file or, with replacesLink, a link (replaced, never followed);
// EISDIR for a folder, EEXIST for any other kind.
static int replaceableAt(int folder, const std::string& name, bool replacesLink) {
    struct stat info;
    if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : errno;
    if (S_ISREG(info.st_mode) || (replacesLink && S_ISLNK(info.st_mode)))
        return 0;
    return S_ISDIR(info.st_mode) ? EISDIR : EEXIST;
}

// Makes the new file, locked, under a private name, and gives it the
// temporary name once it is held: until then another write may take it for
// what a kill left and remove it, and it is made again. The private name
// goes once the temporary one is given. -1 with errno when it cannot be
// made: EBUSY, with *inUse, when another write holds the temporary name.
static int makeNamedFile(int folder, const std::string& temporary, bool* inUse) {
    for (int attempt = 0; attempt < 3; attempt++) {
        std::string own = newPrivateName(temporary);
        int fd = openat(folder, own.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -1;
        step();
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            int error = errno;
            // One that is held is being removed by another write.
            if (error != EWOULDBLOCK)
                removeOwn(folder, own, fd);
            close(fd);
            if (error != EWOULDBLOCK) {
                errno = error;
                return -1;
            }
            continue;
        }
        if (!stillAt(folder, own, fd)) {
            close(fd);
            continue;
        }
        step();
        int error = linkat(folder, own.c_str(), folder, temporary.c_str(), 0) == 0 ? 0 : errno;
        step();
        removeOwn(folder, own, fd);
        if (error == 0)
            return fd;
        close(fd);
        if (error == EEXIST) {
            *inUse = true;
            error = EBUSY;
        }
        errno = error;
        return -1;
    }
    *inUse = true;
    errno = EBUSY;
    return -1;
}

// Makes the new file, locked: unnamed when the file system allows and the
// file can be named later through /proc (*unnamed), else at the temporary
// name. -1 with errno when it cannot be made.
static int makeNewFile(int folder, const std::string& temporary, bool* unnamed, bool* inUse) {
    *unnamed = false;
    if (!WholeFileFaults::noUnnamedFiles && access("/proc/self/fd", X_OK) == 0) {
        int fd = openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Nobody else can reach it yet.
            flock(fd, LOCK_EX | LOCK_NB);
            *unnamed = true;
            return fd;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return -1;
    }
    return makeNamedFile(folder, temporary, inUse);
}

// Gives an unnamed file the temporary name; EEXIST when a file took that
// name meanwhile.
static int nameNewFile(int fd, int folder, const std::string& temporary) {
    std::string self = "/proc/self/fd/" + std::to_string(fd);
    return linkat(AT_FDCWD, self.c_str(), folder, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

static bool isName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

bool replaceFileWholeAt(int folder, const std::string& name, const std::string& temporary, mode_t mode,
                        const std::function<bool(FILE*)>& write, int* cause, ReplaceFailure* failure, bool replacesLink,
                        bool sweepPrivateNames) {
    ReplaceFailure unused;
    if (!failure)
        failure = &unused;
    *failure = ReplaceFailure::Step;
    if (!isName(name) || !isName(temporary) || name == temporary) {
        *cause = EINVAL;
        return false;
    }
    // A folder that lets no name go would keep the temporary file for ever.
    if ((*cause = folderRefusingRemoval(folder)) != 0)
        return false;
    step();
    // What a killed write left goes even when this one cannot be made.
    bool inUse = false;
    if ((*cause = clearTemporary(folder, temporary, &inUse, sweepPrivateNames)) != 0) {
        *failure = inUse ? ReplaceFailure::TemporaryInUse : ReplaceFailure::TemporaryInTheWay;
        return false;
    }
    // Nothing is made for what no file may take the place of.
    if ((*cause = replaceableAt(folder, name, replacesLink)) != 0)
        return false;
    bool unnamed = false;
    int fd = makeNewFile(folder, temporary, &unnamed, &inUse);
    if (fd < 0) {
        *cause = errno != 0 ? errno : EIO;
        if (inUse)
            *failure = ReplaceFailure::TemporaryInUse;
        return false;
    }
    // The errno of the first step that failed.
    int failed = 0;
    auto fail = [&failed](int error) {
        if (failed == 0)
            failed = error != 0 ? error : EIO;
    };
    bool named = !unnamed, renamed = false;
    FILE* f = fdopen(fd, "wb");
    if (!f) {
        fail(errno);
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
            int error = nameNewFile(fd, folder, temporary);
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
        if (failed == 0) {
            // What stands at the name may have changed while the file was
            // written; and the temporary name is renamed only while it is
            // still this write's file.
            int error = replaceableAt(folder, name, replacesLink);
            if (error == 0 && !stillAt(folder, temporary, fd)) {
                *failure = ReplaceFailure::TemporaryInUse;
                error = EBUSY;
            }
            if (error == 0 && renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
                error = errno;
            if (error != 0)
                fail(error);
            renamed = error == 0;
        }
    }
    // Held locked until the close, the temporary name is still this write's
    // own file unless another process renamed or removed it.
    if (named && !renamed)
        removeOwn(folder, temporary, fd);
    // The file was synced and renamed: a close that fails then loses nothing,
    // and the result is the rename's.
    if (f) {
        if (WholeFileFaults::failClose)
            close(fd);
        fclose(f);
    } else {
        close(fd);
    }
    if (failed != 0) {
        *cause = failed;
        return false;
    }
    // Makes the rename itself durable.
    step();
    if (fsync(folder) != 0) {
        *cause = errno != 0 ? errno : EIO;
        return false;
    }
    *failure = ReplaceFailure::None;
    *cause = 0;
    return true;
}

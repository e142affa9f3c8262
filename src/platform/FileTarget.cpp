// Outputs a user names: what stands there, and the one way each kind is
// written.
#include "platform/FileTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/openNoWait.h"
#include "platform/pathAfterLinks.h"
#include "platform/replaceFileWhole.h"
#include "platform/sameFile.h"

bool FileTarget::inPlace() const {
    return kind == FileKind::Stream || kind == FileKind::StandardOutput || kind == FileKind::StandardError;
}

// Whether the standard output (1) and error (2) streams were open when the
// process started. One that was closed is no stream of this process: the
// first file the process opens takes its number, and is no output.
static bool openAtStart[3];

void noteStandardStreams() {
    for (int fd = 1; fd <= 2; fd++)
        openAtStart[fd] = fcntl(fd, F_GETFD) != -1;
}

// Noted at load, before any constructor of the program's own can open a file.
// A standard stream that was closed then gets /dev/null, opened only to be
// read, so that no file the program opens later (a document being saved, say)
// takes its number, where what the program prints would go into it; what is
// printed there still fails as it did on the closed stream.
__attribute__((constructor(101))) static void noteAndFillStandardStreams() {
    noteStandardStreams();
    for (int fd = 0; fd <= 2; fd++) {
        if (fcntl(fd, F_GETFD) != -1)
            continue;
        int null = open("/dev/null", O_RDONLY);
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
}

// The standard stream (1 or 2), open at start-up, that is this file, or 0.
static int standardStreamOf(const struct stat& info) {
    for (int fd = 1; fd <= 2; fd++) {
        struct stat stream;
        if (openAtStart[fd] && fstat(fd, &stream) == 0 && sameInode(stream, info))
            return fd;
    }
    return 0;
}

// Whether folder is this process's table of descriptors under /proc (its
// own, or one of its threads'), where it comes to once its links are
// followed.
static bool isOwnDescriptorTable(const std::string& folder) {
    std::string own = "/proc/" + std::to_string(getpid());
    if (folder == own + "/fd")
        return true;
    std::string task = own + "/task/";
    return folder.size() > task.size() + 3 && folder.compare(0, task.size(), task) == 0 &&
           folder.compare(folder.size() - 3, 3, "/fd") == 0 && folder.find('/', task.size()) == folder.size() - 3;
}

// Whether name stands in this process's table of descriptors, where its
// folder comes to once its links are followed.
static bool inOwnDescriptorTable(const std::string& name) {
    char* real = realpath(folderOf(name).c_str(), nullptr);
    bool table = real && isOwnDescriptorTable(real);
    free(real);
    return table;
}

// The standard stream (1 or 2) that a name reaches by its number, through
// the table of descriptors (/dev/stdout, /dev/fd/2, /proc/self/fd/1, a link
// to one), or 0. What stands at that number is not looked at.
static int descriptorNamed(const std::string& path) {
    int cause = 0;
    std::string name = pathAfterLinks(path, &cause, inOwnDescriptorTable);
    if (name.empty() || !inOwnDescriptorTable(name))
        return 0;
    std::string last = name.substr(name.find_last_of('/') + 1);
    return last == "1" ? 1 : last == "2" ? 2 : 0;
}

// The real path of a regular file, to be replaced there (through any link);
// "" when it cannot be found or is not that file (a path under /proc that
// names an open file).
static std::string replaceablePath(const std::string& path, const struct stat& info) {
    char* real = realpath(path.c_str(), nullptr);
    if (!real)
        return "";
    std::string result = real;
    free(real);
    struct stat check;
    return stat(result.c_str(), &check) == 0 && sameInode(check, info) ? result : "";
}

FileTarget fileTarget(const std::string& path) {
    FileTarget target;
    target.given = target.path = path;
    if (path.empty()) {
        target.cause = ENOENT;
        return target;
    }
    // A standard stream closed at start-up has no name: whatever took its
    // number since is not reached through /dev/stdout and the like.
    int named = descriptorNamed(path);
    if (named != 0 && !openAtStart[named]) {
        target.cause = ENOENT;
        return target;
    }
    std::string last = path.substr(path.find_last_of('/') + 1);
    struct stat info;
    bool exists = stat(path.c_str(), &info) == 0;
    int statError = exists ? 0 : errno;
    // A name ending in "/" below a file is no folder either: it cannot be reached.
    if ((last.empty() || last == "." || last == "..") && !exists && statError != ENOENT) {
        target.cause = statError;
        return target;
    }
    if (last.empty() || last == "." || last == ".." || (exists && S_ISDIR(info.st_mode))) {
        target.kind = FileKind::Folder;
        target.cause = EISDIR;
        return target;
    }
    if (exists) {
        if (int stream = standardStreamOf(info)) {
            target.kind = stream == 1 ? FileKind::StandardOutput : FileKind::StandardError;
            return target;
        }
        std::string real = S_ISREG(info.st_mode) ? replaceablePath(path, info) : "";
        if (real.empty()) {
            target.kind = FileKind::Stream;
            target.device = info.st_dev;
            target.inode = info.st_ino;
            return target;
        }
        target.kind = FileKind::Regular;
        target.path = real;
        target.mode = info.st_mode & 07777;
        return target;
    }
    if (statError != ENOENT) {
        target.cause = statError;
        return target;
    }
    // Missing, or a link to a missing file: the file is made at the link's
    // target.
    int cause = 0;
    std::string name = pathAfterLinks(path, &cause);
    if (name.empty()) {
        target.cause = cause;
        return target;
    }
    target.kind = FileKind::Missing;
    target.path = name;
    target.mode = newFileMode();
    return target;
}

bool canWriteFile(const FileTarget& target, int* cause) {
    switch (target.kind) {
    case FileKind::StandardOutput:
    case FileKind::StandardError: return true;
    case FileKind::Stream:
        if (access(target.path.c_str(), W_OK) == 0)
            return true;
        *cause = errno;
        return false;
    case FileKind::Regular:
        if (access(target.path.c_str(), W_OK) != 0) {
            *cause = errno;
            return false;
        }
        return canReplaceFileIn(folderOf(target.path), cause);
    case FileKind::Missing: return canReplaceFileIn(folderOf(target.path), cause);
    case FileKind::Folder:
    case FileKind::Unreachable: break;
    }
    *cause = target.cause != 0 ? target.cause : EIO;
    return false;
}

// The hidden name a file is written under beside its target, the same for
// every write of it, so that what a killed write left goes at the next. The
// target's name is cut so that the longest name a folder takes still leaves
// room for the marks around it.
static std::string temporaryOfName(const std::string& last) { return "." + last.substr(0, 250) + ".tmp"; }

static std::string temporaryNameOf(const std::string& target) {
    return folderOf(target) + "/" + temporaryOfName(target.substr(target.find_last_of('/') + 1));
}

// Writes into an open stream; false, with an errno in *cause, when any of it
// is lost.
static bool writeInto(FILE* f, const std::function<bool(FILE*)>& write, int* cause) {
    errno = 0;
    bool ok = write(f);
    // Flushed even after a failure, so that a stream that failed before (the
    // results on a full disk) tells its cause again rather than none.
    bool flushed = fflush(f) == 0;
    if (ok && flushed && !ferror(f))
        return true;
    *cause = errno != 0 ? errno : EIO;
    return false;
}

bool OpenTarget::file(struct stat* info) const {
    return stream >= 0 ? fstat(stream, info) == 0 : fstatat(folder, name.c_str(), info, 0) == 0;
}

bool OpenTarget::standsWithin(const std::function<bool(const struct stat&)>& isFolder) const {
    if (folder < 0)
        return false;
    // Up through "..", each folder by its own descriptor, to the root (its
    // own parent): the folders above the open one as they stand, whatever
    // names led to it.
    int at = openat(folder, ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat info;
    bool within = false;
    while (at >= 0 && fstat(at, &info) == 0) {
        if (isFolder(info)) {
            within = true;
            break;
        }
        int up = openat(at, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        struct stat above;
        bool top = up < 0 || fstat(up, &above) != 0 || sameInode(above, info);
        close(at);
        at = up;
        if (top)
            break;
    }
    if (at >= 0)
        close(at);
    return within;
}

// Whether the rule refuses the open target; *cause is then EPERM, and the
// rule's answer goes to *refusal.
static bool refusedAt(const OpenTarget& at, const TargetRule& rule, int* cause, std::string* refusal) {
    std::string why = rule ? rule(at) : "";
    if (why.empty())
        return false;
    if (refusal)
        *refusal = why;
    *cause = EPERM;
    return true;
}

// Writes a stream in place: opened without being truncated, and written only
// while it is the file decided (a regular file reached under /proc, the same
// one) or no regular file at all, and the rule allows it; EAGAIN when the
// name led elsewhere meanwhile.
static bool writeStream(const FileTarget& target, const std::function<bool(FILE*)>& write, int* cause,
                        const TargetRule& rule, std::string* refusal) {
    int fd = openNoWait(target.path, O_WRONLY);
    if (fd < 0) {
        *cause = errno != 0 ? errno : EIO;
        return false;
    }
    OpenTarget at;
    at.stream = fd;
    struct stat info;
    if (!at.file(&info)) {
        *cause = errno != 0 ? errno : EIO;
        close(fd);
        return false;
    }
    bool decided = info.st_dev == target.device && info.st_ino == target.inode;
    if (S_ISREG(info.st_mode) && !decided) {
        *cause = EAGAIN;
        close(fd);
        return false;
    }
    if (refusedAt(at, rule, cause, refusal)) {
        close(fd);
        return false;
    }
    FILE* f = (!S_ISREG(info.st_mode) || ftruncate(fd, 0) == 0) ? fdopen(fd, "wb") : nullptr;
    if (!f) {
        *cause = errno != 0 ? errno : EIO;
        close(fd);
        return false;
    }
    bool ok = writeInto(f, write, cause);
    if (fclose(f) != 0 && ok) {
        *cause = errno != 0 ? errno : EIO;
        ok = false;
    }
    return ok;
}

// Replaces a file whole in its folder, opened once: the check is made again
// there (a file that became read-only, a folder the user may no longer
// write), then the rule asked, and every step after takes place in that
// folder, wherever its name leads by then.
static bool replaceTarget(const FileTarget& target, const std::function<bool(FILE*)>& write, int* cause,
                          const TargetRule& rule, std::string* refusal) {
    int folder = open(folderOf(target.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        *cause = errno;
        return false;
    }
    OpenTarget at;
    at.folder = folder;
    at.name = target.path.substr(target.path.find_last_of('/') + 1);
    bool written = false;
    if (faccessat(folder, at.name.c_str(), W_OK, 0) != 0 && errno != ENOENT)
        *cause = errno;
    else if (faccessat(folder, ".", W_OK | X_OK, 0) != 0)
        *cause = errno;
    else if (!refusedAt(at, rule, cause, refusal))
        written = replaceFileWholeAt(folder, at.name, temporaryOfName(at.name), target.mode, write, cause);
    close(folder);
    return written;
}

void (*FileTargetSeams::beforeOpen)() = nullptr;

bool writeFile(const FileTarget& target, const std::function<bool(FILE*)>& write, int* cause, const TargetRule& rule,
               std::string* refusal) {
    if (refusal)
        refusal->clear();
    // What a killed write left beside the name as given goes, whatever the
    // name has become since (a link, a fifo, a folder); the replacement
    // below clears its own.
    if (!target.given.empty() && target.given != target.path)
        removeLeftOver(temporaryNameOf(target.given));
    if (target.kind == FileKind::Stream || target.kind == FileKind::Folder)
        removeLeftOver(temporaryNameOf(target.path));
    // The decision of the check made before the work, taken again: nothing
    // it refuses is made or replaced (a read-only file in a folder the user
    // may write would otherwise be renamed over).
    if (!canWriteFile(target, cause))
        return false;
    if (FileTargetSeams::beforeOpen)
        FileTargetSeams::beforeOpen();
    switch (target.kind) {
    case FileKind::StandardOutput: return writeInto(stdout, write, cause);
    case FileKind::StandardError: return writeInto(stderr, write, cause);
    case FileKind::Stream: return writeStream(target, write, cause, rule, refusal);
    case FileKind::Missing:
    case FileKind::Regular: return replaceTarget(target, write, cause, rule, refusal);
    case FileKind::Folder:
    case FileKind::Unreachable: break;
    }
    *cause = target.cause != 0 ? target.cause : EIO;
    return false;
}

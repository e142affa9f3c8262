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

bool FileTarget::inPlace() const {
    return kind == FileKind::Stream || kind == FileKind::StandardOutput || kind == FileKind::StandardError;
}

static bool sameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The standard stream (1 or 2) that is this file, or 0.
static int standardStreamOf(const struct stat& info) {
    for (int fd = 1; fd <= 2; fd++) {
        struct stat stream;
        if (fstat(fd, &stream) == 0 && sameInode(stream, info))
            return fd;
    }
    return 0;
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
    std::string last = path.substr(path.find_last_of('/') + 1);
    struct stat info;
    bool exists = stat(path.c_str(), &info) == 0;
    int statError = exists ? 0 : errno;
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
static std::string temporaryNameOf(const std::string& target) {
    std::string last = target.substr(target.find_last_of('/') + 1);
    return folderOf(target) + "/." + last.substr(0, 250) + ".tmp";
}

// Writes into an open stream; false, with an errno in *cause, when any of it
// is lost.
static bool writeInto(FILE* f, const std::function<bool(FILE*)>& write, int* cause) {
    errno = 0;
    bool ok = write(f) && !ferror(f);
    if (ok && fflush(f) == 0)
        return true;
    *cause = errno != 0 ? errno : EIO;
    return false;
}

bool writeFile(const FileTarget& target, const std::function<bool(FILE*)>& write, int* cause) {
    // What a killed write left beside the name as given goes, whatever the
    // name has become since (a link, a fifo, a folder); the replacement
    // below clears its own.
    if (!target.given.empty() && target.given != target.path)
        removeLeftOver(temporaryNameOf(target.given));
    if (target.kind == FileKind::Stream || target.kind == FileKind::Folder)
        removeLeftOver(temporaryNameOf(target.path));
    switch (target.kind) {
    case FileKind::StandardOutput: return writeInto(stdout, write, cause);
    case FileKind::StandardError: return writeInto(stderr, write, cause);
    case FileKind::Stream: {
        int fd = openNoWait(target.path, O_WRONLY | O_TRUNC);
        FILE* f = fd < 0 ? nullptr : fdopen(fd, "wb");
        if (!f) {
            *cause = errno != 0 ? errno : EIO;
            if (fd >= 0)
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
    case FileKind::Missing:
    case FileKind::Regular:
        return replaceFileWhole(target.path, temporaryNameOf(target.path), target.mode, write, cause);
    case FileKind::Folder:
    case FileKind::Unreachable: break;
    }
    *cause = target.cause != 0 ? target.cause : EIO;
    return false;
}

// Hash chains: checkpoints folded from world hashes, read from and written to
// the files a user names.
//
// A regular file is replaced whole (a temporary file beside it, renamed over
// it), so that a disk that fills keeps the old chain. What is no regular file
// (a fifo, a terminal, a pipe reached through /dev/stdout) cannot be replaced
// and is written in place. The check made before a run opens nothing: opening
// and closing a fifo would hand its reader an end of file before the chain.
#include "levelplay/HashChain.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "platform/pathAfterLinks.h"
#include "platform/readFileBytes.h"
#include "platform/replaceFileWhole.h"

void HashChain::add(int step, uint64_t worldHash) {
    for (int i = 0; i < 8; i++) {
        chain ^= (worldHash >> (8 * i)) & 0xff;
        chain *= 1099511628211ull;
    }
    char line[64];
    snprintf(line, sizeof line, "%i %016" PRIx64, step, chain);
    checkpoints.push_back(line);
}

bool isHashCheckpoint(const std::string& line) {
    size_t space = line.find(' ');
    if (space == 0 || space == std::string::npos || space > 9 || line.size() != space + 17)
        return false;
    for (size_t i = 0; i < line.size(); i++) {
        char c = line[i];
        bool ok = i < space ? c >= '0' && c <= '9' : i == space || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!ok)
            return false;
    }
    return true;
}

bool parseHashChain(const std::string& bytes, std::vector<std::string>* lines, std::string* why) {
    // Every line is measured before any is read, as the other files named by
    // lines are.
    lines->clear();
    for (size_t start = 0; start < bytes.size();) {
        size_t end = std::min(bytes.find('\n', start), bytes.size());
        if (end - start > maxNamedLineBytes) {
            *why = "line " + std::to_string(lines->size() + 1) + " is longer than " +
                   std::to_string(maxNamedLineBytes) + " bytes";
            lines->clear();
            return false;
        }
        lines->push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    if (lines->empty()) {
        *why = "it holds no checkpoint";
        return false;
    }
    for (size_t i = 0; i < lines->size(); i++) {
        std::string& line = (*lines)[i];
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!isHashCheckpoint(line)) {
            *why = "line " + std::to_string(i + 1) + " is not a checkpoint \"STEP HASH\"";
            lines->clear();
            return false;
        }
    }
    return true;
}

bool readHashChain(const std::string& path, std::vector<std::string>* lines, std::string* why) {
    std::string bytes;
    lines->clear();
    return readFileBytes(path, maxFileBytes, &bytes, why) && parseHashChain(bytes, lines, why);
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

bool canWriteHashChain(const std::string& path, int* cause) {
    if (path.empty()) {
        *cause = ENOENT;
        return false;
    }
    struct stat info;
    if (stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            *cause = EISDIR;
            return false;
        }
        if (access(path.c_str(), W_OK) != 0) {
            *cause = errno;
            return false;
        }
        if (!S_ISREG(info.st_mode) || standardStreamOf(info) != 0)
            return true;
        std::string real = replaceablePath(path, info);
        return real.empty() || canReplaceFileIn(folderOf(real), cause);
    }
    if (errno != ENOENT) {
        *cause = errno;
        return false;
    }
    // Missing, or a link to a missing file: the file would be made at the
    // link's target, which is not made here.
    std::string name = pathAfterLinks(path, cause);
    return !name.empty() && canReplaceFileIn(folderOf(name), cause);
}

static std::string chainText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

static bool writeAll(int fd, const std::string& text, int* cause) {
    for (size_t done = 0; done < text.size();) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *cause = n < 0 ? errno : EIO;
            return false;
        }
        done += (size_t)n;
    }
    return true;
}

// Replaces the file at target (missing, or regular with the given mode) whole.
static bool replaceWhole(const std::string& target, mode_t mode, const std::string& text, int* cause) {
    return replaceFileWhole(
        target, mode, [&](FILE* f) { return fwrite(text.data(), 1, text.size(), f) == text.size(); }, cause);
}

bool writeHashChain(const std::string& path, const std::vector<std::string>& lines, int* cause) {
    std::string text = chainText(lines);
    struct stat info;
    if (stat(path.c_str(), &info) == 0) {
        if (int stream = standardStreamOf(info)) {
            FILE* out = stream == 1 ? stdout : stderr;
            if (fputs(text.c_str(), out) < 0 || fflush(out) != 0) {
                *cause = errno != 0 ? errno : EIO;
                return false;
            }
            return true;
        }
        if (S_ISREG(info.st_mode)) {
            std::string real = replaceablePath(path, info);
            if (!real.empty())
                return replaceWhole(real, info.st_mode & 07777, text, cause);
        }
        int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0) {
            *cause = errno;
            return false;
        }
        bool ok = writeAll(fd, text, cause);
        if (close(fd) != 0 && ok) {
            *cause = errno;
            ok = false;
        }
        return ok;
    }
    if (errno != ENOENT) {
        *cause = errno;
        return false;
    }
    std::string name = pathAfterLinks(path, cause);
    return !name.empty() && replaceWhole(name, newFileMode(), text, cause);
}

bool hashChainWrittenInPlace(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 &&
           (standardStreamOf(info) != 0 || !S_ISREG(info.st_mode) || replaceablePath(path, info).empty());
}

// The documents folder, held open for the run, and every step on a document.
#include "core/DocumentsFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/myfopen.h"
#include "platform/FileTarget.h"
#include "platform/escaped.h"
#include "platform/holdFolder.h"
#include "platform/openNoWait.h"
#include "platform/pathAfterLinks.h"
#include "platform/readFileBytes.h"
#include "platform/sameFile.h"

// The folder named now, without a "/" at its end: ZORBIX_DOCUMENTS (which
// keeps test and tool runs away from the player's documents), else "data" in
// the working directory; "" when no path can be formed.
static std::string namedFolder() {
    std::string folder;
    const char* given = getenv("ZORBIX_DOCUMENTS");
    if (given && *given) {
        folder = given;
    } else {
        std::string cwd;
        if (!workingDirectory(cwd))
            return "";
        folder = cwd + "/data";
    }
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

DocumentsFolder& DocumentsFolder::get() {
    static DocumentsFolder documents;
    return documents;
}

std::string DocumentsFolder::path() const { return held() ? heldPath : namedFolder(); }

// Whether a name is one the game keeps in the documents folder: the
// preferences, the score and progress files, a replay ("replay_local_N.txt",
// "replay_web_N.txt"), each also with ".tmp" or ".bad" after it.
static bool isDocumentName(std::string name) {
    for (const char* suffix : {".tmp", ".bad"}) {
        if (name.size() > 4 && name.compare(name.size() - 4, 4, suffix) == 0) {
            name.resize(name.size() - 4);
            break;
        }
    }
    for (const char* document : {"prefs.txt", "local_scores.txt", "web_scores.txt", "achievements.txt"})
        if (name == document)
            return true;
    for (const char* replay : {"replay_local_", "replay_web_"}) {
        size_t prefix = strlen(replay);
        if (name.size() > prefix + 4 && name.compare(0, prefix, replay) == 0 &&
            name.compare(name.size() - 4, 4, ".txt") == 0) {
            std::string id = name.substr(prefix, name.size() - prefix - 4);
            if (id.find_first_not_of("0123456789") == std::string::npos)
                return true;
        }
    }
    return false;
}

// The line of a folder held by another process.
static std::string inUseElsewhere(const std::string& folder) {
    return "the documents folder " + escaped(folder) +
           " is in use by another running game or simulator (ZORBIX_DOCUMENTS gives each run its own)";
}

// The line of a folder that cannot be made, mkdir's cause.
static std::string cannotBeMade(const std::string& folder, int cause) {
    return "the documents folder " + escaped(folder) + " cannot be made: " + strerror(cause) +
           " (ZORBIX_DOCUMENTS names another)";
}

bool DocumentsFolder::hold(std::string* refusal) {
    if (held())
        return true;
    std::string named = namedFolder();
    if (named.empty()) {
        *refusal = cannotBeMade("data", errno != 0 ? errno : ENOENT);
        return false;
    }
    // A missing folder is made now, so that it is held before anything is
    // read from it. What stands at its name and is no folder (a file, a
    // dangling link) fails the open with ENOTDIR or ENOENT: mkdir's EEXIST
    // is the cause told then.
    int made = mkdir(named.c_str(), 0777) == 0 ? 0 : errno;
    int cause = holdFolder(named, &folder);
    if (cause == 0) {
        heldPath = named;
        return true;
    }
    if (made != 0 && (cause == ENOENT || cause == ENOTDIR))
        *refusal = cannotBeMade(named, made);
    else if (cause == EWOULDBLOCK)
        *refusal = inUseElsewhere(named);
    else
        *refusal = "the documents folder " + escaped(named) + " cannot be held: " + strerror(cause);
    return false;
}

// Makes a missing folder for a save of a run that holds none (the tests); one
// that cannot be made (a dangling link at its name, say) fails the open that
// follows with the real cause.
static void makeWhenMissing(const std::string& folder) {
    struct stat info;
    if (stat(folder.c_str(), &info) != 0 && errno == ENOENT)
        mkdir(folder.c_str(), 0777);
}

int DocumentsFolder::acquire(bool make) const {
    if (held())
        return folder;
    std::string named = namedFolder();
    if (named.empty()) {
        errno = EIO;
        return -1;
    }
    if (make)
        makeWhenMissing(named);
    return open(named.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void DocumentsFolder::release(int fd) const {
    if (fd >= 0 && fd != folder) {
        int cause = errno;
        close(fd);
        errno = cause;
    }
}

int DocumentsFolder::openToRead(const std::string& name) const {
    int fd = acquire(false);
    if (fd < 0)
        return -1;
    int opened = openNoWaitAt(fd, name, O_RDONLY);
    release(fd);
    return opened;
}

bool DocumentsFolder::read(const std::string& name, size_t maxBytes, std::string* out, int* openError,
                           std::string* why) const {
    std::string unusedWhy;
    if (!why)
        why = &unusedWhy;
    int fd = acquire(false);
    if (fd < 0) {
        out->clear();
        *openError = errno != 0 ? errno : EIO;
        *why = strerror(*openError);
        return false;
    }
    bool read = readFileBytesNoWaitAt(fd, name, maxBytes, out, why, openError);
    // A socket refuses the open, but stands there as a fifo would: a file
    // that opened and did not read.
    struct stat info;
    if (!read && *openError == ENXIO && fstatat(fd, name.c_str(), &info, 0) == 0 && S_ISSOCK(info.st_mode)) {
        *openError = 0;
        *why = "it is a socket";
    }
    release(fd);
    return read;
}

// Whether nothing a save makes stands at name: a fifo, a device or a socket.
static bool isSpecialFile(int folder, const std::string& name) {
    struct stat info;
    return fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISSOCK(info.st_mode));
}

// Whether name is a private name beside a document's temporary name.
static bool isPrivateNameOfADocument(const std::string& name) {
    std::string temporary = temporaryOfPrivateName(name);
    return temporary.size() > 4 && temporary.compare(temporary.size() - 4, 4, ".tmp") == 0 && isDocumentName(temporary);
}

bool DocumentsFolder::replace(const std::string& name, const std::function<bool(FILE*)>& write, int* cause,
                              ReplaceFailure* failure) const {
    int fd = acquire(true);
    if (fd < 0) {
        *cause = errno != 0 ? errno : EIO;
        *failure = ReplaceFailure::Step;
        return false;
    }
    if (isSpecialFile(fd, name)) {
        std::string bad = name + ".bad";
        renameat(fd, name.c_str(), fd, bad.c_str());
    }
    // A held folder is swept once; each save then clears its own names alone.
    if (held() && !swept) {
        for (const std::string& entry : names())
            if (isPrivateNameOfADocument(entry))
                removeLeftOverName(fd, entry);
        swept = true;
    }
    bool replaced = replaceFileWholeAt(fd, name, name + ".tmp", newFileMode(), write, cause, failure, true, !held());
    release(fd);
    return replaced;
}

int DocumentsFolder::moveAside(const std::string& name) const {
    int fd = acquire(false);
    if (fd < 0)
        return errno != 0 ? errno : EIO;
    std::string bad = name + ".bad";
    int result = renameat(fd, name.c_str(), fd, bad.c_str()) == 0 ? 0 : (errno != 0 ? errno : EIO);
    // The move itself is made durable. A sync that fails leaves the file
    // moved all the same; the save that follows syncs the folder again and
    // tells when that fails.
    if (result == 0)
        fsync(fd);
    release(fd);
    return result;
}

int DocumentsFolder::remove(const std::string& name) const {
    int fd = acquire(false);
    if (fd < 0)
        return -1;
    int result = unlinkat(fd, name.c_str(), 0);
    if (result != 0 && errno == EISDIR)
        result = unlinkat(fd, name.c_str(), AT_REMOVEDIR);
    release(fd);
    return result == 0 ? 0 : -1;
}

std::string DocumentsFolder::whyNotSaved(int cause) const {
    struct stat info;
    if (held() && fstat(folder, &info) == 0 && info.st_nlink == 0)
        return "the documents folder " + escaped(heldPath) + " is gone: it was removed while this run held it";
    return strerror(cause);
}

int DocumentsFolder::rename(const std::string& from, const std::string& to) const {
    int fd = acquire(false);
    if (fd < 0)
        return -1;
    int result = renameat(fd, from.c_str(), fd, to.c_str());
    release(fd);
    return result == 0 ? 0 : -1;
}

void DocumentsFolder::removeLeftOver(const std::string& name) const {
    int fd = acquire(false);
    if (fd < 0)
        return;
    removeLeftOverName(fd, name);
    release(fd);
}

int DocumentsFolder::listingFault = 0;

std::vector<std::string> DocumentsFolder::names(int* failure) const {
    int unused = 0;
    if (!failure)
        failure = &unused;
    std::vector<std::string> found;
    *failure = listingFault;
    if (*failure != 0)
        return found;
    int fd = acquire(false);
    // No folder at its name (unheld) holds no names: that is no failure.
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR))
        return found;
    // A descriptor of its own, read from its start, leaves the held one as it was.
    int listed = fd < 0 ? -1 : openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* d = listed < 0 ? nullptr : fdopendir(listed);
    if (!d) {
        *failure = errno != 0 ? errno : EIO;
        if (listed >= 0)
            close(listed);
        release(fd);
        return found;
    }
    release(fd);
    // readdir tells its end and its failure apart only by errno.
    errno = 0;
    while (struct dirent* e = readdir(d))
        found.push_back(e->d_name);
    if (errno != 0) {
        *failure = errno;
        found.clear();
    }
    closedir(d);
    return found;
}

int DocumentsFolder::statOf(const std::string& name, struct stat* info) const {
    int fd = acquire(false);
    if (fd < 0)
        return -1;
    int result = fstatat(fd, name.c_str(), info, 0);
    release(fd);
    return result;
}

bool DocumentsFolder::identity(struct stat* info) const {
    if (held())
        return fstat(folder, info) == 0;
    std::string named = namedFolder();
    return !named.empty() && stat(named.c_str(), info) == 0;
}

std::string pathToDocument(std::string name) {
    std::string folder = DocumentsFolder::get().path();
    return folder.empty() ? "" : folder + "/" + name;
}

FILE* myFopenForDocument(std::string name, const char* mode) {
    if (mode[0] != 'r' || strchr(mode, '+')) {
        errno = EINVAL;
        return nullptr;
    }
    int fd = DocumentsFolder::get().openToRead(name);
    if (fd < 0)
        return nullptr;
    // Nothing standing at a document's name holds the game: a fifo is refused.
    struct stat info;
    if (fstat(fd, &info) != 0 || S_ISFIFO(info.st_mode)) {
        close(fd);
        errno = EINVAL;
        return nullptr;
    }
    FILE* f = fdopen(fd, mode);
    if (!f) {
        int cause = errno;
        close(fd);
        errno = cause;
    }
    return f;
}

int myRemoveForDocument(std::string name) { return DocumentsFolder::get().remove(name); }

int myRenameForDocument(std::string from, std::string to) { return DocumentsFolder::get().rename(from, to); }

std::vector<std::string> listDocuments(int* failure) { return DocumentsFolder::get().names(failure); }

// Whether a file is, wherever it stands, the file a document is: a document
// may be a link out of the folder, or a second name of that file. A folder
// that cannot be listed leaves that unknown: the file is taken as one.
static bool isDocumentFile(const struct stat& info) {
    const DocumentsFolder& documents = DocumentsFolder::get();
    struct stat document;
    int failure = 0;
    std::vector<std::string> names = documents.names(&failure);
    if (failure != 0)
        return true;
    for (const std::string& name : names)
        if (isDocumentName(name) && documents.statOf(name, &document) == 0 && sameInode(document, info))
            return true;
    return false;
}

bool isGameDocumentPath(const std::string& path) {
    const DocumentsFolder& documents = DocumentsFolder::get();
    std::string folder = documents.path();
    if (folder.empty())
        return false;
    // A name in the folder or below it, or the folder itself, as given or
    // where the links lead; while the folder is missing, a name in it.
    struct stat self;
    bool exists = documents.identity(&self);
    auto inside = [&](const std::string& name) {
        if (!exists)
            return sameFile(name, folder) || sameFile(folderOf(name), folder);
        auto isSelf = [&self](const struct stat& info) { return sameInode(info, self); };
        return standsWithin(name, isSelf) || standsWithin(folderOf(name), isSelf);
    };
    int cause = 0;
    for (const std::string& name : {path, pathAfterLinks(path, &cause)})
        if (!name.empty() && inside(name))
            return true;
    struct stat info;
    return stat(path.c_str(), &info) == 0 && isDocumentFile(info);
}

bool isGameDocumentAt(const OpenTarget& target) {
    struct stat self, info;
    const DocumentsFolder& documents = DocumentsFolder::get();
    if (documents.identity(&self) &&
        target.standsWithin([&self](const struct stat& folder) { return sameInode(folder, self); }))
        return true;
    return target.file(&info) && isDocumentFile(info);
}

bool isDocumentsFolderPath(const std::string& path) {
    const DocumentsFolder& documents = DocumentsFolder::get();
    struct stat self, info;
    if (documents.identity(&self))
        return stat(path.c_str(), &info) == 0 && sameInode(info, self);
    // A missing folder, named with its "/" or without it.
    std::string name = path;
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    std::string folder = documents.path();
    return !folder.empty() && sameFile(name, folder);
}

static int failedSaves = 0;

int failedDocumentSaves() { return failedSaves; }

// The document's full path, made safe to show; the name alone when no path
// can be formed.
static std::string shownPath(const std::string& name) {
    std::string full = pathToDocument(name);
    return escaped(full.empty() ? name : full);
}

// The one line of every save that is not made: "cannot save <path>: <why>".
static bool tellNotSavedBecause(const std::string& name, const std::string& why) {
    failedSaves++;
    fprintf(stderr, "cannot save %s: %s\n", shownPath(name).c_str(), why.c_str());
    fflush(stderr);
    return false;
}

// The line of a save that failed with cause.
static bool tellNotSaved(const std::string& name, int cause) {
    return tellNotSavedBecause(name, DocumentsFolder::get().whyNotSaved(cause));
}

bool tellKeptNotSaved(std::string name, const KeptDocument& kept) {
    if (!kept.notMoved)
        return tellNotSaved(name, kept.cause);
    return tellNotSavedBecause(
        name, "it did not read and cannot be moved to " + shownPath(name + ".bad") + ": " + strerror(kept.cause));
}

bool writeDocumentWhole(std::string name, const std::function<bool(FILE*)>& write) {
    int cause = 0;
    ReplaceFailure failure = ReplaceFailure::None;
    if (DocumentsFolder::get().replace(name, write, &cause, &failure))
        return true;
    if (failure == ReplaceFailure::TemporaryInTheWay || failure == ReplaceFailure::TemporaryInUse)
        return tellNotSavedBecause(name, "cannot replace " + shownPath(name + ".tmp") + ": " + strerror(cause));
    return tellNotSaved(name, cause);
}

std::string writtenText(const std::function<bool(FILE*)>& write) {
    char* data = nullptr;
    size_t length = 0;
    FILE* f = open_memstream(&data, &length);
    if (!f)
        return "";
    write(f);
    fclose(f);
    std::string out(data, length);
    free(data);
    return out;
}

bool writeDocumentBytes(std::string name, const std::string& bytes) {
    return writeDocumentWhole(
        name, [&bytes](FILE* f) { return bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(); });
}

KeptDocument setAsideUnreadDocument(std::string name, int openError) {
    KeptDocument kept;
    if (openError == 0) {
        kept.cause = DocumentsFolder::get().moveAside(name);
        kept.notMoved = kept.cause != 0;
    } else if (openError != ENOENT) {
        kept.cause = openError;
    }
    return kept;
}

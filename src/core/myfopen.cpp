// Paths under the working directory, fopen wrappers and the script runtime's streams.
#include "core/myfopen.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>

#include "platform/escaped.h"
#include "platform/holdFolder.h"
#include "platform/openNoWait.h"
#include "platform/pathAfterLinks.h"
#include "platform/readFileBytes.h"
#include "platform/replaceFileWhole.h"
#include "platform/sameFile.h"

FILE* myStdin = stdin;
FILE* myStdout = stdout;
FILE* myStderr = stderr;

// The working directory, however long; false when it cannot be read, and every
// open built on it then fails. Documents are opened many times a frame, and
// getcwd allocates a page-sized buffer each time: the path is kept and reused
// for as long as it still names the directory we are in (same device and
// inode), so a chdir or a folder removed and made again is noticed.
static bool workingDirectory(std::string& out) {
    static thread_local std::string known;
    struct stat here, there;
    if (!known.empty() && stat(".", &here) == 0 && stat(known.c_str(), &there) == 0 && here.st_dev == there.st_dev &&
        here.st_ino == there.st_ino) {
        out = known;
        return true;
    }
    char* cwd = getcwd(nullptr, 0);
    if (!cwd) {
        known.clear();
        return false;
    }
    out = known = cwd;
    free(cwd);
    return true;
}

// True when a ".." component could lead the path out of its folder.
static bool climbsUp(const std::string& path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        if (path.compare(start, end - start, "..") == 0)
            return true;
        start = end + 1;
    }
    return false;
}

std::string pathToRessource(std::string path) {
    // "./x" and "/x" name the same file: only the dot is dropped.
    if (path.compare(0, 2, "./") == 0)
        path.erase(0, 1);
    // Names come from scripts too: none may leave the resource folder, and a
    // name without its leading "/" still names a file inside it.
    if (climbsUp(path) || path.find('\0') != std::string::npos)
        return "";
    if (path.empty() || path[0] != '/')
        path.insert(0, "/");
    std::string cwd;
    if (!workingDirectory(cwd))
        return "";
    return cwd + "/app/native" + path;
}

// What the game may read from its resource folder, wherever it stands: the
// folders and the files, by device and inode. A folder reached through a
// link is not walked (it may lead anywhere), but everything in it counts.
struct Ressources {
    std::set<std::pair<dev_t, ino_t>> folders, linkedFolders, files;
    bool holds(const std::set<std::pair<dev_t, ino_t>>& set, const std::string& name) const {
        struct stat info;
        return stat(name.c_str(), &info) == 0 && set.count({info.st_dev, info.st_ino}) != 0;
    }
    bool holdsFolder(const std::string& name) const { return holds(folders, name) || holds(linkedFolders, name); }
};

// Adds what is below folder, where links lead, to *found.
static void addRessourcesBelow(const std::string& folder, Ressources* found) {
    DIR* d = opendir(folder.c_str());
    if (!d)
        return;
    while (struct dirent* e = readdir(d)) {
        std::string name = folder + "/" + e->d_name;
        struct stat info, own;
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..") || stat(name.c_str(), &info) != 0)
            continue;
        std::pair<dev_t, ino_t> inode(info.st_dev, info.st_ino);
        if (!S_ISDIR(info.st_mode))
            found->files.insert(inode);
        else if (lstat(name.c_str(), &own) == 0 && S_ISLNK(own.st_mode))
            found->linkedFolders.insert(inode);
        else if (found->folders.insert(inode).second)
            addRessourcesBelow(name, found);
    }
    closedir(d);
}

bool isGameRessourcePath(const std::string& path, bool* itself) {
    bool unused = false;
    if (!itself)
        itself = &unused;
    *itself = false;
    // Named from the working directory by the system: asked at exit too,
    // when the path kept by workingDirectory() may be gone with its thread.
    struct stat app;
    if (stat("app", &app) != 0)
        return false;
    Ressources game;
    game.folders.insert({app.st_dev, app.st_ino});
    addRessourcesBelow("app", &game);
    // The name as given and where its links lead (a dangling link's target):
    // the folder itself, a resource by any name (a resource may be a link out
    // of the folder), or a name whose nearest existing folder (its links and
    // ".." resolved), or one above that, is one of the resources' folders.
    int cause = 0;
    for (const std::string& name : {path, pathAfterLinks(path, &cause)}) {
        if (name.empty())
            continue;
        struct stat info;
        if (stat(name.c_str(), &info) == 0 && info.st_dev == app.st_dev && info.st_ino == app.st_ino)
            return *itself = true;
        if (game.holds(game.files, name))
            return true;
        std::string at = name;
        char* found = nullptr;
        while (!(found = realpath(at.c_str(), nullptr)) && folderOf(at) != at)
            at = folderOf(at);
        std::string real = found ? found : "";
        free(found);
        for (at = real; !at.empty(); at = at == "/" ? "" : folderOf(at))
            if (game.holdsFolder(at))
                return true;
    }
    return false;
}

std::string pathToDocument(std::string name) {
    // A folder given in ZORBIX_DOCUMENTS keeps test and tool runs away from
    // the player's documents.
    const char* folder = getenv("ZORBIX_DOCUMENTS");
    if (folder && *folder)
        return std::string(folder) + "/" + name;
    std::string cwd;
    if (!workingDirectory(cwd))
        return "";
    return cwd + "/data/" + name;
}

FILE* myFopenForRessource(const char* path, const char* mode) {
    std::string full = pathToRessource(path);
    return full.empty() ? nullptr : fopen(full.c_str(), mode);
}

int myStatForRessource(const char* path, struct stat* buffer) {
    std::string full = pathToRessource(path);
    return full.empty() ? -1 : stat(full.c_str(), buffer);
}

// Opens a document to read it, without waiting: a fifo with no writer would
// hold open() for ever, and one with a silent writer the first read; a
// device with nothing to give fails its reads.
static FILE* openForReading(const std::string& full, const char* mode) {
    int fd = openNoWait(full, O_RDONLY);
    if (fd < 0)
        return nullptr;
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

FILE* myFopenForDocument(std::string name, const char* mode) {
    std::string full = pathToDocument(name);
    if (full.empty())
        return nullptr;
    if (mode[0] == 'r' && !strchr(mode, '+'))
        return openForReading(full, mode);
    return fopen(full.c_str(), mode);
}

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

// The documents folder, without a "/" at its end; "" when no path can be formed.
static std::string documentsFolder() {
    std::string folder = pathToDocument("");
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// The real path of the nearest folder of path that exists (path itself when
// it does), its links and ".." resolved; "" when none can be found. Names
// below a missing folder cannot be reached, and a write there fails.
static std::string nearestRealPath(std::string path) {
    for (;;) {
        if (char* real = realpath(path.c_str(), nullptr)) {
            std::string result = real;
            free(real);
            return result;
        }
        std::string up = folderOf(path);
        if (up == path)
            return "";
        path = up;
    }
}

bool isGameDocumentPath(const std::string& path) {
    std::string folder = documentsFolder();
    if (folder.empty())
        return false;
    // A name in the folder or below it, or the folder itself, as given or
    // where the links lead; while the folder is missing, a name in it.
    char* found = realpath(folder.c_str(), nullptr);
    std::string real = found ? found : "";
    free(found);
    auto within = [&real](const std::string& name) {
        std::string at = nearestRealPath(name);
        return !at.empty() && (at == real || at.compare(0, real.size() + 1, real + "/") == 0);
    };
    auto inside = [&](const std::string& name) {
        if (real.empty())
            return sameFile(name, folder) || sameFile(folderOf(name), folder);
        return within(name) || within(folderOf(name));
    };
    int cause = 0;
    for (const std::string& name : {path, pathAfterLinks(path, &cause)})
        if (!name.empty() && inside(name))
            return true;
    // The file a document is, wherever it stands: a document may be a link
    // out of the folder, or a second name of that file.
    struct stat info, document;
    if (stat(path.c_str(), &info) != 0)
        return false;
    for (const std::string& name : listDocuments())
        if (isDocumentName(name) && stat(pathToDocument(name).c_str(), &document) == 0 &&
            document.st_dev == info.st_dev && document.st_ino == info.st_ino)
            return true;
    return false;
}

bool holdDocumentsFolder(std::string* refusal) {
    static bool held = false;
    std::string folder = documentsFolder();
    if (held || folder.empty())
        return true;
    // A missing folder is made now, so that it can be held before anything
    // is read from it.
    mkdir(folder.c_str(), 0777);
    int cause = holdFolder(folder);
    if (cause == EWOULDBLOCK) {
        *refusal = "the documents folder " + escaped(folder) +
                   " is in use by another running game or simulator (ZORBIX_DOCUMENTS gives each run its own)";
        return false;
    }
    // A folder that cannot be held (missing, a file, no lock to be had) is
    // left as it is: each save tells why it fails.
    held = cause == 0;
    return true;
}

int myRemoveForDocument(std::string name) {
    std::string full = pathToDocument(name);
    return full.empty() ? -1 : remove(full.c_str());
}

int myRenameForDocument(std::string from, std::string to) {
    std::string a = pathToDocument(from), b = pathToDocument(to);
    return a.empty() || b.empty() ? -1 : rename(a.c_str(), b.c_str());
}

std::vector<std::string> listDocuments() {
    std::vector<std::string> names;
    std::string dir = pathToDocument("");
    DIR* d = dir.empty() ? nullptr : opendir(dir.c_str());
    if (!d)
        return names;
    while (struct dirent* e = readdir(d))
        names.push_back(e->d_name);
    closedir(d);
    return names;
}

int getFileSize(FILE* f) {
    if (fseek(f, 0, SEEK_END) != 0)
        return -1;
    long size = ftell(f);
    fseek(f, 0, SEEK_SET);
    return size < 0 || size > 0x7FFFFFFF ? -1 : (int)size;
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

bool tellNotSaved(std::string name, int cause) { return tellNotSavedBecause(name, strerror(cause)); }

bool tellKeptNotSaved(std::string name, const KeptDocument& kept) {
    if (!kept.notMoved)
        return tellNotSaved(name, kept.cause);
    return tellNotSavedBecause(
        name, "it did not read and cannot be moved to " + shownPath(name + ".bad") + ": " + strerror(kept.cause));
}

bool writeDocumentWhole(std::string name, const std::function<bool(FILE*)>& write) {
    std::string full = pathToDocument(name);
    if (full.empty())
        return tellNotSaved(name, EIO);
    // A missing documents folder is made; one that cannot be (a dangling
    // link at its name, say) fails the write below with the real cause.
    std::string folder = documentsFolder();
    struct stat info;
    if (stat(folder.c_str(), &info) != 0 && errno == ENOENT)
        mkdir(folder.c_str(), 0777);
    int cause = 0;
    ReplaceFailure failure = ReplaceFailure::None;
    if (replaceFileWhole(full, full + ".tmp", newFileMode(), write, &cause, &failure))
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

bool readDocumentBytes(std::string name, size_t maxBytes, std::string* out, int* openError, std::string* why) {
    std::string full = pathToDocument(name);
    if (!full.empty())
        return readFileBytesNoWait(full, maxBytes, out, why, openError);
    out->clear();
    *openError = EIO;
    if (why)
        *why = strerror(EIO);
    return false;
}

int keepDocumentAsBad(std::string name) {
    std::string from = pathToDocument(name), to = pathToDocument(name + ".bad");
    if (from.empty() || to.empty())
        return EIO;
    if (rename(from.c_str(), to.c_str()) == 0)
        return 0;
    return errno != 0 ? errno : EIO;
}

KeptDocument setAsideUnreadDocument(std::string name, int openError) {
    KeptDocument kept;
    if (openError == 0) {
        kept.cause = keepDocumentAsBad(name);
        kept.notMoved = kept.cause != 0;
    } else if (openError != ENOENT) {
        kept.cause = openError;
    }
    return kept;
}

void initMyStandardStreams() {
    myStdout = stdout;
    myStdin = stdin;
    myStderr = stderr;
}

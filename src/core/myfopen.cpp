// Resource paths under the working directory, fopen wrappers and the script runtime's streams.
#include "core/myfopen.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>

#include "platform/FileTarget.h"
#include "platform/pathAfterLinks.h"
#include "platform/sameFile.h"

FILE* myStdin = stdin;
FILE* myStdout = stdout;
FILE* myStderr = stderr;

// The working directory, however long; false when it cannot be read, and every
// open built on it then fails. Files are opened many times a frame, and
// getcwd allocates a page-sized buffer each time: the path is kept and reused
// for as long as it still names the directory we are in (same device and
// inode), so a chdir or a folder removed and made again is noticed. The kept
// path is never destroyed: a file is still named at exit (the screenshot).
bool workingDirectory(std::string& out) {
    static std::mutex guard;
    static std::string& known = *new std::string;
    std::lock_guard<std::mutex> held(guard);
    struct stat here, there;
    if (!known.empty() && stat(".", &here) == 0 && stat(known.c_str(), &there) == 0 && sameInode(here, there)) {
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
    static bool holds(const std::set<std::pair<dev_t, ino_t>>& set, const struct stat& info) {
        return set.count({info.st_dev, info.st_ino}) != 0;
    }
    bool holdsFolder(const struct stat& info) const { return holds(folders, info) || holds(linkedFolders, info); }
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

// The resource folder (*app) and what is below it; false when there is none.
static bool findRessources(struct stat* app, Ressources* game) {
    if (stat("app", app) != 0)
        return false;
    game->folders.insert({app->st_dev, app->st_ino});
    addRessourcesBelow("app", game);
    return true;
}

bool isGameRessourcePath(const std::string& path, bool* itself) {
    bool unused = false;
    if (!itself)
        itself = &unused;
    *itself = false;
    struct stat app;
    Ressources game;
    if (!findRessources(&app, &game))
        return false;
    // The name as given and where its links lead (a dangling link's target):
    // the folder itself, a resource by any name (a resource may be a link out
    // of the folder), or a name whose nearest existing folder (its links and
    // ".." resolved), or one above that, is one of the resources' folders.
    int cause = 0;
    for (const std::string& name : {path, pathAfterLinks(path, &cause)}) {
        if (name.empty())
            continue;
        struct stat info;
        bool exists = stat(name.c_str(), &info) == 0;
        if (exists && sameInode(info, app))
            return *itself = true;
        if ((exists && Ressources::holds(game.files, info)) ||
            standsWithin(name, [&game](const struct stat& folder) { return game.holdsFolder(folder); }))
            return true;
    }
    return false;
}

bool isGameRessourceAt(const OpenTarget& target) {
    struct stat app, info;
    Ressources game;
    if (!findRessources(&app, &game))
        return false;
    return target.standsWithin([&game](const struct stat& folder) { return game.holdsFolder(folder); }) ||
           (target.file(&info) && Ressources::holds(game.files, info));
}

FILE* myFopenForRessource(const char* path, const char* mode) {
    std::string full = pathToRessource(path);
    return full.empty() ? nullptr : fopen(full.c_str(), mode);
}

int myStatForRessource(const char* path, struct stat* buffer) {
    std::string full = pathToRessource(path);
    return full.empty() ? -1 : stat(full.c_str(), buffer);
}

int getFileSize(FILE* f) {
    if (fseek(f, 0, SEEK_END) != 0)
        return -1;
    long size = ftell(f);
    fseek(f, 0, SEEK_SET);
    return size < 0 || size > 0x7FFFFFFF ? -1 : (int)size;
}

void initMyStandardStreams() {
    myStdout = stdout;
    myStdin = stdin;
    myStderr = stderr;
}

void mylog(std::string text) {
    printf("%s", text.c_str());
    fflush(stdout);
}

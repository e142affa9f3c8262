// Following the links of a path by hand, the last one possibly dangling.
#include "platform/pathAfterLinks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

std::string folderOf(const std::string& path) {
    // "a/b" gives "a", "/x" gives "/", "x" gives "."; "a/b/" gives "a/b".
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string pathAfterLinks(const std::string& path, int* cause, const std::function<bool(const std::string&)>& stopAt) {
    std::string name = path;
    // As many links as the system follows (40): one more is a loop.
    for (int followed = 0;; followed++) {
        // Asked before lstat, so the given path itself can end the walk.
        if (stopAt && stopAt(name))
            return name;
        struct stat info;
        // A name that lstat cannot find ends the walk too, so a dangling link yields its missing
        // target.
        if (lstat(name.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return name;
        // Reached only when the name is still a link after 40 have been followed, so the 41st link
        // means ELOOP.
        if (followed == 40)
            break;
        char target[PATH_MAX];
        // An empty link target (n == 0) counts as ENOENT.
        ssize_t n = readlink(name.c_str(), target, sizeof target - 1);
        if (n <= 0) {
            *cause = n < 0 ? errno : ENOENT;
            return "";
        }
        std::string next(target, (size_t)n);
        // A relative target is taken from the link's own folder: "out/shot.png" pointing to
        // "../x.png" gives "out/../x.png".
        name = next[0] == '/' ? next : folderOf(name) + "/" + next;
    }
    *cause = ELOOP;
    return "";
}

bool standsWithin(const std::string& path, const std::function<bool(const struct stat&)>& isFolder) {
    std::string at = path;
    char* real;
    // realpath fails on a missing name, so the walk climbs to the nearest existing folder,
    // stopping at "/" or ".", which are their own folderOf.
    while (!(real = realpath(at.c_str(), nullptr))) {
        std::string up = folderOf(at);
        if (up == at)
            return false;
        at = up;
    }
    at = real;
    free(real);
    for (;;) {
        struct stat info;
        // stat follows links; a folder that cannot be statted is passed over and the climb goes on
        // up to "/".
        if (stat(at.c_str(), &info) == 0 && isFolder(info))
            return true;
        std::string up = folderOf(at);
        if (up == at)
            return false;
        at = up;
    }
}

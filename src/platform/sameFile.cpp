// Whether two names a user gives lead to one file.
#include "platform/sameFile.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>

#include "platform/pathAfterLinks.h"

// What names a file: its device and inode when it exists, else the name
// its links lead to, with its folder's links resolved (or as given when the
// folder is missing too).
static std::string fileIdentity(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) == 0)
        return "inode " + std::to_string(info.st_dev) + " " + std::to_string(info.st_ino);
    int cause = 0;
    std::string name = pathAfterLinks(path, &cause);
    if (name.empty())
        name = path;
    size_t slash = name.find_last_of('/');
    std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
    char* real = realpath(folderOf(name).c_str(), nullptr);
    std::string result = real ? std::string("path ") + real + "/" + last : "path " + name;
    free(real);
    return result;
}

bool sameFile(const std::string& a, const std::string& b) { return fileIdentity(a) == fileIdentity(b); }

bool sameFolder(std::string a, std::string b) {
    for (std::string* name : {&a, &b})
        while (name->size() > 1 && name->back() == '/')
            name->pop_back();
    return sameFile(a, b);
}

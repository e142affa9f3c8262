// Whether two names a user gives lead to one file.
#pragma once

#include <sys/stat.h>

#include <string>

// Whether two stat results are of one file: the same device and inode.
inline bool sameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether two paths name one file: the same device and inode when they
// exist, through any link; else the same name once their links are followed
// and their folders' links resolved (a file a write would make).
bool sameFile(const std::string& a, const std::string& b);

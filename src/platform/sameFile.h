// Whether two names a user gives lead to one file.
#pragma once

#include <string>

// Whether two paths name one file: the same device and inode when they
// exist, through any link; else the same name once their links are followed
// and their folders' links resolved (a file a write would make).
bool sameFile(const std::string& a, const std::string& b);

// sameFile for names of folders, either of which may end in "/" (a missing
// folder given with its "/" or without it).
bool sameFolder(std::string a, std::string b);

// Where a path the user names leads, found without opening anything.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <string>

// The folder a path's last name stands in: "." for a bare name, "/" for a
// name at the root.
std::string folderOf(const std::string& path);

// The name a path comes to once its links are followed, the last of which may
// be missing (a dangling link): where a file written there would be made.
// "" with *cause (ELOOP, or readlink's errno) when they cannot be followed.
// With stopAt, the first name on the way (path itself included) that it
// takes is where the walk ends.
std::string pathAfterLinks(const std::string& path, int* cause,
                           const std::function<bool(const std::string&)>& stopAt = nullptr);

// Whether path, or where a file written there would be made, stands in or
// below a folder that isFolder takes: the nearest folder of path that exists
// (path itself when it does), its links and ".." resolved, then each folder
// above it, is offered in turn. False when none can be found.
bool standsWithin(const std::string& path, const std::function<bool(const struct stat&)>& isFolder);

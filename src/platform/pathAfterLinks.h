// Where a path the user names leads, found without opening anything.
#pragma once

#include <string>

// The folder a path's last name stands in: "." for a bare name, "/" for a
// name at the root.
std::string folderOf(const std::string& path);

// The name a path comes to once its links are followed, the last of which may
// be missing (a dangling link): where a file written there would be made.
// "" with *cause (ELOOP, or readlink's errno) when they cannot be followed.
std::string pathAfterLinks(const std::string& path, int* cause);

// One process at a time on a folder.
#pragma once

#include <string>

// Holds folder for this process until it ends (a kill lets it go too): 0
// when held, EWOULDBLOCK when another running process holds it, or the errno
// that kept the hold from being taken (the folder missing, say), in which
// case there is nothing to hold it by. The held folder's descriptor, open for
// the rest of the process (never 0, 1 or 2), goes to *descriptor when given.
int holdFolder(const std::string& folder, int* descriptor = nullptr);

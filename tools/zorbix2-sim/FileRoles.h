// The files of zorbix2-sim's runs and their roles: which file each run reads
// and which it writes. A call never reads and writes one file.
#pragma once

#include <vector>

#include "Call.h"

// A wrong call when a run's hash chain would be a file that a run reads, or
// another run's chain (but for one written in place, a stream that takes one
// chain after the other), or a document the game keeps or any name in its
// documents folder, or its resource folder or a name in it; or when a replay's
// copy into the documents folder would go over (and then remove) a file that
// a run is given. Its status (told), or -1 when there is none.
int checkFileRoles(const char* program, const std::vector<Run>& runs);

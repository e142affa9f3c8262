// The files of zorbix2-sim's runs and their roles: which file each run reads
// and which it writes. A call never reads and writes one file.
#pragma once

#include <string>
#include <vector>

#include "Call.h"

struct OpenTarget;

// A wrong call when a run's hash chain would be a file that a run reads, or
// another run's chain (but for one written in place, a stream that takes one
// chain after the other), or a document the game keeps or any name in its
// documents folder, or its resource folder or a name in it; or when a replay's
// copy into the documents folder would go over (and then remove) a file that
// a run is given. Its status (told), or -1 when there is none.
int checkFileRoles(const char* program, const std::vector<Run>& runs);

// What a chain at path would go into that the game keeps or reads ("a file
// the game keeps in its documents folder, which the run may read or write",
// "in the game's resource folder, which the run may read", the folders
// themselves), asked before the runs and again at the write, as the name may
// lead elsewhere by then; "" for neither.
std::string placeOfGameFiles(const std::string& path);
// placeOfGameFiles at the write, once the chain's folder or stream is open:
// the place where the chain would go is decided there, whatever its name
// leads to by then.
std::string placeOfGameFilesAt(const OpenTarget& target);

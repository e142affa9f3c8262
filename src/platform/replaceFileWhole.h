// Replacing a file the user names whole, so that a reader never sees half of
// it and a write that fails keeps the old one.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>

// The mode a new file gets from the process's file mode mask.
mode_t newFileMode();

// EPERM for a folder whose names cannot be removed or renamed (append-only or
// immutable, which even root cannot change without lifting the flag), else 0:
// a temporary file made there could neither take the target's place nor go.
int folderRefusingRemoval(const std::string& folder);

// Whether a new file can be made in folder and renamed there (an existing,
// writable folder that is not append-only or immutable); false, with an
// errno in *cause, when not.
bool canReplaceFileIn(const std::string& folder, int* cause);

// Replaces the file at target whole: write() fills a temporary file made new
// beside it (a unique hidden name, never a link or a file that stood there),
// which is then given the mode, flushed, synced and renamed over target (a
// link at target is replaced, not followed), and the folder synced. When
// write() or any step fails, the temporary file goes, target stays as it
// was, and the result is false with an errno in *cause (EIO for a step that
// set none; EISDIR for a target that names a folder, "dir/", "." or "..").
bool replaceFileWhole(const std::string& target, mode_t mode, const std::function<bool(FILE*)>& write, int* cause);

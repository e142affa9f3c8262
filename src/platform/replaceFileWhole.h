// Replacing a file the user names whole, so that a reader never sees half of
// it and a write that fails keeps the old one.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>

// The mode a new file gets from the process's file mode mask.
mode_t newFileMode();

// Replaces the file at target whole: write() fills a temporary file made new
// beside it (a unique hidden name, never a link or a file that stood there),
// which is then given the mode, flushed, synced and renamed over target (a
// link at target is replaced, not followed), and the folder synced. When
// write() or any step fails, the temporary file goes, target stays as it
// was, and the result is false with an errno in *cause (EIO for a step that
// set none).
bool replaceFileWhole(const std::string& target, mode_t mode, const std::function<bool(FILE*)>& write, int* cause);

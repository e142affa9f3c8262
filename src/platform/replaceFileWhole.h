// The one whole-file writer: the documents and the outputs a user names are
// replaced whole, so that a reader never sees half a file and a write that
// fails keeps the old one.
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

// Removes what stands at a temporary name: a link (never its target), an
// empty folder, or a file no live write holds (what a killed write left). 0
// when the name is free, else the errno, with *inUse set for a file another
// process is writing, which is left alone.
int clearTemporary(const std::string& temporary, bool* inUse);

// How a replacement went wrong, besides its errno.
enum class ReplaceFailure {
    None,
    // What stood at the temporary name (a folder holding files, a file in a
    // folder that lets nothing go) could not be removed.
    TemporaryInTheWay,
    // Another process is writing the same file at this moment.
    TemporaryInUse,
    // Any other step: the open, the write, the sync, the rename.
    Step,
};

// Replaces target whole. Whatever stands at the temporary name (beside
// target, in its folder) is removed first and never written through: a link,
// a file a killed write left, an empty folder; one another process is still
// writing is left alone and the write fails (TemporaryInUse). write() then
// fills a new file, unnamed until it is complete where the file system
// allows, which is given the mode, flushed, synced, named temporary and
// renamed over target (a link at target is replaced, not followed), and the
// folder synced. A kill leaves at most the temporary name, which the next
// write of target removes. When any step fails nothing is left behind,
// target stays as it was, and the result is false with an errno in *cause
// (EIO for a step that set none; EISDIR for a target that names a folder)
// and, when failure is given, what failed.
bool replaceFileWhole(const std::string& target, const std::string& temporary, mode_t mode,
                      const std::function<bool(FILE*)>& write, int* cause, ReplaceFailure* failure = nullptr);

// Failures injected into every whole-file write, for tests: a failing write
// (told as a full disk) or sync (as an input/output error), a file system
// without unnamed files (the new file made at its temporary name at once),
// and a call before each step (open, write, flush, sync, close, rename,
// folder sync) where a test can stop the process.
struct WholeFileFaults {
    static bool failWrite;
    static bool failSync;
    static bool noUnnamedFiles;
    static void (*beforeStep)();
};

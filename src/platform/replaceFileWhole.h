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
// The folder is an open descriptor of it, or its path.
int folderRefusingRemoval(int folder);
int folderRefusingRemoval(const std::string& folder);

// Whether a new file can be made in folder and renamed there (an existing,
// writable folder that is not append-only or immutable); false, with an
// errno in *cause, when not.
bool canReplaceFileIn(const std::string& folder, int* cause);

// Removes what a killed write left at a temporary name in a folder (an open
// descriptor of it): the regular file at that name, and those at the private
// names a write makes beside it on its way there, unless a live write holds
// them. Nothing else is touched: not a link, a folder or any other kind at
// the name, nor a file that cannot be opened to be checked. 0 when nothing a
// killed write left stands at the temporary name, else the errno: EBUSY, with
// *inUse set, for a file another process is writing there, which is left
// alone; open's errno for a file that cannot be opened, which stays. The path
// form takes the temporary's full path.
int removeLeftOver(int folder, const std::string& temporary, bool* inUse = nullptr);
int removeLeftOver(const std::string& temporary, bool* inUse = nullptr);
// removeLeftOver of this one name alone, a temporary name or a private name
// beside one, for a caller that lists the folder itself: nothing is listed.
int removeLeftOverName(int folder, const std::string& name, bool* inUse = nullptr);
// The temporary name whose write makes a private name such as name, or ""
// when name is none (a temporary name longer than a folder takes is given
// cut, as its private names are).
std::string temporaryOfPrivateName(const std::string& name);

// How a replacement went wrong, besides its errno.
enum class ReplaceFailure {
    None,
    // What stood at the temporary name (a folder holding files, a file that
    // cannot be opened to be checked, a file in a folder that lets nothing
    // go) could not be removed.
    TemporaryInTheWay,
    // Another process is writing the same file at this moment.
    TemporaryInUse,
    // Any other step: the open, the write, the sync, the rename, the
    // folder's sync, or a target that is no file to replace.
    Step,
};

// Replaces the file at name, in the folder of the open descriptor folder,
// whole, through the temporary name in the same folder (EINVAL for a name
// that is empty, ".", ".." or holds a '/', or the two alike). Only a missing
// name or a regular file is replaced, and, with replacesLink, a link at the
// name itself (never followed): a folder fails with EISDIR, and anything else
// (a device, a fifo, a socket, a link without replacesLink) with EEXIST,
// before anything is made and again right before the rename, and is left as
// it was.
//
// What a killed write left at the temporary name is removed first
// (removeLeftOver; without sweepPrivateNames, the private names beside it are
// left to a caller that sweeps them itself and the folder is not listed), and
// so is a link or an empty folder there, which is never written through; a
// file another process is still writing is left alone and the write fails
// (EBUSY, TemporaryInUse), as does anything that cannot be removed or checked
// (TemporaryInTheWay). write() then fills a new file, held locked, unnamed
// until it is complete where the file system allows, which is given the mode,
// flushed, synced, named temporary and renamed over name, and the folder
// synced. A kill leaves at most the
// temporary name and the private name beside it, which the next write of
// name removes. When a step before the rename fails, what this write made is
// removed, the file at name stays as it was, and the result is false with an
// errno in *cause (EIO for a step that set none) and, when failure is given,
// what failed. After the rename, only a failed sync of the folder fails the
// write (the new file is in place, but may not outlive a crash).
bool replaceFileWholeAt(int folder, const std::string& name, const std::string& temporary, mode_t mode,
                        const std::function<bool(FILE*)>& write, int* cause, ReplaceFailure* failure = nullptr,
                        bool replacesLink = false, bool sweepPrivateNames = true);

// Failures injected into every whole-file write, for tests: a failing write
// (told as a full disk), sync (as an input/output error) or close of the new
// file (its descriptor closed under it), a file system without unnamed files
// (the new file made under a private name and given the temporary name once
// locked), and a call before each step (open, the private name's lock, link
// and removal, write, flush, sync, name, rename, folder sync) where a test
// can stop the process or run another write.
struct WholeFileFaults {
    static bool failWrite;
    static bool failSync;
    static bool failClose;
    static bool noUnnamedFiles;
    static void (*beforeStep)();
};

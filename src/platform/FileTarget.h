// What stands at a name a user gives for a file the program writes (a
// screenshot, a hash chain), decided in one place for the check made before
// the work and for the write after it.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>

enum class FileKind {
    // Nothing, or a link to nothing: a new file is made where the links lead.
    Missing,
    // A regular file: replaced whole where the links lead, keeping its mode.
    Regular,
    // A device, a fifo, a socket, a terminal, or a file that has no name of
    // its own to replace (one reached under /proc): written in place.
    Stream,
    // This process's own standard output or error stream, by any name
    // (/dev/stdout, /dev/fd/1, the file it is redirected to), when it was
    // open at start-up: written through the stream, after what the program
    // printed there.
    StandardOutput,
    StandardError,
    // A folder, a name ending in "/", "." or "..": never written (EISDIR).
    Folder,
    // Its links cannot be followed or its folder cannot be searched; or it
    // names, by its number, a standard stream that was closed at start-up
    // (ENOENT), whatever file has taken that number since.
    Unreachable,
};

struct FileTarget {
    FileKind kind = FileKind::Unreachable;
    // The name as given.
    std::string given;
    // Missing and Regular: the file that is replaced, links followed; else
    // the name as given.
    std::string path;
    // The mode a replacement gets: the old file's, or a new file's.
    mode_t mode = 0;
    // Folder and Unreachable: why it cannot be written.
    int cause = 0;
    // Stream: the file found there, which the write must open again.
    dev_t device = 0;
    ino_t inode = 0;
    // Whether the output goes into something that stays (a stream) rather
    // than replacing a file.
    bool inPlace() const;
};

// Decides what stands at path, without opening, making or changing anything
// (opening a fifo and closing it would hand its reader an end of file). An
// empty name is Unreachable (ENOENT).
FileTarget fileTarget(const std::string& path);

// Whether the target can be written, asked before work that a wrong name
// would waste: an existing file or stream must be writable by the user (a
// read-only file is refused, EACCES, though its folder would let it be
// renamed over), and a file that is replaced needs a folder where a new file
// can be made and renamed. Nothing is opened. False, with an errno in
// *cause, when not.
bool canWriteFile(const FileTarget& target, int* cause);

// Where a write is about to go, open, its path no longer looked at: the
// folder a file is replaced in (its descriptor) and the name there, or a
// stream opened to be written in place (folder -1).
struct OpenTarget {
    int folder = -1;
    std::string name;
    int stream = -1;
    // stat of the file there, links followed: the stream, or what stands at
    // the name now; false when there is none.
    bool file(struct stat* info) const;
    // Whether the folder, or one above it, is one that isFolder takes; false
    // for a stream, whose folder is not known.
    bool standsWithin(const std::function<bool(const struct stat&)>& isFolder) const;
};

// Why the program must not write at an open target (a file of its own, say),
// or "" when it may.
using TargetRule = std::function<std::string(const OpenTarget&)>;

// Writes what write() puts in the stream, once canWriteFile allows it (what
// it refuses is refused here with the same errno, and nothing is made): a
// Missing or Regular target is replaced whole, its folder opened once and
// every later step taken in that open folder (replaceFileWholeAt, the
// temporary name hidden beside it), so that no name along its path changed
// meanwhile leads the write elsewhere; a stream is opened (openNoWait: a fifo
// with no reader fails at once, ENXIO), and written in place when it is still
// the file decided; the standard streams through their FILE. The rule, when
// given, is asked once the folder or stream is open and before anything is
// made or truncated: what it refuses is not written, and its answer goes to
// *refusal. False, with an errno in *cause (EPERM for a refusal), when it
// could not be written.
bool writeFile(const FileTarget& target, const std::function<bool(FILE*)>& write, int* cause,
               const TargetRule& rule = nullptr, std::string* refusal = nullptr);

// For tests: a call made once the target is decided and allowed, before the
// write opens anything, where a test can change what the name leads to.
struct FileTargetSeams {
    static void (*beforeOpen)();
};

// Notes whether the standard output and error streams are open. Done at
// load, before anything the program runs can open a file; called again only
// by a test that stands for a process started with one of them closed.
void noteStandardStreams();

// What stands at a name a user gives for a file the program writes (a
// screenshot, a hash chain), decided in one place for the check made before
// the work and for the write after it.
#pragma once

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

// Writes what write() puts in the stream, once canWriteFile allows it (what
// it refuses is refused here with the same errno, and nothing is made): a
// Missing or Regular target is replaced whole (replaceFileWhole, the
// temporary name hidden beside it), a stream written in place (openNoWait: a
// fifo with no reader fails at once, ENXIO), the standard streams through
// their FILE. False, with an errno in *cause, when it could not be written.
bool writeFile(const FileTarget& target, const std::function<bool(FILE*)>& write, int* cause);

// Notes whether the standard output and error streams are open. Done at
// load, before anything the program runs can open a file; called again only
// by a test that stands for a process started with one of them closed.
void noteStandardStreams();

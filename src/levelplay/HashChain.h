// The hash chain of a simulated run: its checkpoints, the file that holds
// them, and the checks made before a run that is to write one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Checkpoints: each line is "STEP CHAIN", the chain folding every
// checkpoint's world hash into the ones before it (FNV-1a over the hashes'
// bytes, lowest first), written in 16 lowercase hexadecimal digits.
class HashChain {
public:
    void add(int step, uint64_t worldHash);
    const std::vector<std::string>& lines() const { return checkpoints; }

private:
    uint64_t chain = 1469598103934665603ull;
    std::vector<std::string> checkpoints;
};

// Whether a line is a checkpoint as HashChain::add writes it: the step in
// decimal (up to 9 digits), a space and the chain in 16 lowercase
// hexadecimal digits.
bool isHashCheckpoint(const std::string& line);

// The checkpoints of a chain file's bytes, with LF or CRLF line ends (as an
// editor may save it). False, with the cause in *why (words that follow
// "cannot read FILE: "), when a line is longer than maxNamedLineBytes, the
// file holds no checkpoint or a line is not one.
bool parseHashChain(const std::string& bytes, std::vector<std::string>* lines, std::string* why);
// parseHashChain of the file at path, read whole (readFileBytes).
bool readHashChain(const std::string& path, std::vector<std::string>* lines, std::string* why);

// Whether a chain could be written at path, asked before a run so that a
// wrong path does not cost it. Nothing is opened, made or changed: a fifo
// (whose reader would see its end at a close) or a device must exist and be
// writable, a regular file writable in a writable folder, a new name (or the
// missing target of a link) needs a writable folder. False, with an errno
// in *cause, when it cannot be written.
bool canWriteHashChain(const std::string& path, int* cause);
// Writes the chain at path. A regular file (or a new name, or the target of
// a link) is replaced whole: a temporary file beside it is written, synced
// and renamed over it, so a failed write keeps the old file. Anything else
// (a fifo, a device, a pipe such as /dev/stdout) is written in place; a path
// that is this process's standard output or error stream is written there.
// False, with an errno in *cause, when it could not be written.
bool writeHashChain(const std::string& path, const std::vector<std::string>& lines, int* cause);
// Whether writeHashChain would write in place at path, adding to a stream
// (an existing fifo, device or pipe, this process's standard output or error
// stream) rather than replacing a file.
bool hashChainWrittenInPlace(const std::string& path);

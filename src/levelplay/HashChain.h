// The hash chain of a simulated run: its checkpoints, the file that holds
// them, and the checks made before a run that is to write one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/FileTarget.h"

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

// A chain file is an output the user names: what stands at its name is
// decided by fileTarget, and these are canWriteFile and writeFile of it. A
// regular file (or a new name, or the target of a link) is replaced whole;
// a fifo, a device, a terminal or this process's standard output or error
// stream is written in place (a fifo with no reader fails at once).

// Whether a chain could be written at path, asked before a run so that a
// wrong path does not cost it; nothing is opened, made or changed. False,
// with an errno in *cause, when it cannot be written.
bool canWriteHashChain(const std::string& path, int* cause);
// Writes the chain at path, where the rule, when given, allows it once the
// target is open (writeFile). False, with an errno in *cause, when it could
// not be written (a failed replacement keeps the old file), and the rule's
// answer in *refusal when it refused.
bool writeHashChain(const std::string& path, const std::vector<std::string>& lines, int* cause,
                    const TargetRule& rule = nullptr, std::string* refusal = nullptr);
// Whether writeHashChain would write in place at path, into a stream rather
// than replacing a file.
bool hashChainWrittenInPlace(const std::string& path);

// Hash chains: checkpoints folded from world hashes, read from and written to
// the files a user names.
//
// A chain file is written as every output a user names is (platform/
// FileTarget.h): a regular file replaced whole, so that a disk that fills
// keeps the old chain; a fifo, a terminal or a pipe in place.
#include "levelplay/HashChain.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "platform/FileTarget.h"
#include "platform/readFileBytes.h"

void HashChain::add(int step, uint64_t worldHash) {
    for (int i = 0; i < 8; i++) {
        chain ^= (worldHash >> (8 * i)) & 0xff;
        chain *= 1099511628211ull;
    }
    char line[64];
    snprintf(line, sizeof line, "%i %016" PRIx64, step, chain);
    checkpoints.push_back(line);
}

bool isHashCheckpoint(const std::string& line) {
    size_t space = line.find(' ');
    if (space == 0 || space == std::string::npos || space > 9 || line.size() != space + 17)
        return false;
    for (size_t i = 0; i < line.size(); i++) {
        char c = line[i];
        bool ok = i < space ? c >= '0' && c <= '9' : i == space || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!ok)
            return false;
    }
    return true;
}

bool parseHashChain(const std::string& bytes, std::vector<std::string>* lines, std::string* why) {
    if (!splitLines(bytes, maxNamedLineBytes, lines, why))
        return false;
    if (lines->empty()) {
        *why = "it holds no checkpoint";
        return false;
    }
    for (size_t i = 0; i < lines->size(); i++) {
        std::string& line = (*lines)[i];
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!isHashCheckpoint(line)) {
            *why = "line " + std::to_string(i + 1) + " is not a checkpoint \"STEP HASH\"";
            lines->clear();
            return false;
        }
    }
    return true;
}

bool readHashChain(const std::string& path, std::vector<std::string>* lines, std::string* why) {
    std::string bytes;
    lines->clear();
    return readFileBytes(path, maxFileBytes, &bytes, why) && parseHashChain(bytes, lines, why);
}

static std::string chainText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

bool canWriteHashChain(const std::string& path, int* cause) { return canWriteFile(fileTarget(path), cause); }

bool writeHashChain(const std::string& path, const std::vector<std::string>& lines, int* cause, const TargetRule& rule,
                    std::string* refusal) {
    std::string text = chainText(lines);
    return writeFile(
        fileTarget(path), [&](FILE* f) { return fwrite(text.data(), 1, text.size(), f) == text.size(); }, cause, rule,
        refusal);
}

bool hashChainWrittenInPlace(const std::string& path) { return fileTarget(path).inPlace(); }

// Fuzzes hash chains as --check-hashes reads them: a chain that reads holds
// only checkpoints, each as HashChain writes it, one for each line of the
// file; one that does not read leaves no line behind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzDocuments.h"
#include "levelplay/HashChain.h"
#include "platform/readFileBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes((const char*)data, size);
    std::vector<std::string> lines;
    std::string why;
    bool read = parseHashChain(bytes, &lines, &why);
    FUZZ_CHECK(read == why.empty());
    if (!read) {
        FUZZ_CHECK(lines.empty());
        return 0;
    }
    size_t ends = 0;
    for (char c : bytes)
        ends += c == '\n';
    FUZZ_CHECK(lines.size() == ends + (bytes.back() != '\n'));
    for (const std::string& line : lines) {
        FUZZ_CHECK(isHashCheckpoint(line));
        FUZZ_CHECK(line.size() <= 26 && line.size() <= maxNamedLineBytes);
    }
    return 0;
}

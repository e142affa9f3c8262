// Fuzzes the timed input that zorbix2-sim --input reads from a file: any
// bytes as the file's. A refusal names the file, escaped, and a line of it:
// one longer than the bound, or the first that is no "STEP X0 Y0 X1 Y1" in
// step order, after which the lines before it read and the lines up to it
// are refused alike. A file that reads ends holding the touches of its last
// line, as that line alone does.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/FuzzDocuments.h"
#include "levelplay/SimulatedInput.h"
#include "platform/readFileBytes.h"

static const char* const fileName = "in\x1b.txt";
static const std::string shownName = "in\\x1b.txt";

// The touches once every line has been reached; false when the bytes do not read.
static bool lastTouches(const std::string& bytes, std::vector<int>* touches, std::string* error) {
    SimulatedInput input;
    if (!input.parseTimed(fileName, bytes, error))
        return false;
    int x[2], y[2];
    input.touchesForStep(INT_MAX, nullptr, x, y);
    *touches = {x[0], y[0], x[1], y[1]};
    return true;
}

// The first `count` lines, each with its line end.
static std::string firstLines(const std::vector<std::string>& lines, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; i++)
        text += lines[i] + "\n";
    return text;
}

static bool blank(const std::string& line) {
    return line.substr(0, line.find('#')).find_first_not_of(" \t\r") == std::string::npos;
}

// The number that follows prefix in text; 0 when text does not start with it.
static size_t numberAfter(const std::string& text, const std::string& prefix) {
    if (text.compare(0, prefix.size(), prefix) != 0)
        return 0;
    return strtoul(text.c_str() + prefix.size(), nullptr, 10);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes((const char*)data, size);
    std::vector<std::string> lines;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = std::min(bytes.find('\n', start), bytes.size());
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    std::vector<int> touches;
    std::string error;
    if (!lastTouches(bytes, &touches, &error)) {
        std::string longLine = "cannot read " + shownName + ": line ";
        if (size_t number = numberAfter(error, longLine)) {
            FUZZ_CHECK(error == longLine + std::to_string(number) + " is longer than " +
                                    std::to_string(maxNamedLineBytes) + " bytes");
            FUZZ_CHECK(number <= lines.size() && lines[number - 1].size() > maxNamedLineBytes);
            for (size_t i = 0; i + 1 < number; i++)
                FUZZ_CHECK(lines[i].size() <= maxNamedLineBytes);
            return 0;
        }
        size_t number = numberAfter(error, shownName + ":");
        FUZZ_CHECK(error == shownName + ":" + std::to_string(number) + ": expected STEP X0 Y0 X1 Y1 in step order");
        FUZZ_CHECK(number >= 1 && number <= lines.size() && !blank(lines[number - 1]));
        std::vector<int> before;
        std::string again;
        FUZZ_CHECK(lastTouches(firstLines(lines, number - 1), &before, &again));
        FUZZ_CHECK(!lastTouches(firstLines(lines, number), &before, &again) && again == error);
        return 0;
    }
    FUZZ_CHECK(error.empty());
    const std::string* last = nullptr;
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.size() <= maxNamedLineBytes);
        if (!blank(line))
            last = &line;
    }
    std::vector<int> alone = {-1, -1, -1, -1};
    if (last)
        FUZZ_CHECK(lastTouches(*last, &alone, &error));
    FUZZ_CHECK(touches == alone);
    return 0;
}

// FileReader: the whole file in one buffer, lines terminated in place.
#include "core/FileReader.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/DocumentsFolder.h"
#include "platform/readFileBytes.h"

static bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// On failure no buffer is made, so nextPtr later finds nothing and marks the reader finished.
FileReader::FileReader(std::string name) {
    // One open and one read, without a stream buffer: documents are read
    // often, replays several times a screen.
    std::string bytes;
    if (!DocumentsFolder::get().read(name, maxFileBytes, &bytes, &openError, &readError)) {
        failedToOpen = true;
        return;
    }
    take(bytes.data(), bytes.size());
}

FileReader::FileReader(const char* data, size_t length) { take(data, length); }

void FileReader::take(const char* data, size_t length) {
    // The cap keeps length + 1 at most INT_MAX, so size, position and lineEnd + 1 all fit in an
    // int.
    if (length > 0x7FFFFFFE) {
        failedToOpen = true;
        return;
    }
    if (length > 0) {
        // One byte more than the data, so that a last line without a line end
        // can be terminated like the others.
        buffer = (char*)malloc(length + 1);
        if (!buffer) {
            failedToOpen = true;
            return;
        }
        memcpy(buffer, data, length);
        buffer[length] = 0;
        size = (int)length;
        finished = false;
    }
}

FileReader::~FileReader() { free(buffer); }

// Returns size when no line end follows, so the caller writes its terminator into the extra byte.
int FileReader::findNewLine(const char* text, int start, int size) {
    int i = start;
    while (i < size && !isLineEnd(text[i]))
        i++;
    return i;
}

char* FileReader::nextPtr() {
    // Returned at the end so that callers always get a terminated empty string.
    static char nothing[1] = {0};
    if (!buffer || position >= size) {
        finished = true;
        return nothing;
    }
    int start = position;
    lineEnd = findNewLine(buffer, position, size);
    buffer[lineEnd] = 0;
    position = lineEnd + 1;
    // One more line-end byte is taken, so CR LF is one break, but two LFs are too: "a", LF, LF,
    // "b" reads as two lines.
    if (position < size && isLineEnd(buffer[position]))
        position++;
    // Reaching the end marks the reader finished along with the last line, so "a" then LF gives
    // one line and no trailing empty one.
    if (position >= size) {
        position = size;
        finished = true;
    }
    return buffer + start;
}

bool FileReader::getNextString(std::string* out) {
    if (finished)
        return false;
    *out = nextPtr();
    return true;
}

// Takes exactly one break (CR LF, or one byte), so the bytes after the line start at position,
// unlike nextPtr's looser skip.
bool FileReader::getNextStringBeforeRawBytes(std::string* out) {
    if (finished || !buffer || position >= size)
        return false;
    int start = position;
    lineEnd = findNewLine(buffer, position, size);
    bool crlf = lineEnd + 1 < size && buffer[lineEnd] == '\r' && buffer[lineEnd + 1] == '\n';
    buffer[lineEnd] = 0;
    position = lineEnd + (crlf ? 2 : 1);
    if (position >= size) {
        position = size;
        finished = true;
    }
    *out = buffer + start;
    return true;
}

bool FileReader::getNextInt(int* out) {
    std::string line;
    if (!getNextString(&line))
        return false;
    return parseInt(line.c_str(), out);
}

bool FileReader::parseInt(const char* text, int* out) {
    const char* p = text;
    while (isspace((unsigned char)*p))
        p++;
    const char* digits = p;
    // A sign must be followed at once by a digit; strtol then stops at the first non-digit, so
    // "12ab" gives 12.
    if (*digits == '+' || *digits == '-')
        digits++;
    if (!isdigit((unsigned char)*digits))
        return false;
    // strtol sets errno only on failure, so it is cleared first; where long is wider than int, the
    // bounds catch the rest.
    errno = 0;
    long value = strtol(p, nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return false;
    *out = (int)value;
    return true;
}

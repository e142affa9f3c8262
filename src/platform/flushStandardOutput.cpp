// The end of a tool whose results go to the standard output.
#include "platform/flushStandardOutput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool flushStandardOutput(const char* program) {
    static bool told = false;
    errno = 0;
    if (fflush(stdout) == 0 && !ferror(stdout))
        return true;
    // The first flush that fails is told, with its cause; the stream's error
    // flag then stays, and later flushes fail without a word.
    if (!told) {
        fprintf(stderr, "%s: cannot write the standard output: %s\n", program, strerror(errno != 0 ? errno : EIO));
        fflush(stderr);
        told = true;
    }
    return false;
}

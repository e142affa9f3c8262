// The end of a tool whose results go to the standard output.
#pragma once

// Flushes the standard output. False when anything written to it was lost (a
// full disk, a closed pipe with its signal ignored); the first failure says
// so in one line on the standard error stream, "<program>: cannot write the
// standard output: <cause>". A tool that printed its results there must not
// end as if it had: it flushes through this wherever it flushes, so that the
// cause is the first failure's.
bool flushStandardOutput(const char* program);

// Reading zorbix2-sim's call: its runs, joined by --then, each with its own
// options, and the wrong calls, each told in one line that names the option
// and its value, followed by the usage.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "levelplay/SimulatedInput.h"

// One run: a level or a replay, with its options.
struct Run {
    std::string inputSpec = "neutral", level, hashesOut, hashesIn, replayFile;
    // The added scripts: store path and file name (read when the run starts).
    struct Script {
        std::string path, file;
    };
    std::vector<Script> scripts;
    int steps = -1, replayId = -1, cSeed = 1, difficulty = -1;
    bool replayWeb = false, saveReplay = false, draw = false, replayRules = false;
    // The run's arguments as given, escaped: the line that opens its output.
    std::string arguments;

    bool playback() const { return replayId >= 0 || !replayFile.empty(); }
    bool inputFromFile() const { return SimulatedInput::namesFile(inputSpec); }
};

void printUsage(FILE* out, const char* program);

// A name or value from outside, quoted and safe for a message.
std::string quoted(const std::string& text);

// A wrong call: one line saying what is wrong (the option and its value),
// then the usage, on the standard error stream; nothing runs. The status, 2.
int wrongCall(const char* program, const std::string& what);

// Reads the runs of the call from argv[1] on. The status to exit with (0
// once --help has printed the usage, 2 for a wrong call, told), or -1 when
// the runs are to be played.
int readCall(const char* program, int argc, char** argv, std::vector<Run>* runs);

// zorbix2-sim: runs a level, or plays a replay back, without a window and
// without drawing, and prints the score, the steps run and the world hash.
//
//   zorbix2-sim [options] LEVEL STEPS      LEVEL: index or store path
//   zorbix2-sim [options] --replay ID      (--replay-web ID, --replay-file FILE)
//   zorbix2-sim RUN --then RUN [--then RUN]...
//
// Several runs, each with its own options, share one start-up when joined by
// --then. They run one after the other as separate calls would; the output of
// each comes after a line "== run N: ARGUMENTS" and ends with a line
// "== run N: status S". The status is the first failing run's, else 0; a
// script error still ends the program at once.
//
// Options:
//   --seed N              seed of the C generator, which draws the game's seed
//                         (default 1, so that a run repeats)
//   --difficulty N        a campaign level's difficulty, 0..2 (default: the
//                         preferences'; infinity games always play at 0)
//   --input SPEC          neutral (default), random:SEED (0..4294967295), pilot
//                         (the level's levelTest.pilot), or a file of
//                         "STEP X0 Y0 X1 Y1" lines
//   --save-replay         save the recorded replay even when the game has not
//                         ended (an infinity level's: only those are recorded)
//   --draw                draw every frame
//   --add-script P=FILE   put a file into the script store under path P (which
//                         begins with "/") for the run; several may be given,
//                         one for each path.
//                         A script its run never loaded is named on the
//                         standard error once the call ends
//   --hashes FILE         write the hash chain (a line every 60 steps and at the end);
//                         a file that cannot be written is refused before the run
//   --check-hashes FILE   compare with a written chain (LF or CRLF line ends); exit 3
//                         at the first difference (a file that is no such chain is
//                         refused, status 1); with --hashes, both are done
//   --replay-rules        os, io, the "Ok" button, the difficulty and the music
//                         amplitude raise a script error (what an infinity level,
//                         whose replays store only the sticks, may not use)
//   --help                print the usage on the standard output and exit
//
// It runs in the current directory: documents (replays, preferences, progress)
// under data/ (or the folder ZORBIX_DOCUMENTS names), which it holds while it
// runs: a folder another game or simulator holds, or one that cannot be made
// or held, ends a good call with status 1 before anything there is read or
// written. It makes no sound. A replay file is played through a copy in
// data/ that goes once the play screen has read it, before the first step,
// whatever happens; the file given is never changed, even when it is that
// copy itself. A hash chain is written as the game's screenshot is: a regular
// file (or where a link leads) replaced whole, so that a failed write keeps
// the old one; a fifo, a device or the standard output written in place (a
// fifo with no reader fails at once). A run ended early by a pilot's error or
// a script error still writes the chain of what ran.
//
// A call never reads and writes one file: --hashes naming a file that one
// of its runs reads, two runs writing one regular file, a file in the
// documents folder (or a document by another name), or a replay's copy
// that would go over a file a run is given, is a wrong call. Each wrong
// call (an unknown option, a malformed or empty value, an option given where
// a value should be, an option with a value given twice in a run, input
// given to a replay, --save-replay where nothing is recorded) prints one line
// naming the option and its value, then the usage, and runs nothing. Names and values
// from outside are shown with their control bytes escaped. Files named are
// read when their run starts; one that is a fifo is read as cat reads it,
// waiting for its writer.
//
// Exit status: 0; 1 for a documents folder it cannot hold, a script error
// (as in the game), a level or replay it cannot play, a file it cannot read,
// a hash file it cannot write, a replay file it cannot copy into data/ (or
// whose copy does not read back), a save that failed (a replay, the progress
// of a campaign game, a score file the start-up rebuilt or could not
// rebuild), a pilot's error, a game that stopped stepping short of its steps
// (a quick pause the input never lifts), or a standard output that lost the
// results (a full disk); 2 for a wrong call; 3 for a hash chain that differs.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Call.h"
#include "FileRoles.h"
#include "Play.h"
#include "Startup.h"
#include "core/DocumentsFolder.h"
#include "graphics/AudioPlayer.h"
#include "graphics/SoundManager.h"
#include "platform/escaped.h"
#include "platform/flushStandardOutput.h"
#include "savedata/Preferences.h"
#include "script/LuaScriptList.h"

// Adds to *lines each script added to run i that the run never loaded, its
// scripts still in the store: "--add-script "PATH"", with the run's number
// when there are several.
static void noteUnloadedScripts(const std::vector<Run>& runs, size_t i, std::vector<std::string>* lines) {
    for (const Run::Script& s : runs[i].scripts) {
        if (!LuaScriptList::getInstance()->addedScriptUnloaded(s.path))
            continue;
        std::string line = "--add-script " + quoted(s.path) +
                           (runs.size() > 1 ? " of run " + std::to_string(i + 1) : "") +
                           ": the run never loaded this store path";
        if (std::find(lines->begin(), lines->end(), line) == lines->end())
            lines->push_back(line);
    }
}

static void tellLines(const char* program, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        fprintf(stderr, "%s: %s\n", program, line.c_str());
    fflush(stderr);
}

// Starts the game up, headless and silent, and plays the runs one after the
// other; the exit status: the first failing run's, else 0, and 1 when the
// start-up could not save. An added script that its run never loaded is
// named once the call ends, after the runs or at a script error.
static int playRuns(const char* program, const std::vector<Run>& runs) {
    setenv("ZORBIX_HEADLESS", "1", 1);
    // The simulator makes no sound: no audio device is opened, nor the music.
    SoundManager::withoutDevice();
    AudioPlayer::deferOpening();
    int failedSaves = failedDocumentSaves();
    if (mainStartUp() != 0)
        return 1;
    // A save of the start-up that failed (a score file rebuilt) has said so:
    // the call fails, after its runs.
    bool startUpSaved = failedDocumentSaves() == failedSaves;
    // Each run starts from the preferences' difficulty, not from the last run's.
    int difficulty = Preferences::getInstance()->getDifficultySettings();
    int status = 0;
    std::vector<std::string> unloaded;
    for (size_t i = 0; i < runs.size(); i++) {
        const Run& r = runs[i];
        if (runs.size() > 1)
            printf("== run %zu: %s\n", i + 1, r.arguments.c_str());
        flushStandardOutput(program);
        Preferences::getInstance()->setDifficultySettings(difficulty);
        int result = play(program, r, [&]() {
            noteUnloadedScripts(runs, i, &unloaded);
            tellLines(program, unloaded);
        });
        noteUnloadedScripts(runs, i, &unloaded);
        for (auto& s : r.scripts)
            LuaScriptList::getInstance()->removeScriptForTests(s.path);
        if (runs.size() > 1)
            printf("== run %zu: status %i\n", i + 1, result);
        flushStandardOutput(program);
        if (status == 0)
            status = result;
    }
    tellLines(program, unloaded);
    return status == 0 && !startUpSaved ? 1 : status;
}

int main(int argc, char** argv) {
    // The program's name reaches every message, escaped as any name from outside.
    std::string shownProgram = escaped(argc > 0 ? argv[0] : "zorbix2-sim");
    const char* program = shownProgram.c_str();
    std::vector<Run> runs;
    int status = readCall(program, argc, argv, &runs);
    if (status < 0)
        status = checkFileRoles(program, runs);
    // One game or simulator at a time on a documents folder, held before any
    // document is read.
    std::string refusal;
    if (status < 0 && !DocumentsFolder::get().hold(&refusal)) {
        fprintf(stderr, "%s: %s\n", program, refusal.c_str());
        status = 1;
    }
    if (status < 0)
        status = playRuns(program, runs);
    // Results that never reached the standard output are a failed run.
    if (!flushStandardOutput(program) && status == 0)
        status = 1;
    return status;
}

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
//   --add-script P=FILE   put a file into the script store under path P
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
// under data/. It makes no sound. A replay file is played through a copy in
// data/ that goes once the play screen has read it, before the first step;
// the file given is never changed, even when it is that copy itself. A hash
// chain replaces a regular file whole (a failed write keeps the old one) and
// is written in place into a fifo, a device or the standard output. A run
// ended early by a pilot's error or a script error still writes the chain of
// what ran.
//
// A call never reads and writes one file: --hashes naming a file that one
// of its runs reads, two runs writing one regular file, a document the game
// keeps (prefs.txt, the score, progress and replay files), or a replay's
// copy that would go over a file a run is given, is a wrong call. Each wrong
// call (an unknown option, a malformed or empty value, an option given twice
// in a run, input given to a replay, --save-replay where nothing is
// recorded) prints one line naming the option and its value, then the usage,
// and runs nothing. Names and values from outside are shown with their
// control bytes escaped. Files named are read when their run starts; one
// that is a fifo is read as cat reads it, waiting for its writer.
//
// Exit status: 0; 1 for a script error (as in the game), a level or replay
// it cannot play, a file it cannot read, a hash file it cannot write, a
// replay file it cannot copy into data/, a save that failed (a replay, the
// progress of a campaign game, a score file the start-up rebuilt), a
// pilot's error, a game that stopped stepping short of its steps (a quick
// pause the input never lifts), or a standard output that lost the results
// (a full disk); 2 for a wrong call; 3 for a hash chain that differs.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ReplayRules.h"
#include "Startup.h"
#include "core/Entity.h"
#include "core/Game.h"
#include "core/MainLoop.h"
#include "core/myfopen.h"
#include "graphics/AudioPlayer.h"
#include "graphics/SoundManager.h"
#include "levelplay/HashChain.h"
#include "levelplay/LevelEntry.h"
#include "levelplay/LevelList.h"
#include "levelplay/LevelRun.h"
#include "levelplay/Replay.h"
#include "levelplay/SimulatedInput.h"
#include "levelplay/StatePlay.h"
#include "levelplay/WorldHash.h"
#include "platform/escaped.h"
#include "platform/flushStandardOutput.h"
#include "platform/readFileBytes.h"
#include "platform/sameFile.h"
#include "savedata/Preferences.h"
#include "screens/StateConfirmScore.h"
#include "script/LuaCommon.h"
#include "script/LuaScriptList.h"

static void printUsage(FILE* out, const char* program) {
    fprintf(out,
            "usage: %s [--seed N] [--difficulty N] [--input SPEC] [--save-replay] [--draw] [--replay-rules] "
            "[--add-script PATH=FILE]...\n"
            "          [--hashes FILE] [--check-hashes FILE] (LEVEL STEPS | --replay ID |\n"
            "          --replay-web ID | --replay-file FILE)\n"
            "       %s RUN --then RUN [--then RUN]...   (several runs after one start-up)\n",
            program, program);
}

// A name or value from outside, quoted and safe for a message.
static std::string quoted(const std::string& text) { return "\"" + escaped(text) + "\""; }

// A wrong call: one line saying what is wrong (the option and its value),
// then the usage; nothing runs.
static int wrongCall(const char* program, const std::string& what) {
    fprintf(stderr, "%s: %s\n", program, what.c_str());
    printUsage(stderr, program);
    return 2;
}

// Says that a hash chain cannot be written at path, and why (an errno).
static void tellCannotWrite(const char* program, const std::string& path, int cause) {
    fprintf(stderr, "%s: cannot write %s: %s\n", program, escaped(path).c_str(), strerror(cause));
}

// Reads a file the user named, whole; false, with a message, when it cannot.
static bool readNamedFile(const char* program, const std::string& path, std::string* out) {
    std::string why;
    if (readFileBytes(path, maxFileBytes, out, &why))
        return true;
    fprintf(stderr, "%s: cannot read %s: %s\n", program, escaped(path).c_str(), why.c_str());
    return false;
}

// A whole number from low to high in plain decimal digits (no sign, no
// spaces), with nothing after it.
static bool parseWhole(const std::string& text, long long low, long long high, long long* out) {
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    long long v = strtoll(text.c_str(), nullptr, 10);
    if (v < low || v > high)
        return false;
    *out = v;
    return true;
}

static bool parseWhole(const std::string& text, long long low, long long high, int* out) {
    long long v = 0;
    if (!parseWhole(text, low, high, &v))
        return false;
    *out = (int)v;
    return true;
}

// Counts (steps, seeds) are capped at 100,000,000.
static const char* countRange = "expected a whole number from 0 to 100000000";
static bool parseCount(const std::string& text, int* out) { return parseWhole(text, 0, 100000000, out); }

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
    std::string arguments;

    bool playback() const { return replayId >= 0 || !replayFile.empty(); }
    // Whether the input is read from a file (not one of the named inputs).
    bool inputFromFile() const {
        return inputSpec != "neutral" && inputSpec != "pilot" && inputSpec.compare(0, 7, "random:") != 0;
    }
};

// Whether a level (index or store path) is an infinity level, whose games
// are recorded.
static bool isRecordedLevel(const std::string& level) {
    LevelList* list = LevelList::getInstance();
    long long index = 0;
    std::string path = parseWhole(level, 0, INT_MAX, &index) ? list->getLevelPathFromIndex((int)index) : level;
    return !path.empty() && list->getLevelInformation(path) != nullptr;
}

// Reads the options of one run from argv[*at] up to "--then" or the end;
// *at then points past them. The status to exit with, or -1 when they are good.
static int parseRun(const char* program, int argc, char** argv, int* at, Run* run) {
    std::vector<std::string> positional;
    // The valued options given so far (a replay's three as one), each with
    // how it was given: a run takes each once, scripts excepted.
    std::vector<std::pair<std::string, std::string>> takenOnce;
    bool inputGiven = false;
    int i = *at;
    for (; i < argc && strcmp(argv[i], "--then") != 0; i++) {
        std::string a = argv[i];
        run->arguments += (run->arguments.empty() ? "" : " ") + escaped(a);
        bool flag = a == "--save-replay" || a == "--replay-rules" || a == "--draw" || a == "--help";
        bool hasValue = i + 1 < argc && strcmp(argv[i + 1], "--then") != 0;
        if (a.compare(0, 2, "--") == 0 && !flag) {
            static const char* const valued[] = {"--input",      "--seed",       "--difficulty",
                                                 "--add-script", "--hashes",     "--check-hashes",
                                                 "--replay",     "--replay-web", "--replay-file"};
            bool known = false;
            for (const char* name : valued)
                known = known || a == name;
            if (!known)
                return wrongCall(program, quoted(a) + ": no such option");
            if (!hasValue)
                return wrongCall(program, a + ": no value given");
            run->arguments += " " + escaped(argv[i + 1]);
        }
        std::string value = hasValue ? argv[i + 1] : "";
        std::string named = a + " " + quoted(value) + ": ";
        if (a.compare(0, 2, "--") == 0 && !flag && a != "--add-script") {
            std::string role = a == "--replay-web" || a == "--replay-file" ? "--replay" : a;
            for (const auto& taken : takenOnce)
                if (taken.first == role)
                    return wrongCall(program, named + taken.second + " is given already, and a run takes one");
            takenOnce.push_back({role, named.substr(0, named.size() - 2)});
            inputGiven = inputGiven || a == "--input";
        }
        bool isFile = a == "--hashes" || a == "--check-hashes" || a == "--replay-file" ||
                      (a == "--input" && value.compare(0, 7, "random:") != 0);
        if (isFile && value.empty())
            return wrongCall(program, named + "an empty file name");
        if (a == "--help") {
            printUsage(stdout, program);
            return 0;
        } else if (a == "--input") {
            run->inputSpec = argv[++i];
            // A random input's seed is part of the call; a file is read when its run starts.
            long long seed = 0;
            std::string error;
            if (value.compare(0, 7, "random:") == 0 &&
                (!parseWhole(value.substr(7), 0, UINT32_MAX, &seed) || !SimulatedInput().parse(value, &error)))
                return wrongCall(program, named + "bad random seed: expected 0 to 4294967295 in decimal digits");
        } else if (a == "--seed") {
            if (!parseCount(argv[++i], &run->cSeed))
                return wrongCall(program, named + countRange);
        } else if (a == "--difficulty") {
            if (!parseWhole(argv[++i], 0, 2, &run->difficulty))
                return wrongCall(program, named + "expected 0, 1 or 2");
        } else if (a == "--save-replay") {
            run->saveReplay = true;
        } else if (a == "--replay-rules") {
            run->replayRules = true;
        } else if (a == "--draw") {
            run->draw = true;
        } else if (a == "--add-script") {
            i++;
            size_t eq = value.find('=');
            if (eq == std::string::npos)
                return wrongCall(program, named + "cannot add the script: expected PATH=FILE");
            Run::Script script{value.substr(0, eq), value.substr(eq + 1)};
            if (script.path.empty())
                return wrongCall(program, named + "an empty script path");
            if (script.file.empty())
                return wrongCall(program, named + "an empty file name");
            run->scripts.push_back(script);
        } else if (a == "--hashes") {
            run->hashesOut = argv[++i];
        } else if (a == "--check-hashes") {
            run->hashesIn = argv[++i];
        } else if (a == "--replay" || a == "--replay-web") {
            if (!parseWhole(argv[++i], 1, INT_MAX, &run->replayId))
                return wrongCall(program, named + "expected a replay id from 1 to " + std::to_string(INT_MAX));
            run->replayWeb = a == "--replay-web";
        } else if (a == "--replay-file") {
            run->replayFile = argv[++i];
        } else {
            positional.push_back(a);
        }
    }
    *at = i;
    std::string given;
    for (const std::string& p : positional)
        given += (given.empty() ? "" : " ") + quoted(p);
    if (run->playback()) {
        std::string replay = run->replayFile.empty()
                                 ? (run->replayWeb ? "--replay-web " : "--replay ") + std::to_string(run->replayId)
                                 : "--replay-file " + quoted(run->replayFile);
        if (!positional.empty())
            return wrongCall(program, replay + ": a replay takes no LEVEL STEPS, but " + given + " given");
        if (inputGiven)
            return wrongCall(program, "--input " + quoted(run->inputSpec) + ": a replay plays its own input");
        if (run->saveReplay)
            return wrongCall(program, "--save-replay with " + replay +
                                          ": only infinity games are recorded, not a replay played back");
        return -1;
    }
    if (positional.size() != 2)
        return wrongCall(program, "expected LEVEL STEPS or a replay, " +
                                      (positional.empty() ? std::string("none given") : "given " + given));
    run->level = positional[0];
    if (run->level.empty())
        return wrongCall(program, "LEVEL \"\": an empty level name");
    if (!parseCount(positional[1], &run->steps))
        return wrongCall(program, "STEPS " + quoted(positional[1]) + ": " + countRange);
    if (run->saveReplay && !isRecordedLevel(run->level))
        return wrongCall(program, "--save-replay with LEVEL " + quoted(run->level) +
                                      ": only infinity games are recorded, and it is no infinity level");
    return -1;
}

// A file a run is given: its option, its name and whether the run writes it.
struct GivenFile {
    std::string option, path;
    bool written;
    // A replay given by id is shown by its id, not by its document's path.
    std::string id = "";
};

static std::vector<GivenFile> filesOf(const Run& r) {
    std::vector<GivenFile> files;
    if (!r.replayFile.empty())
        files.push_back({"--replay-file", r.replayFile, false});
    else if (r.replayId >= 0)
        files.push_back({r.replayWeb ? "--replay-web" : "--replay",
                         pathToDocument(Replay::getPath(r.replayId, r.replayWeb)), false, std::to_string(r.replayId)});
    if (r.inputFromFile())
        files.push_back({"--input", r.inputSpec, false});
    if (!r.hashesIn.empty())
        files.push_back({"--check-hashes", r.hashesIn, false});
    for (const Run::Script& s : r.scripts)
        files.push_back({"--add-script", s.file, false});
    if (!r.hashesOut.empty())
        files.push_back({"--hashes", r.hashesOut, true});
    return files;
}

// "--option "FILE"", with the run's number when there are several.
static std::string shown(const GivenFile& f, size_t run, size_t runs) {
    return f.option + " " + (f.id.empty() ? quoted(f.path) : f.id) +
           (runs > 1 ? " of run " + std::to_string(run + 1) : "");
}

// A call never reads and writes one file: no run's hash chain is a file
// that a run reads, nor another run's chain (but for one written in place,
// a stream that takes one chain after the other), nor a document the game
// keeps, and no replay's copy into the documents folder goes over (and then
// removes) a file that a run is given. The status of the wrong call, or -1
// when there is none.
static int checkFileRoles(const char* program, const std::vector<Run>& runs) {
    std::string standIn = pathToDocument(Replay::getPath(0, true));
    for (size_t i = 0; i < runs.size(); i++) {
        for (const GivenFile& out : filesOf(runs[i])) {
            if (!out.written)
                continue;
            // Two chains are told at the later run's.
            for (size_t j = 0; j < runs.size(); j++)
                for (const GivenFile& f : filesOf(runs[j]))
                    if (!(f.written && (j >= i || hashChainWrittenInPlace(out.path))) && sameFile(out.path, f.path))
                        return wrongCall(program,
                                         shown(out, i, runs.size()) + ": the same file as " + shown(f, j, runs.size()));
        }
        // A replay file that is neither the copy nor its temporary file is
        // copied to the copy's name, through the temporary file.
        const std::string& replay = runs[i].replayFile;
        if (replay.empty() || sameFile(replay, standIn) || sameFile(replay, standIn + ".tmp"))
            continue;
        for (size_t j = 0; j < runs.size(); j++) {
            for (const GivenFile& f : filesOf(runs[j])) {
                if ((j == i && f.option == "--replay-file") ||
                    !(sameFile(f.path, standIn) || sameFile(f.path, standIn + ".tmp")))
                    continue;
                return wrongCall(program, "--replay-file " + quoted(replay) +
                                              (runs.size() > 1 ? " of run " + std::to_string(i + 1) : "") +
                                              ": its copy in the documents folder would go over " +
                                              shown(f, j, runs.size()));
            }
        }
    }
    for (size_t i = 0; i < runs.size(); i++)
        for (const GivenFile& out : filesOf(runs[i]))
            if (out.written && isGameDocumentPath(out.path))
                return wrongCall(program, shown(out, i, runs.size()) +
                                              ": a file the game keeps in its documents folder, which the run may "
                                              "read or write");
    return -1;
}

// Plays one run and prints its end; the exit status it asks for.
static int play(const char* program, const Run& r) {
    int replayId = r.replayId;
    bool replayWeb = r.replayWeb, playback = replayId >= 0 || !r.replayFile.empty();
    int failedSaves = failedDocumentSaves();
    SimulatedInput input;
    std::string error;
    if (!input.parse(r.inputSpec, &error)) {
        // The input file's name opens its messages (after "cannot read " when it cannot be).
        size_t at = error.find(r.inputSpec);
        if (at != std::string::npos && at <= 12)
            error.replace(at, r.inputSpec.size(), escaped(r.inputSpec));
        fprintf(stderr, "%s: %s\n", program, error.c_str());
        return 1;
    }
    std::vector<std::string> expected;
    std::string why;
    if (!r.hashesIn.empty() && !readHashChain(r.hashesIn, &expected, &why)) {
        fprintf(stderr, "%s: cannot read %s: %s\n", program, escaped(r.hashesIn).c_str(), why.c_str());
        return 1;
    }
    // The added scripts are read as the run starts, as its other files are.
    std::vector<std::string> scriptTexts(r.scripts.size());
    for (size_t i = 0; i < r.scripts.size(); i++)
        if (!readNamedFile(program, r.scripts[i].file, &scriptTexts[i]))
            return 1;
    int cause = 0;
    if (!r.hashesOut.empty() && !canWriteHashChain(r.hashesOut, &cause)) {
        tellCannotWrite(program, r.hashesOut, cause);
        return 1;
    }

    srand((unsigned int)r.cSeed);
    if (r.difficulty >= 0)
        Preferences::getInstance()->setDifficultySettings(r.difficulty);
    StatePlay::scriptStateHook = r.replayRules ? installReplayRules : nullptr;
    for (size_t i = 0; i < r.scripts.size(); i++)
        LuaScriptList::getInstance()->addScriptForTests(r.scripts[i].path, scriptTexts[i]);

    // A replay file from anywhere is played as the downloaded replay 0, an id
    // the score server never gives: through a copy, removed once the screen
    // has read it, before the first step. A copy that cannot be saved is told as every failed save is
    // ("cannot save" the document, and why). The file given is never
    // changed: when it is that document itself it is played where it is, and
    // the copy's temporary file, which saving the copy would overwrite and
    // move, is refused.
    std::string standIn = Replay::getPath(0, true);
    bool copied = false;
    if (!r.replayFile.empty()) {
        std::string bytes;
        if (!readNamedFile(program, r.replayFile, &bytes))
            return 1;
        if (sameFile(r.replayFile, pathToDocument(standIn + ".tmp"))) {
            fprintf(stderr, "%s: cannot play %s: it is the temporary file of the replay's copy\n", program,
                    escaped(r.replayFile).c_str());
            return 1;
        }
        if (!sameFile(r.replayFile, pathToDocument(standIn))) {
            if (!writeDocumentBytes(standIn, bytes))
                return 1;
            copied = true;
        }
        replayId = 0;
        replayWeb = true;
    }
    StatePlay* play =
        playback ? newPlaybackScreen(replayId, replayWeb, &error) : newPlayScreenForLevel(r.level, &error);
    if (copied)
        myRemoveForDocument(standIn);
    if (!play) {
        // A replay file is named as the user gave it, not by its stand-in document.
        if (!r.replayFile.empty()) {
            std::string name = escaped(r.replayFile);
            for (size_t at = error.find(standIn); at != std::string::npos; at = error.find(standIn, at + name.size()))
                error.replace(at, standIn.size(), name);
        }
        fprintf(stderr, "%s: %s\n", program, error.c_str());
        return 1;
    }

    input.setPilotState(play->getLuaState());
    HashChain hashes;
    // Writes the chain of what ran; false, having said why, when it cannot be.
    auto writeChain = [&]() {
        // What was printed comes first: a fifo's write waits for its reader.
        flushStandardOutput(program);
        if (r.hashesOut.empty() || writeHashChain(r.hashesOut, hashes.lines(), &cause))
            return true;
        tellCannotWrite(program, r.hashesOut, cause);
        return false;
    };
    // The chain still tells what ran when the run ends early: on a pilot's
    // error, or a script error that ends the program.
    auto writeChainSoFar = [&]() {
        hashes.add(Entity::time, worldHash());
        return writeChain();
    };
    scriptErrorExitHook = writeChainSoFar;
    LevelRun run(play);
    int size = playback ? play->getReplay()->getSizeOfReplay() : r.steps;
    // Frames that do not step (a quick pause that no touch lifts) are bounded.
    int lastHashed = 0;
    bool going = true;
    for (long frame = 0; Entity::time < size && frame < 4L * size + 600; frame++) {
        int x[2], y[2];
        input.touchesForStep(Entity::time, StatePlay::joysticks, x, y);
        going = run.frame(x, y, r.draw);
        if (Entity::time % 60 == 0 && Entity::time != lastHashed) {
            lastHashed = Entity::time;
            hashes.add(Entity::time, worldHash());
        }
        if (!going || !input.pilotError().empty())
            break;
    }
    scriptErrorExitHook = nullptr;
    if (!input.pilotError().empty()) {
        fprintf(stderr, "%s: %s\n", program, escaped(input.pilotError()).c_str());
        writeChainSoFar();
        return 1;
    }
    // A game that neither ended nor ran its steps stopped stepping. The input
    // follows the steps: once a quick pause holds them, the touch that would
    // lift it is never given.
    int status = 0;
    if (going && Entity::time < size) {
        fprintf(stderr, "%s: stopped at step %i of %i: %s\n", program, Entity::time, size,
                play->isQuickPaused() ? "every finger was lifted with Auto-pause on, and the paused game waits "
                                        "for a touch that input given by steps never makes"
                                      : "the game stopped stepping");
        status = 1;
    }
    hashes.add(Entity::time, worldHash());
    // A replay is announced only once saved; a save that failed has said why
    // on the standard error stream, and the run ends with status 1.
    int savedReplay = 0;
    if (r.saveReplay && !run.next && play->getReplay() && !playback)
        savedReplay = play->getReplay()->save();
    // A finished infinity game saved its replay for the score entry.
    if (StateConfirmScore* entry = dynamic_cast<StateConfirmScore*>(run.next))
        savedReplay = entry->replay;
    if (savedReplay > 0)
        printf("replay %i\n", savedReplay);
    else if (savedReplay < 0)
        status = 1;
    printf("score %i\nsteps %i\nhash %016" PRIx64 "\n", Game::getScore(), Entity::time, worldHash());
    // Every save that failed (a replay, the progress of a campaign win) has
    // said so in a line of its own.
    if (failedDocumentSaves() != failedSaves && status == 0)
        status = 1;

    if (!writeChain())
        status = 1;
    if (!r.hashesIn.empty()) {
        const std::vector<std::string>& lines = hashes.lines();
        for (size_t i = 0; i < lines.size() || i < expected.size(); i++) {
            std::string got = i < lines.size() ? lines[i] : "(none)";
            std::string want = i < expected.size() ? expected[i] : "(none)";
            if (got != want) {
                // Checkpoint k covers the steps of the k-th second of play.
                int step = atoi((i < expected.size() ? want : got).c_str());
                fprintf(stderr, "hashes differ from second %i on (step %i): expected \"%s\", got \"%s\"\n",
                        (step + 59) / 60, step, want.c_str(), got.c_str());
                status = 3;
                break;
            }
        }
    }
    return status;
}

// Reads the call, then plays its runs; the exit status.
static int simulate(const char* program, int argc, char** argv) {
    std::vector<Run> runs;
    for (int at = 1; at <= argc; at++) {
        runs.emplace_back();
        int status = parseRun(program, argc, argv, &at, &runs.back());
        if (status >= 0)
            return status;
    }
    int wrong = checkFileRoles(program, runs);
    if (wrong >= 0)
        return wrong;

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
    for (size_t i = 0; i < runs.size(); i++) {
        const Run& r = runs[i];
        if (runs.size() > 1)
            printf("== run %zu: %s\n", i + 1, r.arguments.c_str());
        flushStandardOutput(program);
        Preferences::getInstance()->setDifficultySettings(difficulty);
        int result = play(program, r);
        for (auto& s : r.scripts)
            LuaScriptList::getInstance()->removeScriptForTests(s.path);
        if (runs.size() > 1)
            printf("== run %zu: status %i\n", i + 1, result);
        flushStandardOutput(program);
        if (status == 0)
            status = result;
    }
    return status == 0 && !startUpSaved ? 1 : status;
}

int main(int argc, char** argv) {
    // The program's name reaches every message, escaped as any name from outside.
    std::string shownProgram = escaped(argc > 0 ? argv[0] : "zorbix2-sim");
    const char* program = shownProgram.c_str();
    int status = simulate(program, argc, argv);
    // Results that never reached the standard output are a failed run.
    if (!flushStandardOutput(program) && status == 0)
        status = 1;
    return status;
}

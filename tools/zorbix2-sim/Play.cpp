// A run's files are read as it starts, so that a file made by an earlier
// run of the call is read as that run left it.
#include "Play.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FileRoles.h"
#include "ReplayRules.h"
#include "core/DocumentsFolder.h"
#include "core/Entity.h"
#include "core/Game.h"
#include "core/Joysticks.h"
#include "levelplay/HashChain.h"
#include "levelplay/LevelEntry.h"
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

// What a run reads as it starts.
struct RunFiles {
    SimulatedInput input;
    // The chain it is compared with.
    std::vector<std::string> expected;
    std::vector<std::string> scriptTexts;
};

// Reads the run's input, the chain it is compared with and its added
// scripts, and asks whether its chain could be written; false, having said
// why, at the first that cannot be.
static bool readRunFiles(const char* program, const Run& r, RunFiles* files) {
    std::string error;
    if (!files->input.parse(r.inputSpec, &error)) {
        fprintf(stderr, "%s: %s\n", program, error.c_str());
        return false;
    }
    if (!r.hashesIn.empty() && !readHashChain(r.hashesIn, &files->expected, &error)) {
        fprintf(stderr, "%s: cannot read %s: %s\n", program, escaped(r.hashesIn).c_str(), error.c_str());
        return false;
    }
    files->scriptTexts.resize(r.scripts.size());
    for (size_t i = 0; i < r.scripts.size(); i++)
        if (!readNamedFile(program, r.scripts[i].file, &files->scriptTexts[i]))
            return false;
    int cause = 0;
    if (!r.hashesOut.empty() && !canWriteHashChain(r.hashesOut, &cause)) {
        tellCannotWrite(program, r.hashesOut, cause);
        return false;
    }
    return true;
}

// The game as the run asks for it: the C generator's seed, the difficulty,
// the replay rules and the added scripts, with the sticks at rest: the play
// screen keeps them from one game to the next, and runs joined by --then are
// as independent as separate calls.
static void setUpGame(const Run& r, const std::vector<std::string>& scriptTexts) {
    if (StatePlay::joysticks)
        StatePlay::joysticks->rest();
    srand((unsigned int)r.cSeed);
    if (r.difficulty >= 0)
        Preferences::getInstance()->setDifficultySettings(r.difficulty);
    StatePlay::scriptStateHook = r.replayRules ? installReplayRules : nullptr;
    for (size_t i = 0; i < r.scripts.size(); i++)
        LuaScriptList::getInstance()->addScriptForTests(r.scripts[i].path, scriptTexts[i]);
}

// A replay file from anywhere is played as the downloaded replay 0, an id
// the score server never gives: through a copy, removed once the screen has
// read it, before the first step, whatever happened (a script error in the
// level's init included). A copy that cannot be saved is told as every
// failed save is ("cannot save" the document, and why); one that cannot be
// read back, as the replay that did not read. The file given is never
// changed: when it is that document itself it is played where it is, and
// the copy's temporary file, which saving the copy would overwrite and
// move, is refused. The screen; null, having said why, when the file cannot
// be played.
static StatePlay* newReplayFileScreen(const char* program, const std::string& file) {
    std::string standIn = Replay::getPath(0, true), bytes;
    if (!readNamedFile(program, file, &bytes))
        return nullptr;
    if (sameFile(file, pathToDocument(standIn + ".tmp"))) {
        fprintf(stderr, "%s: cannot play %s: it is the temporary file of the replay's copy\n", program,
                escaped(file).c_str());
        return nullptr;
    }
    bool copied = !sameFile(file, pathToDocument(standIn));
    if (copied && !writeDocumentBytes(standIn, bytes))
        return nullptr;
    // Says why the copy is still there; false then.
    auto removeCopy = [&]() {
        if (!copied || myRemoveForDocument(standIn) == 0 || errno == ENOENT)
            return true;
        fprintf(stderr, "%s: cannot remove %s: %s\n", program, escaped(pathToDocument(standIn)).c_str(),
                strerror(errno));
        return false;
    };
    std::function<void()> atScriptErrorExit = scriptErrorExitHook;
    scriptErrorExitHook = [&]() {
        removeCopy();
        if (atScriptErrorExit)
            atScriptErrorExit();
    };
    std::string error;
    // The refusal names the file as given, not its copy.
    StatePlay* play = newPlaybackScreen(0, true, &error, file);
    scriptErrorExitHook = atScriptErrorExit;
    bool removed = removeCopy();
    if (!play)
        fprintf(stderr, "%s: %s\n", program, error.c_str());
    // A copy that read differently at the screen's own load (which said why)
    // plays nothing.
    if (play && (!play->isRunnable() || !removed)) {
        delete play;
        return nullptr;
    }
    return play;
}

// The run's play screen; null, having said why, when it cannot be played.
static StatePlay* newScreen(const char* program, const Run& r) {
    if (!r.replayFile.empty())
        return newReplayFileScreen(program, r.replayFile);
    std::string error;
    StatePlay* play =
        r.playback() ? newPlaybackScreen(r.replayId, r.replayWeb, &error) : newPlayScreenForLevel(r.level, &error);
    if (!play)
        fprintf(stderr, "%s: %s\n", program, error.c_str());
    return play;
}

// Steps the game up to `size` steps, a checkpoint every 60, until it ends or
// the pilot fails; whether the game is still going. Frames that do not step
// (a quick pause that no touch lifts) are bounded.
static bool stepGame(LevelRun* run, SimulatedInput* input, bool draw, int size, HashChain* hashes) {
    int lastHashed = 0;
    bool going = true;
    for (long frame = 0; Entity::time < size && frame < 4L * size + 600; frame++) {
        int x[2], y[2];
        input->touchesForStep(Entity::time, StatePlay::joysticks, x, y);
        going = run->frame(x, y, draw);
        if (Entity::time % 60 == 0 && Entity::time != lastHashed) {
            lastHashed = Entity::time;
            hashes->add(Entity::time, worldHash());
        }
        if (!going || !input->pilotError().empty())
            break;
    }
    return going;
}

// The replay the run saved: its id, -1 for a save that failed (and has said
// why on the standard error stream), 0 for none. An infinity game that
// finished saved its replay for the score entry; one that did not is saved
// on --save-replay.
static int savedReplay(const Run& r, const LevelRun& run, StatePlay* play) {
    if (StateConfirmScore* entry = dynamic_cast<StateConfirmScore*>(run.next))
        return entry->replay;
    if (r.saveReplay && !run.next && play->getReplay() && !r.playback())
        return play->getReplay()->save();
    return 0;
}

// Compares the chain of what ran with the one expected; false, having told
// the first checkpoint that differs, when they differ.
static bool sameChain(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
    for (size_t i = 0; i < lines.size() || i < expected.size(); i++) {
        std::string got = i < lines.size() ? lines[i] : "(none)";
        std::string want = i < expected.size() ? expected[i] : "(none)";
        if (got != want) {
            // Checkpoint k covers the steps of the k-th second of play.
            int step = atoi((i < expected.size() ? want : got).c_str());
            fprintf(stderr, "hashes differ from second %i on (step %i): expected \"%s\", got \"%s\"\n",
                    (step + 59) / 60, step, want.c_str(), got.c_str());
            return false;
        }
    }
    return true;
}

int play(const char* program, const Run& r, const std::function<void()>& atScriptErrorExit) {
    int failedSaves = failedDocumentSaves();
    RunFiles files;
    if (!readRunFiles(program, r, &files))
        return 1;
    setUpGame(r, files.scriptTexts);
    // The level's init runs as its screen is made.
    scriptErrorExitHook = atScriptErrorExit;
    StatePlay* play = newScreen(program, r);
    scriptErrorExitHook = nullptr;
    if (!play)
        return 1;

    SimulatedInput& input = files.input;
    input.setPilotState(play->getLuaState());
    HashChain hashes;
    // Writes the chain of what ran; false, having said why, when it cannot be.
    auto writeChain = [&]() {
        // What was printed comes first: a fifo's write waits for its reader.
        flushStandardOutput(program);
        int cause = 0;
        if (r.hashesOut.empty())
            return true;
        // The name is looked at again, and the place it leads to once open:
        // a link or a folder put in its way during the run, or while it is
        // written, never leads the chain over the game's files.
        std::string place = placeOfGameFiles(r.hashesOut);
        if (place.empty() && writeHashChain(r.hashesOut, hashes.lines(), &cause, placeOfGameFilesAt, &place))
            return true;
        if (!place.empty())
            fprintf(stderr, "%s: cannot write %s: it is %s\n", program, escaped(r.hashesOut).c_str(), place.c_str());
        else
            tellCannotWrite(program, r.hashesOut, cause);
        return false;
    };
    // The chain still tells what ran when the run ends early: on a pilot's
    // error, or a script error that ends the program.
    auto writeChainSoFar = [&]() {
        hashes.add(Entity::time, worldHash());
        return writeChain();
    };
    scriptErrorExitHook = [&]() {
        writeChainSoFar();
        atScriptErrorExit();
    };
    LevelRun run(play);
    int size = r.playback() ? play->getReplay()->getSizeOfReplay() : r.steps;
    bool going = stepGame(&run, &input, r.draw, size, &hashes);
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
    // A replay is announced only once saved.
    int replay = savedReplay(r, run, play);
    if (replay > 0)
        printf("replay %i\n", replay);
    else if (replay < 0)
        status = 1;
    printf("score %i\nsteps %i\nhash %016" PRIx64 "\n", Game::getScore(), Entity::time, worldHash());
    // Every save that failed (a replay, the progress of a campaign win) has
    // said so in a line of its own.
    if (failedDocumentSaves() != failedSaves && status == 0)
        status = 1;

    if (!writeChain())
        status = 1;
    if (!r.hashesIn.empty() && !sameChain(hashes.lines(), files.expected))
        status = 3;
    return status;
}

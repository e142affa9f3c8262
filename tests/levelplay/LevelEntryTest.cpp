// Starting a level or a replay without the menus: by index or path, from the
// environment, and the game's exit on a bad value.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "levelplay/LevelEntry.h"
#include "levelplay/Replay.h"
#include "screens/StateConfirmScore.h"
#include "screens/StateFirstMenu.h"
#include "screens/StateRestartGame.h"
#include "support/PlayTestSupport.h"

using namespace playtest;

namespace {
// Sets an environment variable for the life of the guard.
class EnvironmentGuard {
public:
    // Records whether the variable was set and copies its text before changing it, since the
    // pointer from getenv may not survive a later setenv; a null value unsets the variable.
    EnvironmentGuard(const char* name_, const char* value) : name(name_) {
        const char* old = getenv(name);
        had = old != nullptr;
        if (had)
            previous = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Puts back the saved text, or unsets the variable if it was absent; guards declared together
    // are undone in reverse order of construction.
    ~EnvironmentGuard() {
        if (had)
            setenv(name, previous.c_str(), 1);
        else
            unsetenv(name);
    }

private:
    // Holds the caller's pointer, not a copy; every guard here is given a string literal.
    const char* name;
    bool had = false;
    std::string previous;
};

class LevelEntry : public PlayTest {
protected:
    // The mode of a play screen, told by where its end leads.
    static std::string modeOf(StatePlay* play) {
        // Zeroes the score, marks the game finished and runs one idle step; the screen that the
        // end moves to tells the mode: the score confirmation for infinity, a restart for
        // campaign, the first menu for tutorial, and "?" for anything else.
        LevelRun run(play);
        Game::setScore(0);
        StatePlay::gameIsFinished = true;
        idle(run);
        if (dynamic_cast<StateConfirmScore*>(run.next))
            return "infinity";
        if (dynamic_cast<StateRestartGame*>(run.next))
            return "campaign";
        if (dynamic_cast<StateFirstMenu*>(run.next))
            return "tutorial";
        return "?";
    }
};
}  // namespace

TEST_F(LevelEntry, LevelsByIndexOrPath) {
    // A level script outside the usual folders, added by the test, still opens by path and plays
    // as a campaign level.
    const std::string unused = "/data/levels/unused/old/old.lua";
    addLevel(unused, countingLevel);
    struct Case {
        std::string level;
        const char* mode;
    } cases[] = {
        {"1002", "infinity"},       {infinityPath, "infinity"}, {"1", "campaign"},
        {campaignPath, "campaign"}, {tutorialPath, "tutorial"}, {unused, "campaign"},
    };
    for (const Case& c : cases) {
        std::string error;
        StatePlay* play = newPlayScreenForLevel(c.level, &error);
        ASSERT_NE(play, nullptr) << c.level << ": " << error;
        EXPECT_EQ(modeOf(play), c.mode) << c.level;
    }
    // Refused values: indexes that have no level, a sign, trailing text, the empty string, a
    // script that is not a level, a missing level, and a number too long for an int; each gives
    // null and a non-empty message.
    for (const char* bad : {"999", "1008", "-1", "12x", "", "/data/graphics/joystickGraphic.lua",
                            "/data/levels/infinity/nowhere/nowhere.lua", "99999999999"}) {
        std::string error;
        EXPECT_EQ(newPlayScreenForLevel(bad, &error), nullptr) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST_F(LevelEntry, ReplaysFromTheEnvironment) {
    int id = recordGame(30);
    // A web replay that is refused as damaged, used below as a bad target for ZORBIX_REPLAY with
    // ZORBIX_REPLAY_WEB set.
    dir.writeDocument("replay_web_7.txt", infinityPath + "\n1\n0\n1\n1073741825\nabcd");
    std::string error;
    {
        EnvironmentGuard level("ZORBIX_LEVEL", nullptr), replay("ZORBIX_REPLAY", nullptr);
        // With neither variable set, the result is null with an empty error, which separates
        // "nothing asked for" from a refused value.
        EXPECT_EQ(playScreenFromEnvironment(&error), nullptr);
        EXPECT_EQ(error, "");
    }
    {
        // The id of the replay just recorded, with ZORBIX_REPLAY_WEB unset, opens the local
        // replay, and the screen plays back all 30 of its recorded steps.
        EnvironmentGuard replay("ZORBIX_REPLAY", std::to_string(id).c_str()), web("ZORBIX_REPLAY_WEB", nullptr);
        State* screen = playScreenFromEnvironment(&error);
        ASSERT_NE(dynamic_cast<StatePlay*>(screen), nullptr) << error;
        EXPECT_EQ(static_cast<StatePlay*>(screen)->getReplay()->getSizeOfReplay(), 30);
        delete screen;
    }
    struct Bad {
        const char* id;
        const char* web;
    } bad[] = {{"7", "1"}, {"7", nullptr}, {"abc", nullptr}, {"-3", nullptr}, {"99999999999", nullptr}};
    // Bad ids: the damaged web replay, a local replay that was never recorded, text, a negative id
    // and one past the range of an int; every message begins with the variable it came from.
    for (const Bad& b : bad) {
        EnvironmentGuard replay("ZORBIX_REPLAY", b.id), web("ZORBIX_REPLAY_WEB", b.web);
        EXPECT_EQ(playScreenFromEnvironment(&error), nullptr) << b.id;
        EXPECT_NE(error.find("ZORBIX_REPLAY="), std::string::npos) << error;
    }
    EnvironmentGuard level("ZORBIX_LEVEL", "1010");
    EXPECT_EQ(playScreenFromEnvironment(&error), nullptr);
    EXPECT_EQ(error, "ZORBIX_LEVEL=1010: no level has the index 1010");
}

// A refused replay is refused for the first check it fails, and only that one is told.
TEST_F(LevelEntry, ARefusedReplayTellsItsOneCause) {
    // The name newPlaybackScreen(8, true, ...) looks for, inside the test's documents folder.
    std::string path = dir.root + "/data/replay_web_8.txt";
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    } cases[] = {
        {"missing", "", "replay_web_8.txt does not exist"},
        {"header cut short", infinityPath + "\n1\n0\n", "replay_web_8.txt is damaged: "},
        {"length off by a byte", infinityPath + "\n1\n0\n1\n1\nabc", "replay_web_8.txt is damaged: "},
        {"campaign level", campaignPath + "\n1\n0\n1\n1\nabcd",
         "replay_web_8.txt is of \"/data/levels/campaign0/digest/digest.lua\", not of an infinity level"},
        {"unknown ship", infinityPath + "\n1\n9\n1\n1\nabcd", "replay_web_8.txt is of an unknown ship (9)"},
        // A name that is no readable file: a folder, and a device with no end.
        {"folder", "", "replay_web_8.txt cannot be read (it is a folder)"},
        {"endless", "", "replay_web_8.txt cannot be read (it is not a regular file)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the file, link or empty folder that the case before left, so each case starts
        // from nothing at this name.
        remove(path.c_str());
        if (!c.bytes.empty())
            dir.writeDocument("replay_web_8.txt", c.bytes);
        if (std::string(c.name) == "folder") {
            ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
        } else if (std::string(c.name) == "endless") {
            // /dev/zero reads without end; it is refused as not a regular file.
            ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0);
        }
        std::string error;
        EXPECT_EQ(newPlaybackScreen(8, true, &error), nullptr);
        // rfind from position 0 checks only that the message starts with the expected text, so the
        // damaged cases need not match the detail after the colon.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

TEST_F(LevelEntry, TheGameExitsWithAMessageOnABadReplay) {
    dir.writeDocument("replay_web_7.txt", infinityPath + "\n1\n0\n1\n1073741825\nabcd");
    struct Case {
        const char* variables;
        const char* message;
    } cases[] = {
        {"ZORBIX_REPLAY=7 ZORBIX_REPLAY_WEB=1", "ZORBIX_REPLAY=7: replay_web_7.txt is damaged"},
        {"ZORBIX_REPLAY=12", "ZORBIX_REPLAY=12: replay_local_12.txt does not exist\n"},
        {"ZORBIX_REPLAY=x", "ZORBIX_REPLAY=x: expected a replay id"},
    };
    for (const Case& c : cases) {
        // Runs the built game as a child process with the variables of the case, headless and with
        // the null audio driver; 2>&1 merges its error output into the captured text.
        std::string command = std::string("ZORBIX_HEADLESS=1 ZORBIX_FRAMES=5 ALSOFT_DRIVERS=null ") + c.variables +
                              " '" ZORBIX_GAME_DIR "/zorbix2' 2>&1";
        FILE* p = popen(command.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        char buffer[512];
        // Reads until fread returns 0 at the end of the pipe; pclose then waits for the child and
        // returns its wait status.
        while (size_t n = fread(buffer, 1, sizeof buffer, p))
            out.append(buffer, n);
        int status = pclose(p);
        ASSERT_TRUE(WIFEXITED(status)) << out;
        // Every bad value must end the game through a normal exit with status 1 and print its
        // message.
        EXPECT_EQ(WEXITSTATUS(status), 1) << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
}

// Names and values from outside (the environment, a file's name, the level
// path in a replay's header) are shown escaped: no byte of them acts on the
// terminal, and a plain one shows as it is.
TEST_F(LevelEntry, NamesFromOutsideAreShownEscaped) {
    addLevel("/data/graphics/odd\033[2J.lua", countingLevel);
    dir.writeDocument("replay_web_9.txt", "/data/\033[2Jx\xff.lua\n1\n0\n1\n1\nabcd");
    // Traced through the last case: the path keeps its first 6 + 73 + 1 = 80 bytes, so the first
    // ESC is shown as "\x1b", and everything after it is replaced by "...".
    const std::string longPath = "/data/" + std::string(73, 'x') + "\033\033[2J";
    dir.writeDocument("replay_web_10.txt", longPath + "\n1\n0\n1\n1\nabcd");
    struct Case {
        const char* variable;
        std::string value;
        const char* web;
        std::string message;
    } cases[] = {
        {"ZORBIX_LEVEL", "/data/levels/plain.lua", nullptr,
         "ZORBIX_LEVEL=/data/levels/plain.lua: no level script \"/data/levels/plain.lua\" in the store"},
        {"ZORBIX_LEVEL", "/data/\033[2Jx\r.lua", nullptr,
         "ZORBIX_LEVEL=/data/\\x1b[2Jx\\r.lua: no level script \"/data/\\x1b[2Jx\\r.lua\" in the store"},
        {"ZORBIX_LEVEL", "a\tb\nc\\d\x7f\xc3\xa9", nullptr,
         "ZORBIX_LEVEL=a\\tb\\nc\\\\d\\x7f\\xc3\\xa9: no level script \"a\\tb\\nc\\\\d\\x7f\\xc3\\xa9\" in the store"},
        {"ZORBIX_LEVEL", "/data/graphics/odd\033[2J.lua", nullptr,
         "ZORBIX_LEVEL=/data/graphics/odd\\x1b[2J.lua: \"/data/graphics/odd\\x1b[2J.lua\" is not a level script"},
        {"ZORBIX_REPLAY", "1\033[2J", nullptr, "ZORBIX_REPLAY=1\\x1b[2J: expected a replay id"},
        {"ZORBIX_REPLAY", "\001\r", nullptr, "ZORBIX_REPLAY=\\x01\\r: expected a replay id"},
        {"ZORBIX_REPLAY", "9", "1",
         "ZORBIX_REPLAY=9: replay_web_9.txt is of \"/data/\\x1b[2Jx\\xff.lua\", not of an infinity level"},
        // The cut counts the path's own bytes: one escape before it.
        {"ZORBIX_REPLAY", "10", "1",
         "ZORBIX_REPLAY=10: replay_web_10.txt is of \"/data/" + std::string(73, 'x') +
             "\\x1b...\", not of an infinity level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.value));
        bool level = std::string(c.variable) == "ZORBIX_LEVEL";
        // Each case sets one of the two variables and unsets the other, so a value left over from
        // the case before cannot decide the result.
        EnvironmentGuard levelSetting("ZORBIX_LEVEL", level ? c.value.c_str() : nullptr),
            replaySetting("ZORBIX_REPLAY", level ? nullptr : c.value.c_str()), web("ZORBIX_REPLAY_WEB", c.web);
        std::string error;
        EXPECT_EQ(playScreenFromEnvironment(&error), nullptr);
        EXPECT_EQ(error, c.message);
        // Every byte of the message must be printable ASCII: ESC, CR, tab, newline, DEL and bytes
        // above 0x7f are written as escapes, and a backslash is doubled.
        EXPECT_TRUE(std::all_of(error.begin(), error.end(), [](unsigned char b) { return b >= 0x20 && b < 0x7f; }))
            << testing::PrintToString(error);
    }
    // A file's own name, as another program may give it.
    EXPECT_EQ(Replay::whyNotPlayable("replay\033[2J\r.txt"), "replay\\x1b[2J\\r.txt does not exist");
}

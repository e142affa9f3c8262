// The game program run headless: frame limit, screenshot, start-up failures.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/CommandOutput.h"
#include "support/FolderHolder.h"
#include "support/ScratchFolder.h"

extern char** environ;

namespace {

struct GameRun {
    int status = -1;
    std::string errors;
};

// Runs the game in its working directory with extra environment settings and
// the tests' documents folder, unless the settings name another; the desktop
// back end gets no display to open its window on. Its standard output is
// closed when asked.
GameRun runGame(const std::vector<std::string>& settings, bool headless = true, bool closedOutput = false) {
    bool ownDocuments = std::none_of(settings.begin(), settings.end(),
                                     [](const std::string& s) { return s.rfind("ZORBIX_DOCUMENTS=", 0) == 0; });
    std::vector<std::string> env;
    for (char** e = environ; *e; e++) {
        std::string entry = *e;
        bool setting = entry.rfind("ZORBIX_", 0) == 0 && (entry.rfind("ZORBIX_DOCUMENTS=", 0) != 0 || !ownDocuments);
        if (!setting && entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("WAYLAND_DISPLAY=", 0) != 0)
            env.push_back(entry);
    }
    if (headless)
        env.push_back("ZORBIX_HEADLESS=1");
    for (const std::string& s : settings)
        env.push_back(s);
    std::vector<char*> envp;
    for (std::string& s : env)
        envp.push_back(&s[0]);
    envp.push_back(nullptr);

    ScratchFolder scratch;
    std::string errorsPath = scratch.path("errors.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (closedOutput)
        posix_spawn_file_actions_addclose(&actions, 1);
    std::string program = std::string(ZORBIX_GAME_DIR) + "/zorbix2";
    char* argv[] = {&program[0], nullptr};
    pid_t pid;
    GameRun run;
    EXPECT_EQ(chdir(ZORBIX_GAME_DIR), 0);
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errorsPath);
    std::stringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    return run;
}

// Reads a PNG: width, height and how many pixels are not black.
bool readPng(const std::string& path, int* width, int* height, int* lit) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_read_png(png, info, PNG_TRANSFORM_STRIP_16 | PNG_TRANSFORM_EXPAND, nullptr);
    *width = (int)png_get_image_width(png, info);
    *height = (int)png_get_image_height(png, info);
    int channels = png_get_channels(png, info);
    png_bytepp rows = png_get_rows(png, info);
    *lit = 0;
    for (int y = 0; y < *height; y++)
        for (int x = 0; x < *width; x++) {
            png_bytep p = rows[y] + x * channels;
            if (p[0] || p[1] || p[2])
                (*lit)++;
        }
    png_destroy_read_struct(&png, &info, nullptr);
    fclose(f);
    return true;
}

// Whether a message's only byte outside printable ASCII is its final newline.
bool onlyTheLastByteIsAControl(const std::string& message) {
    auto odd = std::find_if(message.begin(), message.end(), [](unsigned char b) { return b < 0x20 || b > 0x7e; });
    return !message.empty() && odd == message.end() - 1 && message.back() == '\n';
}

}  // namespace

// The last frame is written however the game ends: at the frame limit, or
// when Escape on the title ends the process in the middle of a frame (the
// limit there only stops a game that failed to quit).
TEST(Program, WritesTheLastFrameHoweverTheGameEnds) {
    ScratchFolder scratch;
    std::string base = scratch.path("zorbix-program-test");
    std::ofstream(base + ".input") << "20 key Escape down\n21 key Escape up\n";
    const std::vector<std::string> endings[] = {
        {"ZORBIX_FRAMES=5"},
        {"ZORBIX_FRAMES=600", "ZORBIX_INPUT=" + base + ".input"},
    };
    for (const std::vector<std::string>& ending : endings) {
        std::string shot = base + ".png";
        std::vector<std::string> settings = ending;
        settings.push_back("ZORBIX_SCREENSHOT=" + shot);
        GameRun run = runGame(settings);
        EXPECT_EQ(run.status, 0) << run.errors;
        int width = 0, height = 0, lit = 0;
        ASSERT_TRUE(readPng(shot, &width, &height, &lit)) << ending.back();
        EXPECT_EQ(width, 1024);
        EXPECT_EQ(height, 600);
        EXPECT_GT(lit, 0);
        remove(shot.c_str());
    }
}

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The screenshot is an output the user names: a link is followed and the file
// it names replaced whole; a device or a fifo is written in place and stays
// what it was (a fifo with no reader fails at once); nothing beside it is
// written through, and what a killed write left beside it goes.
TEST(Program, TheScreenshotGoesWhereItsNameLeads) {
    ScratchFolder scratch;
    std::string base = scratch.path("zorbix-program-test");
    std::string shot = base + ".png", outside = base + ".outside";
    std::string hidden = scratch.path(".zorbix-program-test.png.tmp");
    struct Case {
        const char* name;
        std::function<void()> obstacle;
        std::string error;  // the last line, when it fails
        std::function<void()> check;
    } cases[] = {
        {"a link to a file", [&] { ASSERT_EQ(symlink(outside.c_str(), shot.c_str()), 0); }, "",
         [&] {
             struct stat info;
             ASSERT_EQ(lstat(shot.c_str(), &info), 0);
             EXPECT_TRUE(S_ISLNK(info.st_mode));
             EXPECT_EQ(contentsOf(outside).substr(1, 3), "PNG");
         }},
        {"what a killed write left, and a link beside it",
         [&] {
             std::ofstream(hidden) << "half a frame";
             ASSERT_EQ(symlink(outside.c_str(), (shot + ".part").c_str()), 0);
         },
         "",
         [&] {
             EXPECT_NE(access(hidden.c_str(), F_OK), 0);
             EXPECT_EQ(contentsOf(outside), "the player's notes\n");
             EXPECT_EQ(contentsOf(shot).substr(1, 3), "PNG");
         }},
        {"a device", [&] { ASSERT_EQ(symlink("/dev/null", shot.c_str()), 0); }, "",
         [&] {
             char target[16] = {};
             EXPECT_EQ(readlink(shot.c_str(), target, sizeof target - 1), 9);
             EXPECT_EQ(contentsOf(outside), "the player's notes\n");
         }},
        {"a fifo with no reader", [&] { ASSERT_EQ(mkfifo(shot.c_str(), 0600), 0); },
         "cannot write the screenshot " + shot + ": No such device or address\n",
         [&] {
             struct stat info;
             ASSERT_EQ(lstat(shot.c_str(), &info), 0);
             EXPECT_TRUE(S_ISFIFO(info.st_mode));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(outside) << "the player's notes\n";
        c.obstacle();
        GameRun run = runGame({"ZORBIX_FRAMES=2", "ZORBIX_SCREENSHOT=" + shot});
        EXPECT_EQ(run.status, c.error.empty() ? 0 : 1) << run.errors;
        if (!c.error.empty()) {
            size_t at = run.errors.rfind("cannot write the screenshot ");
            ASSERT_NE(at, std::string::npos) << run.errors;
            EXPECT_EQ(run.errors.substr(at), c.error);
        }
        c.check();
        for (const std::string& name : {shot, shot + ".part", outside, hidden})
            remove(name.c_str());
    }
}

TEST(Program, StartUpFailuresEndWithStatusOne) {
    // A bad setting is told in the user's terms, as the only line: the file,
    // the line number and the line, never the name of a step inside the game.
    ScratchFolder scratch;
    std::string script = scratch.path("zorbix-program-test.input");
    std::ofstream(script) << "1 touch 4 100 50\n# a comment\n3 fly away\n";
    struct Case {
        std::vector<std::string> settings;
        std::string message;
    } cases[] = {
        {{"ZORBIX_FRAMES=ten"}, "ZORBIX_FRAMES must be a positive number of frames\n"},
        {{"ZORBIX_INPUT=/nonexistent/input.txt"},
         "ZORBIX_INPUT: cannot read /nonexistent/input.txt: No such file or directory\n"},
        {{"ZORBIX_INPUT=/tmp", "ZORBIX_FRAMES=2"}, "ZORBIX_INPUT: cannot read /tmp: it is a folder\n"},
        {{"ZORBIX_INPUT=" + script},
         "ZORBIX_INPUT " + script +
             ":3: cannot read \"3 fly away\": unknown event \"fly\" (touch, move, release, "
             "key, exit, swipedown, windowstate, active, inactive)\n"},
        // A value from outside is shown escaped: nothing of it acts on the terminal.
        {{"ZORBIX_LEVEL=/data/\033[2Jx\r.lua"},
         "ZORBIX_LEVEL=/data/\\x1b[2Jx\\r.lua: no level script \"/data/\\x1b[2Jx\\r.lua\" in the store\n"},
        {{"ZORBIX_REPLAY=1\033[2J"}, "ZORBIX_REPLAY=1\\x1b[2J: expected a replay id\n"},
    };
    for (const Case& c : cases) {
        GameRun run = runGame(c.settings);
        EXPECT_EQ(run.status, 1) << c.settings[0];
        EXPECT_EQ(run.errors, c.message);
    }
    // SDL names the driver the environment asked for.
    GameRun driver = runGame({"SDL_VIDEODRIVER=\033[2Jx\r"}, false);
    EXPECT_EQ(driver.status, 1);
    EXPECT_EQ(driver.errors.rfind("cannot open the window (\\x1b[2Jx\\r", 0), 0u) << driver.errors;
    EXPECT_TRUE(onlyTheLastByteIsAControl(driver.errors)) << driver.errors;
    remove(script.c_str());
    GameRun noDisplay = runGame({}, false);
    EXPECT_EQ(noDisplay.status, 1);
    EXPECT_EQ(noDisplay.errors.rfind("cannot open the window (", 0), 0u) << noDisplay.errors;
    EXPECT_EQ(noDisplay.errors.find('\n'), noDisplay.errors.size() - 1) << noDisplay.errors;
    GameRun orientation = runGame({"ORIENTATION=45", "ZORBIX_FRAMES=1"});
    EXPECT_EQ(orientation.status, 1);
    EXPECT_NE(orientation.errors.find("glwin_init_egl failed\n"), std::string::npos) << orientation.errors;
    EXPECT_NE(orientation.errors.find("Navigator returned an unexpected orientation angle.\n"), std::string::npos);
}

TEST(Program, UnwritableScreenshotIsAFailure) {
    struct Case {
        std::string path, shown;
    } cases[] = {
        {"/nonexistent/dir/shot.png", "/nonexistent/dir/shot.png"},
        {"/nonexistent/\033[2J\r\t\\\x01\xc3\xa9/shot.png", "/nonexistent/\\x1b[2J\\r\\t\\\\\\x01\\xc3\\xa9/shot.png"},
    };
    for (const Case& c : cases) {
        GameRun run = runGame({"ZORBIX_FRAMES=2", "ZORBIX_SCREENSHOT=" + c.path});
        EXPECT_EQ(run.status, 1);
        // The last line, whole: the audio may have said before it that there
        // is no device.
        size_t at = run.errors.rfind("cannot write the screenshot ");
        ASSERT_NE(at, std::string::npos) << run.errors;
        EXPECT_TRUE(at == 0 || run.errors[at - 1] == '\n') << run.errors;
        EXPECT_EQ(run.errors.substr(at), "cannot write the screenshot " + c.shown + ": No such file or directory\n");
    }
    // A document the game keeps, by name or through a link, stays the
    // player's: the game writes it, never the frame over it.
    std::string prefs = std::string(getenv("ZORBIX_DOCUMENTS")) + "/prefs.txt";
    ScratchFolder scratch;
    std::string link = scratch.path("zorbix-program-test.png");
    std::ofstream(prefs) << "nickName = \"Keep\"\nprefVersion = 4\n";
    ASSERT_EQ(symlink(prefs.c_str(), link.c_str()), 0);
    for (const std::string& shot : {prefs, link}) {
        GameRun run = runGame({"ZORBIX_FRAMES=2", "ZORBIX_SCREENSHOT=" + shot});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.errors.find("cannot write the screenshot " + shot +
                                  ": it is a file the game keeps in its documents folder\n"),
                  std::string::npos)
            << run.errors;
        std::ifstream in(prefs);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("Keep"), std::string::npos) << "not the preferences: " << text.substr(0, 8);
    }
    remove(link.c_str());
    remove(prefs.c_str());
    // Nor is any other name in that folder or below a document in it, or the
    // folder; nor anything the game reads: a name in its resource folder (here
    // through a link to it), the input. All are refused at start-up, before
    // anything is written. The name in the resource folder is the process's
    // own, and never made.
    std::string input = scratch.path("zorbix-program-test.input");
    std::string resources = scratch.path("resources");
    std::string made = "zorbix-program-test-" + std::to_string(getpid()) + ".png";
    std::ofstream(input) << "3 key Up down\n";
    std::ofstream(prefs) << "prefVersion = 4\n";
    ASSERT_EQ(symlink((std::string(ZORBIX_GAME_DIR) + "/app/native").c_str(), resources.c_str()), 0);
    struct Refusal {
        std::string shot, why, made;
    } refusals[] = {
        {std::string(getenv("ZORBIX_DOCUMENTS")) + "/shot.png", "it is a file the game keeps in its documents folder",
         std::string(getenv("ZORBIX_DOCUMENTS")) + "/shot.png"},
        {getenv("ZORBIX_DOCUMENTS"), "it is the game's documents folder", ""},
        {prefs + "/shot.png", "it is a file the game keeps in its documents folder", ""},
        {resources + "/" + made, "it is in the game's resource folder, which the game reads",
         std::string(ZORBIX_GAME_DIR) + "/app/native/" + made},
        {input, "it is the file ZORBIX_INPUT names, which the game reads", ""},
    };
    for (const Refusal& r : refusals) {
        GameRun run = runGame({"ZORBIX_FRAMES=2", "ZORBIX_INPUT=" + input, "ZORBIX_SCREENSHOT=" + r.shot});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errors, "cannot write the screenshot " + r.shot + ": " + r.why + "\n");
        if (!r.made.empty()) {
            EXPECT_NE(access(r.made.c_str(), F_OK), 0) << r.made;
            remove(r.made.c_str());
        }
    }
    EXPECT_EQ(contentsOf(input), "3 key Up down\n");
    EXPECT_EQ(contentsOf(prefs), "prefVersion = 4\n");
    remove(prefs.c_str());
    remove(input.c_str());
    remove(resources.c_str());
}

// A standard output closed at start-up is no output, by any of its names,
// though a file the game opens (its music) takes its number.
TEST(Program, AClosedStandardOutputIsNoScreenshot) {
    for (const char* name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
        GameRun run = runGame({"ZORBIX_FRAMES=5", std::string("ZORBIX_SCREENSHOT=") + name}, true, true);
        EXPECT_EQ(run.status, 1) << name;
        size_t at = run.errors.rfind("cannot write the screenshot ");
        ASSERT_NE(at, std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.substr(at),
                  std::string("cannot write the screenshot ") + name + ": No such file or directory\n");
    }
}

// One game or simulator at a time on a documents folder: a second one says
// so and ends before it reads or writes anything there, and the hold goes
// with the first however it ends.
TEST(Program, ADocumentsFolderInUseIsRefused) {
    std::string documents = getenv("ZORBIX_DOCUMENTS");
    FolderHolder holder(documents);
    ASSERT_TRUE(holder.held());
    auto listing = [&documents] { return commandOutput("ls -lA --time-style=full-iso '" + documents + "'"); };
    std::string before = listing();
    GameRun refused = runGame({"ZORBIX_FRAMES=2"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.errors, "the documents folder " + documents +
                                  " is in use by another running game or simulator (ZORBIX_DOCUMENTS gives each run "
                                  "its own)\n");
    EXPECT_EQ(listing(), before);
    holder.kill();
    GameRun after = runGame({"ZORBIX_FRAMES=2"});
    EXPECT_EQ(after.status, 0) << after.errors;
}

// A documents folder that cannot be made (its parent missing, a file or a
// dangling link at its name) is refused at start-up in one line naming it
// and the cause, status 1, and nothing is made: no parent, nothing where
// the link leads.
TEST(Program, ADocumentsFolderThatCannotBeMadeIsRefused) {
    ScratchFolder scratch;
    scratch.write("file", "");
    ASSERT_EQ(symlink("nowhere", scratch.path("dangling").c_str()), 0);
    struct Case {
        std::string folder;
        int cause;
    } cases[] = {
        {scratch.path("missing/data"), ENOENT},
        {scratch.path("file"), EEXIST},
        {scratch.path("dangling"), EEXIST},
    };
    for (const Case& c : cases) {
        GameRun run = runGame({"ZORBIX_FRAMES=2", "ZORBIX_DOCUMENTS=" + c.folder});
        EXPECT_EQ(run.status, 1) << c.folder;
        EXPECT_EQ(run.errors, "the documents folder " + c.folder + " cannot be made: " + strerror(c.cause) +
                                  " (ZORBIX_DOCUMENTS names another)\n");
    }
    EXPECT_EQ(commandOutput("ls -A '" + scratch.root + "'"), "dangling\nfile\n");
}

// The game's paths follow the working directory wherever it moves: a kept path
// must never outlive a change of directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/myfopen.h"

namespace {

std::string currentDirectory() {
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

}  // namespace

TEST(WorkingDirectory, PathsFollowEveryMove) {
    std::string previous = currentDirectory();
    char pattern[] = "/tmp/zorbix_cwd_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string root = pattern;
    std::string a = root + "/a", b = root + "/b", c = root + "/c";
    ASSERT_EQ(mkdir(a.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(b.c_str(), 0700), 0);

    // Each step moves, renames or removes folders; then the resource path must
    // be built on the folder we are in ("" once it is gone).
    struct Step {
        const char* what;
        bool (*act)(const std::string& root);
        std::string inside;
    };
    const Step steps[] = {
        {"enter a", [](const std::string& r) { return chdir((r + "/a").c_str()) == 0; }, a},
        {"enter b", [](const std::string& r) { return chdir((r + "/b").c_str()) == 0; }, b},
        {"back to a", [](const std::string& r) { return chdir((r + "/a").c_str()) == 0; }, a},
        {"a renamed to c while inside",
         [](const std::string& r) { return rename((r + "/a").c_str(), (r + "/c").c_str()) == 0; }, c},
        {"a made again while inside c", [](const std::string& r) { return mkdir((r + "/a").c_str(), 0700) == 0; }, c},
        {"c removed while inside", [](const std::string& r) { return rmdir((r + "/c").c_str()) == 0; }, ""},
        {"enter the new a", [](const std::string& r) { return chdir((r + "/a").c_str()) == 0; }, a},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(step.act(root)) << step.what;
        std::string expected = step.inside.empty() ? "" : step.inside + "/app/native/x.wav";
        EXPECT_EQ(pathToRessource("/x.wav"), expected) << step.what;
        // Asked again: the answer now comes from what the first one kept.
        EXPECT_EQ(pathToRessource("/x.wav"), expected) << step.what;
    }

    ASSERT_EQ(chdir(previous.c_str()), 0);
    std::string command = "rm -rf '" + root + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

// The kept path outlives every thread, the main one included: a file is still
// named after the program's own objects are gone, at exit (the screenshot),
// here from a directory other than the one kept.
TEST(WorkingDirectory, PathsAreStillFoundAtExit) {
    char pattern[] = "/tmp/zorbix_cwd_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    static std::string root;
    root = pattern;
    const std::string first = root + "/a folder with a name longer than a short string",
                      second = root + "/another folder with a name longer than a short string";
    ASSERT_EQ(mkdir(first.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(second.c_str(), 0700), 0);
    fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string seen;
        if (chdir(first.c_str()) != 0 || !workingDirectory(seen) || seen != first)
            _exit(2);
        atexit([] {
            std::string expected = root + "/another folder with a name longer than a short string", now;
            for (int i = 0; i < 20; i++) {
                if (chdir((i % 2 ? root : expected).c_str()) != 0 || !workingDirectory(now) ||
                    now != (i % 2 ? root : expected))
                    _exit(3);
                std::string churn(now.size() * (i + 1), 'x');
            }
            // The handlers registered before this one are not run: they may
            // wait on locks that another thread held at the fork.
            _exit(0);
        });
        exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    ASSERT_EQ(std::system(("rm -rf '" + root + "'").c_str()), 0);
}

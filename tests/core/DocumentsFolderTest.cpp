// The documents folder as outputs see it: no name in it or below it, by any
// spelling or link, and no document by another name, is an output's; and one
// process holds it at a time.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "core/myfopen.h"
#include "support/FolderHolder.h"
#include "support/TempGameDir.h"

TEST(DocumentsFolder, NoOutputGoesIntoIt) {
    TempGameDir dir;
    const std::string data = dir.root + "/data";
    dir.writeDocument("prefs.txt", "prefVersion = 4\n");
    dir.write("notes.txt", "mine\n");
    ASSERT_EQ(mkdir((data + "/sub").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((dir.root + "/beside").c_str(), 0700), 0);
    ASSERT_EQ(symlink("data", (dir.root + "/docs").c_str()), 0);
    ASSERT_EQ(symlink("data/new.png", (dir.root + "/into.png").c_str()), 0);
    ASSERT_EQ(link((data + "/prefs.txt").c_str(), (dir.root + "/settings.txt").c_str()), 0);
    struct Case {
        std::string path;
        bool refused;
    } cases[] = {
        {data + "/prefs.txt", true},
        {data + "/shot.png", true},
        {data, true},
        {data + "/", true},
        {data + "/sub/x.png", true},
        {data + "/missing/x.png", true},
        {dir.root + "/docs/shot.png", true},
        {dir.root + "/into.png", true},
        {dir.root + "/settings.txt", true},
        {dir.root + "/beside/../data/x.png", true},
        {"data/x.png", true},
        {data + "/sub/../../notes.txt", false},
        {dir.root + "/notes.txt", false},
        {dir.root + "/beside/x.png", false},
        {dir.root + "/data.png", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isGameDocumentPath(c.path), c.refused) << c.path;
}

TEST(DocumentsFolder, ASecondProcessIsRefused) {
    TempGameDir dir;
    FolderHolder holder(dir.root + "/data");
    ASSERT_TRUE(holder.held());
    // Asked from a process of its own, so that this one holds nothing after.
    pid_t second = fork();
    ASSERT_GE(second, 0);
    if (second == 0) {
        std::string refusal;
        bool held = holdDocumentsFolder(&refusal);
        _exit(!held && refusal == "the documents folder " + dir.root +
                                      "/data is in use by another running game or simulator (ZORBIX_DOCUMENTS "
                                      "gives each run its own)"
                  ? 0
                  : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(second, &status, 0), second);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    holder.kill();
    FolderHolder next(dir.root + "/data");
    EXPECT_TRUE(next.held()) << "the hold outlived its process";
}

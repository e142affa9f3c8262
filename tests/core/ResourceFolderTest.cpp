// The resource folder as outputs see it: the folder, no name in it or below
// it, by any spelling or link, and no resource by another name, is an
// output's; the game reads them all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/myfopen.h"
#include "support/TempGameDir.h"

TEST(ResourceFolder, NoOutputGoesIntoIt) {
    TempGameDir dir;
    const std::string native = dir.root + "/app/native";
    dir.writeResource("music.mp3", "ID3");
    dir.write("notes.txt", "mine\n");
    dir.write("outside.wav", "RIFF");
    ASSERT_EQ(mkdir((native + "/sub").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((dir.root + "/beside").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((dir.root + "/apple").c_str(), 0700), 0);
    ASSERT_EQ(symlink("app/native", (dir.root + "/res").c_str()), 0);
    ASSERT_EQ(symlink("app/native/new.png", (dir.root + "/into.png").c_str()), 0);
    ASSERT_EQ(symlink("app/native/music.mp3", (dir.root + "/shot.png").c_str()), 0);
    // A resource that is a link out of the folder.
    ASSERT_EQ(symlink("../../outside.wav", (native + "/linked.wav").c_str()), 0);
    struct Case {
        std::string path;
        bool refused, itself;
    } cases[] = {
        {"app", true, true},
        {"app/", true, true},
        {dir.root + "/app", true, true},
        {"app/native", true, false},
        {"app/native/music.mp3", true, false},
        {native + "/new.png", true, false},
        {"app/native/sub/x.png", true, false},
        {"app/native/missing/x.png", true, false},
        {"app/README.md", true, false},
        {"res/music.mp3", true, false},
        {"res/new.png", true, false},
        {"into.png", true, false},
        {"shot.png", true, false},
        {"outside.wav", true, false},
        {"beside/../app/native/x.png", true, false},
        {"app/native/../../notes.txt", false, false},
        {"notes.txt", false, false},
        {"beside/x.png", false, false},
        {"apple/x.png", false, false},
        {"app.png", false, false},
    };
    for (const Case& c : cases) {
        bool itself = !c.itself;
        EXPECT_EQ(isGameRessourcePath(c.path, &itself), c.refused) << c.path;
        EXPECT_EQ(itself, c.itself) << c.path;
    }
    // The folder itself a link: where it leads is the folder.
    ASSERT_EQ(rename((dir.root + "/app").c_str(), (dir.root + "/resources").c_str()), 0);
    ASSERT_EQ(symlink("resources", (dir.root + "/app").c_str()), 0);
    bool itself = false;
    EXPECT_TRUE(isGameRessourcePath("resources/native/new.png", &itself));
    EXPECT_FALSE(itself);
    EXPECT_TRUE(isGameRessourcePath(dir.root + "/resources", &itself));
    EXPECT_TRUE(itself);
}

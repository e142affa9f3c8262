// The whole-file writer on its own: it replaces nothing but a file, never
// hands one writer's file to another, removes only what a killed write left
// and it can check, and takes its result from the rename.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/replaceFileWhole.h"
#include "support/InChild.h"
#include "support/KillAtEachStep.h"
#include "support/TempGameDir.h"

namespace {
class ReplaceFileWholeTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_EQ(mkdir(where.c_str(), 0700), 0);
        folder = open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
    }
    void TearDown() override {
        close(folder);
        WholeFileFaults::failWrite = WholeFileFaults::failSync = WholeFileFaults::failClose = false;
        WholeFileFaults::noUnnamedFiles = false;
        WholeFileFaults::beforeStep = nullptr;
    }
    std::string path(const std::string& name) { return where + "/" + name; }
    void put(const std::string& name, const std::string& text, mode_t mode = 0644) {
        int fd = open(path(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
        ASSERT_GE(fd, 0) << name;
        ASSERT_EQ(write(fd, text.data(), text.size()), (ssize_t)text.size());
        close(fd);
    }
    std::string read(const std::string& name) { return dir.readDocument("../w/" + name); }
    // Replaces out.txt with text; write() may do more first.
    bool replace(
        const std::string& text, int* cause, ReplaceFailure* failure = nullptr, bool replacesLink = false,
        const std::function<void()>& meanwhile = [] {}) {
        return replaceFileWholeAt(
            folder, "out.txt", ".out.txt.tmp", 0644,
            [&](FILE* f) {
                meanwhile();
                return fputs(text.c_str(), f) >= 0;
            },
            cause, failure, replacesLink);
    }
    // The names in the folder, hidden ones included, in byte order.
    std::string entries() {
        std::vector<std::string> names;
        DIR* d = opendir(where.c_str());
        while (struct dirent* entry = d ? readdir(d) : nullptr)
            if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
                names.push_back(entry->d_name);
        if (d)
            closedir(d);
        std::sort(names.begin(), names.end());
        std::string text;
        for (const std::string& name : names)
            text += name + " ";
        return text;
    }
    mode_t kindAt(const std::string& name) {
        struct stat info;
        return lstat(path(name).c_str(), &info) == 0 ? info.st_mode & S_IFMT : 0;
    }

    TempGameDir dir;
    const std::string where = dir.root + "/w";
    int folder = -1;
};
}  // namespace

// Only nothing or a regular file is replaced, and a link at the name when the
// caller asks (replaced, never followed); a folder, a fifo, a socket or a
// link is refused and stays as it was, whether it stood there before the
// write or came while the file was written.
TEST_F(ReplaceFileWholeTest, NothingButAFileIsReplaced) {
    dir.write("elsewhere.txt", "elsewhere\n");
    struct Case {
        const char* name;
        std::function<void()> make;
        bool replacesLink;
        int cause;  // 0: replaced
    } cases[] = {
        {"nothing", [] {}, false, 0},
        {"a file", [&] { put("out.txt", "old\n"); }, false, 0},
        {"a link to a file", [&] { ASSERT_EQ(symlink("../elsewhere.txt", path("out.txt").c_str()), 0); }, false,
         EEXIST},
        {"a link to a device", [&] { ASSERT_EQ(symlink("/dev/null", path("out.txt").c_str()), 0); }, false, EEXIST},
        {"a link to a file, links replaced",
         [&] { ASSERT_EQ(symlink("../elsewhere.txt", path("out.txt").c_str()), 0); }, true, 0},
        {"a link to a device, links replaced", [&] { ASSERT_EQ(symlink("/dev/null", path("out.txt").c_str()), 0); },
         true, 0},
        {"a fifo", [&] { ASSERT_EQ(mkfifo(path("out.txt").c_str(), 0600), 0); }, true, EEXIST},
        {"a socket",
         [&] {
             int s = socket(AF_UNIX, SOCK_STREAM, 0);
             struct sockaddr_un address = {};
             address.sun_family = AF_UNIX;
             ASSERT_LT(path("out.txt").size(), sizeof address.sun_path);
             strcpy(address.sun_path, path("out.txt").c_str());
             ASSERT_EQ(bind(s, (struct sockaddr*)&address, sizeof address), 0);
             close(s);
         },
         true, EEXIST},
        {"a folder",
         [&] {
             ASSERT_EQ(mkdir(path("out.txt").c_str(), 0700), 0);
             put("out.txt/keep", "kept\n");
         },
         true, EISDIR},
    };
    for (bool unnamed : {true, false}) {
        WholeFileFaults::noUnnamedFiles = !unnamed;
        for (bool during : {false, true}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.name) + (during ? ", made while written" : "") +
                             (unnamed ? "" : ", named at once"));
                unlink(path("out.txt/keep").c_str());
                if (rmdir(path("out.txt").c_str()) != 0)
                    unlink(path("out.txt").c_str());
                if (during)
                    put("out.txt", "old\n");
                else
                    c.make();
                mode_t kind = kindAt("out.txt");
                int cause = -1;
                ReplaceFailure failure = ReplaceFailure::None;
                bool replaced = replace("new\n", &cause, &failure, c.replacesLink, [&] {
                    if (during) {
                        unlink(path("out.txt").c_str());
                        c.make();
                        kind = kindAt("out.txt");
                    }
                });
                EXPECT_EQ(replaced, c.cause == 0);
                EXPECT_EQ(cause, c.cause);
                EXPECT_EQ(failure, c.cause == 0 ? ReplaceFailure::None : ReplaceFailure::Step);
                if (c.cause == 0) {
                    EXPECT_EQ(kindAt("out.txt"), (mode_t)S_IFREG);
                    EXPECT_EQ(read("out.txt"), "new\n");
                } else {
                    EXPECT_EQ(kindAt("out.txt"), kind);
                }
                EXPECT_EQ(entries(), "out.txt ");
            }
        }
    }
    EXPECT_EQ(dir.readDocument("../elsewhere.txt"), "elsewhere\n");
    struct stat null;
    ASSERT_EQ(lstat("/dev/null", &null), 0);
    EXPECT_TRUE(S_ISCHR(null.st_mode));
}

// A second writer of the same file, run at each step of the first: the
// first always succeeds, its bytes in place unless the second came after its
// rename; the second either puts its bytes there or fails as the file's
// other writer, and neither leaves anything behind.
TEST_F(ReplaceFileWholeTest, TwoWritersAtOnceNeverLoseAWrite) {
    static ReplaceFileWholeTest* test;
    static int at, reached;
    static bool firstInPlace, secondReplaced;
    static int secondCause;
    static ReplaceFailure secondFailure;
    test = this;
    for (bool unnamed : {true, false}) {
        WholeFileFaults::noUnnamedFiles = !unnamed;
        bool interrupted = true;
        for (at = 1; interrupted && at < 30; at++) {
            SCOPED_TRACE(std::string(unnamed ? "" : "named at once, ") + "second at step " + std::to_string(at));
            put("out.txt", "old\n");
            reached = 0;
            firstInPlace = secondReplaced = false;
            secondCause = -1;
            WholeFileFaults::beforeStep = [] {
                if (++reached != at)
                    return;
                WholeFileFaults::beforeStep = nullptr;
                firstInPlace = test->read("out.txt") == "first\n";
                ReplaceFailure failure = ReplaceFailure::None;
                secondReplaced = test->replace("second\n", &secondCause, &failure);
                secondFailure = failure;
                // What the second reports is what it did.
                if (secondReplaced)
                    EXPECT_EQ(test->read("out.txt"), "second\n");
                else
                    EXPECT_NE(test->read("out.txt"), "second\n");
            };
            int cause = -1;
            EXPECT_TRUE(replace("first\n", &cause)) << strerror(cause);
            interrupted = reached >= at;
            WholeFileFaults::beforeStep = nullptr;
            EXPECT_EQ(read("out.txt"), firstInPlace && secondReplaced ? "second\n" : "first\n");
            if (interrupted && !secondReplaced) {
                EXPECT_EQ(secondCause, EBUSY);
                EXPECT_EQ(secondFailure, ReplaceFailure::TemporaryInUse);
            }
            EXPECT_EQ(entries(), "out.txt ");
        }
        EXPECT_FALSE(interrupted);
    }
}

// A write killed at any step, made where unnamed files are not to be had,
// leaves nothing after the next write, however that one makes its file.
// A private name a live write holds, or one the writer never makes, stays.
TEST_F(ReplaceFileWholeTest, WhatAKillLeftGoesAtTheNextWrite) {
    KillAtEachStep kills(30);
    while (kills.next()) {
        SCOPED_TRACE(kills.stop());
        kills.run([&] {
            WholeFileFaults::noUnnamedFiles = true;
            int cause = 0;
            replace("killed\n", &cause);
        });
        int cause = 0;
        ASSERT_TRUE(replace("new\n", &cause)) << strerror(cause);
        EXPECT_EQ(read("out.txt"), "new\n");
        EXPECT_EQ(entries(), "out.txt ");
    }
    EXPECT_TRUE(kills.ranToTheEnd());

    put(".out.txt.tmp.0123456789abcdef", "left\n");
    put(".out.txt.tmp.00000000ffffffff", "held\n");
    put(".out.txt.tmp.0123456789ABCDEF", "not ours\n");
    put(".out.txt.tmp.other", "not ours\n");
    int held = open(path(".out.txt.tmp.00000000ffffffff").c_str(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    int cause = 0;
    EXPECT_TRUE(replace("new\n", &cause)) << strerror(cause);
    EXPECT_EQ(entries(), ".out.txt.tmp.00000000ffffffff .out.txt.tmp.0123456789ABCDEF .out.txt.tmp.other out.txt ");
    close(held);
}

// A file at the temporary name that cannot be opened to see whether a live
// write holds it is never removed, and the write fails; one that opens only
// for writing is checked that way. A private name that cannot be checked
// stays without failing the write. (Run as a user the permissions stop.)
TEST_F(ReplaceFileWholeTest, AFileThatCannotBeCheckedStays) {
    struct Case {
        const char* name;
        const char* temporary;
        mode_t mode;
        int cause;  // 0: replaced
    } cases[] = {
        {"no permission at all", ".out.txt.tmp", 0, EACCES},
        {"write only", ".out.txt.tmp", 0200, 0},
        {"a private name with no permission", ".out.txt.tmp.0123456789abcdef", 0, 0},
    };
    ASSERT_EQ(chmod(dir.root.c_str(), 0711), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(where.c_str(), nobodyId, nobodyId), 0);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(std::system(("rm -rf '" + where + "'/.out*").c_str()), 0);
        // Each failed check is reported, as the checks run in a child of
        // another user when this process is root.
        auto check = [&] {
            std::string failed;
            auto expect = [&failed](bool ok, const std::string& what) {
                if (!ok)
                    failed += what + "; ";
            };
            put("out.txt", "old\n");
            put(c.temporary, "kept\n", c.mode);
            int cause = -1;
            ReplaceFailure failure = ReplaceFailure::None;
            bool replaced = replace("new\n", &cause, &failure);
            expect(replaced == (c.cause == 0), "replaced " + std::to_string(replaced));
            expect(cause == c.cause, std::string("cause ") + strerror(cause));
            expect(failure == (c.cause == 0 ? ReplaceFailure::None : ReplaceFailure::TemporaryInTheWay), "failure");
            expect(read("out.txt") == (c.cause == 0 ? "new\n" : "old\n"), "out.txt holds " + read("out.txt"));
            bool kept = access(path(c.temporary).c_str(), F_OK) == 0;
            expect(kept == (c.mode == 0), "temporary kept " + std::to_string(kept));
            return failed;
        };
        bool ran = false;
        EXPECT_EQ(reportOfChild(check, true, &ran), "");
        EXPECT_TRUE(ran) << "cannot run as an unprivileged user";
    }
}

// Whatever takes the temporary name while the file is written is another
// writer's: the write fails and leaves it, and the old file stays.
TEST_F(ReplaceFileWholeTest, AFailureRemovesOnlyItsOwnFile) {
    for (bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed files" : "named at once");
        WholeFileFaults::noUnnamedFiles = !unnamed;
        put("out.txt", "old\n");
        int cause = -1;
        ReplaceFailure failure = ReplaceFailure::None;
        EXPECT_FALSE(replace("new\n", &cause, &failure, false, [&] {
            unlink(path(".out.txt.tmp").c_str());
            put(".out.txt.tmp", "another's\n");
        }));
        EXPECT_EQ(cause, EBUSY);
        EXPECT_EQ(failure, ReplaceFailure::TemporaryInUse);
        EXPECT_EQ(read("out.txt"), "old\n");
        EXPECT_EQ(read(".out.txt.tmp"), "another's\n");
        unlink(path(".out.txt.tmp").c_str());
    }
}

// Once the file is renamed into place, a close that fails changes nothing:
// the write succeeded.
TEST_F(ReplaceFileWholeTest, ACloseErrorAfterTheRenameIsNoFailure) {
    WholeFileFaults::failClose = true;
    for (bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed files" : "named at once");
        WholeFileFaults::noUnnamedFiles = !unnamed;
        put("out.txt", "old\n");
        int cause = -1;
        EXPECT_TRUE(replace("new\n", &cause)) << strerror(cause);
        EXPECT_EQ(cause, 0);
        EXPECT_EQ(read("out.txt"), "new\n");
        EXPECT_EQ(entries(), "out.txt ");
    }
}

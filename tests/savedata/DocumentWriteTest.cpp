// The whole-file writer: a failure at any step leaves the old file as it was,
// no temporary file behind, and one line on the standard error stream.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "core/DocumentsFolder.h"
#include "support/TempGameDir.h"

namespace {
class DocumentWriteTest : public ::testing::Test {
protected:
    void TearDown() override {
        DocumentWriteFaults::failWrite = false;
        DocumentWriteFaults::failSync = false;
    }
    TempGameDir dir;
};

bool writeNew(FILE* f) { return fputs("new contents\n", f) >= 0; }
}  // namespace

TEST_F(DocumentWriteTest, ReplacesTheFileWhole) {
    dir.writeDocument("doc.txt", "old\n");
    EXPECT_TRUE(writeDocumentWhole("doc.txt", writeNew));
    EXPECT_EQ(dir.readDocument("doc.txt"), "new contents\n");
    EXPECT_FALSE(dir.documentExists("doc.txt.tmp"));
}

TEST_F(DocumentWriteTest, FailuresKeepTheOldFile) {
    struct Case {
        const char* name;
        std::function<void(TempGameDir&)> inject;
        std::function<bool(FILE*)> write;
        int cause;
    };
    std::vector<Case> cases = {
        {"writer reports failure", [](TempGameDir&) {}, [](FILE*) { return false; }, EIO},
        {"failing write", [](TempGameDir&) { DocumentWriteFaults::failWrite = true; }, writeNew, ENOSPC},
        {"failing fsync", [](TempGameDir&) { DocumentWriteFaults::failSync = true; }, writeNew, EIO},
        {"target cannot be replaced",
         [](TempGameDir& d) {
             remove((d.root + "/data/doc.txt").c_str());
             mkdir((d.root + "/data/doc.txt").c_str(), 0700);
             d.write("data/doc.txt/keep", "old\n");
         },
         writeNew, EISDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        dir.writeDocument("doc.txt", "old\n");
        c.inject(dir);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(writeDocumentWhole("doc.txt", c.write));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "cannot save " + dir.root + "/data/doc.txt: " + strerror(c.cause) + "\n");
        EXPECT_FALSE(dir.documentExists("doc.txt.tmp"));
        struct stat info;
        if (stat((dir.root + "/data/doc.txt").c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            EXPECT_EQ(dir.readDocument("doc.txt/keep"), "old\n");
            std::string command = "rm -rf '" + dir.root + "/data/doc.txt'";
            ASSERT_EQ(std::system(command.c_str()), 0);
        } else {
            EXPECT_EQ(dir.readDocument("doc.txt"), "old\n");
        }
    }
}

// Whatever stands at "<name>.tmp" is removed and a new file made in its
// place: a link (to a file outside the folder, or to none), a hard link to
// such a file, a stale file, an empty folder. What cannot be removed (a
// folder holding a file) fails the save with its own line, and the old file
// stays. Nothing outside the folder is ever written or made.
TEST_F(DocumentWriteTest, WhatStandsAtTheTemporaryNameIsReplacedNeverWrittenThrough) {
    const std::string data = dir.root + "/data", outside = dir.root + "/outside.txt";
    const std::string temporary = data + "/doc.txt.tmp";
    struct Case {
        const char* name;
        std::function<void()> obstacle;
        std::string line;  // the save's line; none when it is made
    } cases[] = {
        {"link out of the folder", [&] { ASSERT_EQ(symlink("../outside.txt", temporary.c_str()), 0); }, ""},
        {"dangling link", [&] { ASSERT_EQ(symlink("../made.txt", temporary.c_str()), 0); }, ""},
        {"hard link to a file outside", [&] { ASSERT_EQ(link(outside.c_str(), temporary.c_str()), 0); }, ""},
        {"stale file", [&] { dir.writeDocument("doc.txt.tmp", "stale contents that are longer\n"); }, ""},
        {"empty folder", [&] { ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0); }, ""},
        {"folder holding a file",
         [&] {
             ASSERT_EQ(mkdir(temporary.c_str(), 0700), 0);
             dir.writeDocument("doc.txt.tmp/keep", "kept\n");
         },
         "cannot save " + data + "/doc.txt: cannot replace " + temporary + ": " + strerror(ENOTEMPTY)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string clear = "rm -rf '" + temporary + "' '" + dir.root + "/made.txt'";
        ASSERT_EQ(std::system(clear.c_str()), 0);
        dir.write("outside.txt", "outside\n");
        dir.writeDocument("doc.txt", "old\n");
        c.obstacle();
        int failed = failedDocumentSaves();
        testing::internal::CaptureStderr();
        EXPECT_EQ(writeDocumentWhole("doc.txt", writeNew), c.line.empty());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line.empty() ? "" : c.line + "\n");
        EXPECT_EQ(failedDocumentSaves(), failed + (c.line.empty() ? 0 : 1));
        EXPECT_EQ(dir.readDocument("doc.txt"), c.line.empty() ? "new contents\n" : "old\n");
        EXPECT_EQ(dir.readDocument("../outside.txt"), "outside\n");
        EXPECT_FALSE(dir.documentExists("../made.txt"));
        if (c.line.empty())
            EXPECT_FALSE(dir.documentExists("doc.txt.tmp"));
        else
            EXPECT_EQ(dir.readDocument("doc.txt.tmp/keep"), "kept\n");
    }
    // A stale file in a folder the game may not change (root may).
    if (geteuid() != 0) {
        ASSERT_EQ(std::system(("rm -rf '" + temporary + "'").c_str()), 0);
        dir.writeDocument("doc.txt.tmp", "stale\n");
        chmod(data.c_str(), 0500);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(writeDocumentWhole("doc.txt", writeNew));
        chmod(data.c_str(), 0700);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "cannot save " + data + "/doc.txt: cannot replace " + temporary + ": " + strerror(EACCES) + "\n");
        EXPECT_EQ(dir.readDocument("doc.txt"), "old\n");
        EXPECT_EQ(dir.readDocument("doc.txt.tmp"), "stale\n");
    }
}

// A link at the document's own name is replaced by the new file; its target
// is never written.
TEST_F(DocumentWriteTest, ALinkAtTheNameIsReplacedNotWrittenThrough) {
    dir.write("outside.txt", "outside\n");
    const std::string path = dir.root + "/data/doc.txt";
    ASSERT_EQ(symlink("../outside.txt", path.c_str()), 0);
    EXPECT_TRUE(writeDocumentWhole("doc.txt", writeNew));
    struct stat info;
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(dir.readDocument("doc.txt"), "new contents\n");
    EXPECT_EQ(dir.readDocument("../outside.txt"), "outside\n");
}

// A fifo at a document's name, with no writer or a silent one, never holds a
// read (either would block for ever): it is refused as a file that opened
// but did not read.
TEST_F(DocumentWriteTest, AFifoAtTheNameNeverBlocks) {
    const std::string path = dir.root + "/data/doc.txt";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    for (bool writer : {false, true}) {
        SCOPED_TRACE(writer ? "silent writer" : "no writer");
        int fd = writer ? open(path.c_str(), O_RDWR) : -1;
        std::string bytes, why;
        int openError = -1;
        EXPECT_FALSE(DocumentsFolder::get().read("doc.txt", 100, &bytes, &openError, &why));
        EXPECT_EQ(openError, 0);
        EXPECT_EQ(why, "it is a fifo");
        errno = 0;
        EXPECT_EQ(myFopenForDocument("doc.txt", "rb"), nullptr);
        EXPECT_EQ(errno, EINVAL);
        if (fd >= 0)
            close(fd);
    }
}

// A fifo, a socket or a device at a document's name is a file that opened
// and did not read: it is set aside as "<name>.bad", and a save, whether or
// not the document was read first, puts the file in its place.
TEST_F(DocumentWriteTest, WhatIsNoFileIsSetAsideAndRebuilt) {
    const std::string path = dir.root + "/data/doc.txt";
    struct Case {
        const char* name;
        std::function<bool()> make;
        const char* why;
        bool (*kind)(mode_t);
    } cases[] = {
        {"fifo", [&] { return mkfifo(path.c_str(), 0600) == 0; }, "it is a fifo", [](mode_t m) { return S_ISFIFO(m); }},
        {"socket",
         [&] {
             int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             struct sockaddr_un address = {};
             address.sun_family = AF_UNIX;
             snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
             bool made = fd >= 0 && bind(fd, (struct sockaddr*)&address, sizeof address) == 0;
             close(fd);
             return made;
         },
         "it is a socket", [](mode_t m) { return S_ISSOCK(m); }},
        {"device", [&] { return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }, "it is not a regular file",
         [](mode_t m) { return S_ISCHR(m); }},
    };
    for (const Case& c : cases) {
        for (bool readFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (readFirst ? ", read first" : ", saved at once"));
            unlink((path + ".bad").c_str());
            // A device is made only where the user may (root, say).
            if (!c.make()) {
                if (errno != EPERM)
                    ADD_FAILURE() << "cannot make the " << c.name << ": " << strerror(errno);
                continue;
            }
            if (readFirst) {
                std::string bytes, why;
                int openError = -1;
                EXPECT_FALSE(DocumentsFolder::get().read("doc.txt", 100, &bytes, &openError, &why));
                EXPECT_EQ(openError, 0);
                EXPECT_EQ(why, c.why);
                EXPECT_FALSE(setAsideUnreadDocument("doc.txt", openError).kept());
            }
            testing::internal::CaptureStderr();
            EXPECT_TRUE(writeDocumentWhole("doc.txt", writeNew));
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            struct stat info;
            ASSERT_EQ(lstat(path.c_str(), &info), 0);
            ASSERT_TRUE(S_ISREG(info.st_mode));
            EXPECT_EQ(dir.readDocument("doc.txt"), "new contents\n");
            ASSERT_EQ(lstat((path + ".bad").c_str(), &info), 0);
            EXPECT_TRUE(c.kind(info.st_mode));
            unlink(path.c_str());
        }
    }
}

// A documents folder that is missing is made; one that cannot be (its parent
// is a file, which stops root too) fails the save with its one line.
TEST_F(DocumentWriteTest, AMissingDocumentsFolderIsMade) {
    ASSERT_EQ(rmdir((dir.root + "/data").c_str()), 0);
    EXPECT_TRUE(writeDocumentWhole("doc.txt", writeNew));
    EXPECT_EQ(dir.readDocument("doc.txt"), "new contents\n");

    dir.write("file", "");
    std::string folder = dir.root + "/file/data";
    setenv("ZORBIX_DOCUMENTS", folder.c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeDocumentWhole("doc.txt", writeNew));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "cannot save " + folder + "/doc.txt: Not a directory\n");
}

TEST_F(DocumentWriteTest, BadCopyKeepsEveryByte) {
    std::string bytes("a\0b\r\n\xff", 6);
    dir.writeDocument("doc.txt", bytes);
    EXPECT_EQ(DocumentsFolder::get().moveAside("doc.txt"), 0);
    EXPECT_EQ(dir.readDocument("doc.txt.bad"), bytes);
    EXPECT_EQ(DocumentsFolder::get().moveAside("missing.txt"), ENOENT);
}

// A move that fails says why, and the file stands where it was: the caller
// must then not write over it.
TEST_F(DocumentWriteTest, AFailedMoveToBadTellsWhy) {
    struct Case {
        const char* name;
        std::function<void(TempGameDir&)> inject;
        int cause;
    };
    std::vector<Case> cases = {
        {"empty folder", [](TempGameDir& d) { mkdir((d.root + "/data/doc.txt.bad").c_str(), 0700); }, EISDIR},
        {"folder with a file",
         [](TempGameDir& d) {
             mkdir((d.root + "/data/doc.txt.bad").c_str(), 0700);
             d.write("data/doc.txt.bad/x", "");
         },
         EISDIR},
        // Left in a working directory that was removed, with no documents
        // folder named: no path to the document can be formed.
        {"no path",
         [](TempGameDir& d) {
             mkdir((d.root + "/gone").c_str(), 0700);
             if (chdir((d.root + "/gone").c_str()) != 0 || rmdir((d.root + "/gone").c_str()) != 0)
                 FAIL();
             unsetenv("ZORBIX_DOCUMENTS");
         },
         EIO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.writeDocument("doc.txt", "old\n");
        c.inject(dir);
        EXPECT_EQ(DocumentsFolder::get().moveAside("doc.txt"), c.cause);
        EXPECT_EQ(dir.readDocument("doc.txt"), "old\n");
        ASSERT_EQ(chdir(dir.root.c_str()), 0);
        setenv("ZORBIX_DOCUMENTS", (dir.root + "/data").c_str(), 1);
        std::string command = "rm -rf '" + dir.root + "/data/doc.txt.bad'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
}

// Outputs a user names and the one whole-file writer: what each kind of name
// gives, that the check before the work and the write take one decision,
// that a stream is written in place and never replaced, and that no
// temporary file outlives the next write, a kill or a second writer included.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/FileTarget.h"
#include "platform/holdFolder.h"
#include "platform/replaceFileWhole.h"
#include "support/CommandOutput.h"
#include "support/FolderHolder.h"
#include "support/InChild.h"
#include "support/KillAtEachStep.h"
#include "support/TempGameDir.h"

namespace {
class FileTargetTest : public ::testing::Test {
protected:
    void TearDown() override { WholeFileFaults::noUnnamedFiles = false; }
    std::string path(const std::string& name) { return dir.root + "/" + name; }
    static bool writeText(FILE* f) { return fputs("new\n", f) >= 0; }
    bool writeTo(const std::string& name, int* cause) { return writeFile(fileTarget(path(name)), writeText, cause); }
    // The names in the folder, hidden ones included.
    std::string entries() {
        return commandOutput("ls -A '" + dir.root + "' | grep -v -x -e data -e app | tr '\\n' ' '");
    }
    TempGameDir dir;
};

// What a file holds, but its last newline; "(none)" when it cannot be read.
std::string textOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return "(none)";
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// "allowed" or the cause.
std::string outcome(bool ok, int cause) { return ok ? "allowed" : strerror(cause); }
}  // namespace

TEST_F(FileTargetTest, EachKindOfNameIsDecidedOnce) {
    dir.write("file.txt", "old\n");
    ASSERT_EQ(chmod(path("file.txt").c_str(), 0640), 0);
    ASSERT_EQ(mkdir(path("folder").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(symlink("file.txt", path("link.txt").c_str()), 0);
    ASSERT_EQ(symlink("made.txt", path("dangling.txt").c_str()), 0);
    ASSERT_EQ(symlink("loop", path("loop").c_str()), 0);
    ASSERT_EQ(symlink("/dev/null", path("null").c_str()), 0);
    struct Case {
        std::string name;
        FileKind kind;
        std::string replaced;  // Missing and Regular: the file replaced
        int cause;
    } cases[] = {
        {path("file.txt"), FileKind::Regular, path("file.txt"), 0},
        {path("link.txt"), FileKind::Regular, path("file.txt"), 0},
        {path("new.txt"), FileKind::Missing, path("new.txt"), 0},
        {path("dangling.txt"), FileKind::Missing, path("made.txt"), 0},
        {path("fifo"), FileKind::Stream, "", 0},
        {path("null"), FileKind::Stream, "", 0},
        {"/dev/null", FileKind::Stream, "", 0},
        {path("folder"), FileKind::Folder, "", EISDIR},
        {path("folder/"), FileKind::Folder, "", EISDIR},
        {path("."), FileKind::Folder, "", EISDIR},
        {path("loop"), FileKind::Unreachable, "", ELOOP},
        {path("file.txt/x"), FileKind::Unreachable, "", ENOTDIR},
        {path("file.txt/"), FileKind::Unreachable, "", ENOTDIR},
        {"", FileKind::Unreachable, "", ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileTarget target = fileTarget(c.name);
        EXPECT_EQ(target.kind, c.kind);
        EXPECT_EQ(target.cause, c.cause);
        if (!c.replaced.empty()) {
            EXPECT_EQ(target.path, c.replaced);
        }
        EXPECT_EQ(target.inPlace(), c.kind == FileKind::Stream);
    }
    EXPECT_EQ(fileTarget(path("file.txt")).mode, 0640u);
    // The standard streams by any of their names, whatever they are.
    for (const char* name : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"})
        EXPECT_EQ(fileTarget(name).kind, FileKind::StandardOutput) << name;
    // (The error stream, unless it is the output's own file.)
    struct stat out, err;
    if (fstat(1, &out) == 0 && fstat(2, &err) == 0 && (out.st_dev != err.st_dev || out.st_ino != err.st_ino)) {
        EXPECT_EQ(fileTarget("/dev/stderr").kind, FileKind::StandardError);
    }
}

// The check before the work and the write take one decision: what the check
// refuses the write refuses, with the same cause, and the file stays as it
// was (a read-only file in a folder the user may write included, which a
// replacement could otherwise rename over); what it allows is written.
TEST_F(FileTargetTest, TheCheckAndTheWriteTakeOneDecision) {
    ASSERT_EQ(chmod(dir.root.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(path("open").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(path("shut").c_str(), 0700), 0);
    for (const char* name : {"open/readonly.txt", "open/writable.txt", "shut/writable.txt"})
        dir.write(name, "old\n");
    ASSERT_EQ(symlink("readonly.txt", path("open/link.txt").c_str()), 0);
    ASSERT_EQ(chmod(path("open/readonly.txt").c_str(), 0444), 0);
    for (const char* name : {"open/writable.txt", "shut/writable.txt"})
        ASSERT_EQ(chmod(path(name).c_str(), 0666), 0);
    ASSERT_EQ(chmod(path("open").c_str(), 0777), 0);
    ASSERT_EQ(chmod(path("shut").c_str(), 0555), 0);
    struct Case {
        const char* name;
        int cause;  // 0: written
        const char* before;
    } cases[] = {
        {"open/readonly.txt", EACCES, "old"}, {"open/link.txt", EACCES, "old"}, {"shut/writable.txt", EACCES, "old"},
        {"shut/new.txt", EACCES, "(none)"},   {"open/writable.txt", 0, "old"},  {"open/new.txt", 0, "(none)"},
    };
    std::string expected;
    for (const Case& c : cases)
        expected += std::string(c.name) + ": check " + outcome(!c.cause, c.cause) + ", write " +
                    outcome(!c.cause, c.cause) + ", text " + (c.cause ? c.before : "new") + "\n";
    bool ran = true;
    std::string report = reportOfChild(
        [&] {
            std::string text;
            for (const Case& c : cases) {
                FileTarget target = fileTarget(path(c.name));
                int checkCause = 0, writeCause = 0;
                bool check = canWriteFile(target, &checkCause);
                bool written = writeFile(target, writeText, &writeCause);
                text += std::string(c.name) + ": check " + outcome(check, checkCause) + ", write " +
                        outcome(written, writeCause) + ", text " + textOf(path(c.name)) + "\n";
            }
            return text;
        },
        true, &ran);
    if (!ran)
        GTEST_SKIP() << "cannot run as an unprivileged user";
    EXPECT_EQ(report, expected);
}

// A standard stream closed when the process started has no name: /dev/stdout
// and the like, and links to them, name nothing, for the check and the write
// alike, whatever file has taken the stream's number since; that file is
// reached by its own name only, and replaced there as any file.
TEST_F(FileTargetTest, AStreamClosedAtStartUpHasNoName) {
    for (int fd : {1, 2}) {
        SCOPED_TRACE(fd);
        std::string number = std::to_string(fd);
        dir.write("taken.txt", "old\n");
        ASSERT_EQ(symlink(fd == 1 ? "/dev/stdout" : "/dev/stderr", path("link" + number).c_str()), 0);
        const std::string names[] = {fd == 1 ? "/dev/stdout" : "/dev/stderr", "/dev/fd/" + number,
                                     "/proc/self/fd/" + number, "/proc/thread-self/fd/" + number,
                                     path("link" + number)};
        std::string expected = "taken at " + number + "\n";
        for (const std::string& name : names)
            expected += name + ": check No such file or directory, write No such file or directory\n";
        expected += "then: old\nby its own name: regular, allowed, new\n";
        bool ran = true;
        std::string report = reportOfChild(
            [&] {
                close(fd);
                noteStandardStreams();
                // Open for writing: a write that went through the stream
                // would land in it.
                int taken = open(path("taken.txt").c_str(), O_RDWR);
                std::string text = "taken at " + std::to_string(taken) + "\n";
                for (const std::string& name : names) {
                    FileTarget target = fileTarget(name);
                    int checkCause = 0, writeCause = 0;
                    bool check = canWriteFile(target, &checkCause);
                    bool written = writeFile(target, writeText, &writeCause);
                    text += name + ": check " + outcome(check, checkCause) + ", write " + outcome(written, writeCause) +
                            "\n";
                }
                text += "then: " + textOf(path("taken.txt")) + "\n";
                FileTarget own = fileTarget(path("taken.txt"));
                int cause = 0;
                bool written = writeFile(own, writeText, &cause);
                return text + "by its own name: " + (own.kind == FileKind::Regular ? "regular" : "not regular") + ", " +
                       outcome(written, cause) + ", " + textOf(path("taken.txt")) + "\n";
            },
            false, &ran);
        EXPECT_EQ(report, expected);
    }
}

// A device or a fifo is written into, never replaced by a file: the node
// stays what it was.
TEST_F(FileTargetTest, AStreamIsWrittenInPlace) {
    if (geteuid() == 0) {
        ASSERT_EQ(mknod(path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
        int cause = 0;
        EXPECT_TRUE(writeTo("null", &cause)) << cause;
        struct stat info;
        ASSERT_EQ(lstat(path("null").c_str(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
    }
    // A fifo with no reader fails at once rather than hold the program.
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    int cause = 0;
    EXPECT_FALSE(writeTo("fifo", &cause));
    EXPECT_EQ(cause, ENXIO);
    // With a reader it gets the whole text.
    int reader = open(path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(writeTo("fifo", &cause)) << cause;
    char buffer[16] = {};
    EXPECT_EQ(read(reader, buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "new\n");
    close(reader);
    struct stat info;
    ASSERT_EQ(lstat(path("fifo").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A kill at any step of a replacement leaves the old file or the new one,
// whole, and at most the temporary name, which the next write removes; so
// on a file system without unnamed files.
TEST_F(FileTargetTest, AKilledWriteLeavesNothingTheNextWriteKeeps) {
    for (bool unnamed : {true, false}) {
        SCOPED_TRACE(unnamed ? "unnamed files" : "named at once");
        WholeFileFaults::noUnnamedFiles = !unnamed;
        KillAtEachStep kills(20);
        while (kills.next()) {
            SCOPED_TRACE(kills.stop());
            dir.write("out.txt", "old\n");
            kills.run([&] {
                int cause = 0;
                writeTo("out.txt", &cause);
            });
            std::string text = dir.readDocument("../out.txt");
            EXPECT_TRUE(text == "old\n" || text == "new\n") << text;
            int cause = 0;
            ASSERT_TRUE(writeTo("out.txt", &cause)) << cause;
            EXPECT_EQ(dir.readDocument("../out.txt"), "new\n");
            EXPECT_EQ(entries(), "out.txt ");
        }
        EXPECT_TRUE(kills.ranToTheEnd());
    }
}

// What a killed write left beside a name goes at the next write of that
// name, whatever the name has become since: a link elsewhere, a device, a
// folder (whose write fails).
TEST_F(FileTargetTest, ALeftOverGoesWhateverTheNameBecame) {
    dir.write("elsewhere.txt", "old\n");
    struct Case {
        const char* name;
        std::function<void()> make;
        bool written;
    } cases[] = {
        {"a link to a file", [&] { ASSERT_EQ(symlink("elsewhere.txt", path("out.txt").c_str()), 0); }, true},
        {"a link to a device", [&] { ASSERT_EQ(symlink("/dev/null", path("out.txt").c_str()), 0); }, true},
        {"a folder", [&] { ASSERT_EQ(mkdir(path("out.txt").c_str(), 0700), 0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write(".out.txt.tmp", "left by a kill\n");
        c.make();
        int cause = 0;
        EXPECT_EQ(writeTo("out.txt", &cause), c.written) << cause;
        EXPECT_NE(access(path(".out.txt.tmp").c_str(), F_OK), 0);
        ASSERT_EQ(std::system(("rm -rf '" + path("out.txt") + "'").c_str()), 0);
    }
    EXPECT_EQ(dir.readDocument("../elsewhere.txt"), "new\n");
}

// What a killed write left at the temporary name goes; one a live writer
// holds is left alone, and the second write fails rather than take it over.
TEST_F(FileTargetTest, ATemporaryFileInUseIsLeftAlone) {
    dir.write("out.txt", "old\n");
    const std::string temporary = path(".out.txt.tmp");
    dir.write(".out.txt.tmp", "left by a kill\n");
    int cause = 0;
    ASSERT_TRUE(writeTo("out.txt", &cause)) << cause;
    EXPECT_EQ(entries(), "out.txt ");

    dir.write(".out.txt.tmp", "being written\n");
    int held = open(temporary.c_str(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    ReplaceFailure failure = ReplaceFailure::None;
    int folder = open(dir.root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    EXPECT_FALSE(replaceFileWholeAt(folder, "out.txt", ".out.txt.tmp", 0644, writeText, &cause, &failure));
    close(folder);
    EXPECT_EQ(failure, ReplaceFailure::TemporaryInUse);
    EXPECT_EQ(cause, EBUSY);
    EXPECT_EQ(dir.readDocument("../.out.txt.tmp"), "being written\n");
    EXPECT_EQ(dir.readDocument("../out.txt"), "new\n");
    close(held);
}

// A folder is held by one process at a time, and the hold goes with the
// process, however it ends.
TEST_F(FileTargetTest, AFolderHoldGoesWithItsProcess) {
    FolderHolder first(dir.root);
    ASSERT_TRUE(first.held());
    FolderHolder second(dir.root);
    EXPECT_FALSE(second.held());
    first.kill();
    FolderHolder third(dir.root);
    EXPECT_TRUE(third.held());
    EXPECT_EQ(holdFolder(dir.root + "/missing"), ENOENT);
}

// Outputs decided where they are written: the programs' rule on the game's
// files asked at the open folder or stream gives what it gives on the path,
// and a name along the path changed between the check and the write never
// leads the write over a document.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/DocumentsFolder.h"
#include "core/myfopen.h"
#include "platform/FileTarget.h"
#include "platform/replaceFileWhole.h"
#include "support/TempGameDir.h"

namespace {
// The game's files as both programs refuse them, on a path and at an open
// target.
std::string gameFilesOnPath(const std::string& path) {
    return isGameDocumentPath(path) ? "documents" : isGameRessourcePath(path) ? "resources" : "";
}
std::string gameFilesAt(const OpenTarget& target) {
    return isGameDocumentAt(target) ? "documents" : isGameRessourceAt(target) ? "resources" : "";
}

bool writeText(FILE* f) { return fputs("new\n", f) >= 0; }

// What the write gave: "written", "refused: <rule's answer>" or "cannot: <cause>".
std::string writeOutcome(const std::string& path) {
    int cause = 0;
    std::string refusal;
    if (writeFile(fileTarget(path), writeText, &cause, gameFilesAt, &refusal))
        return "written";
    return refusal.empty() ? std::string("cannot: ") + strerror(cause) : "refused: " + refusal;
}

std::string textOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return "(none)";
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A change made once, from a seam of the write.
std::function<void()> change;
void changeOnce() {
    std::function<void()> now;
    now.swap(change);
    if (now)
        now();
}

class FileTargetPlace : public ::testing::Test {
protected:
    void TearDown() override {
        FileTargetSeams::beforeOpen = nullptr;
        WholeFileFaults::beforeStep = nullptr;
        change = nullptr;
    }
    std::string path(const std::string& name) { return dir.root + "/" + name; }
    TempGameDir dir;
};
}  // namespace

// Every name that reaches a folder or a file is refused at its open target
// exactly when its path is refused, for the same folder; a name the write
// cannot reach fails as it would without the rule, and anything else is
// written. No document or resource is touched.
TEST_F(FileTargetPlace, TheOpenTargetIsDecidedAsItsPath) {
    dir.writeDocument("prefs.txt", "mine\n");
    dir.writeResource("music.mp3", "ID3");
    dir.write("outside.wav", "RIFF");
    for (const char* folder : {"data/sub", "app/native/sub", "beside"})
        ASSERT_EQ(mkdir(path(folder).c_str(), 0700), 0);
    ASSERT_EQ(symlink("data", path("docs").c_str()), 0);
    ASSERT_EQ(symlink("app/native", path("res").c_str()), 0);
    ASSERT_EQ(symlink("data/new.png", path("into.png").c_str()), 0);
    ASSERT_EQ(symlink("app/native/music.mp3", path("shot.png").c_str()), 0);
    ASSERT_EQ(symlink("../../outside.wav", path("app/native/linked.wav").c_str()), 0);
    ASSERT_EQ(link(path("data/prefs.txt").c_str(), path("settings.txt").c_str()), 0);
    struct Case {
        std::string name, onPath, written;
    } cases[] = {
        {"data/prefs.txt", "documents", "refused: documents"},
        {"data/shot.png", "documents", "refused: documents"},
        {"data/sub/x.png", "documents", "refused: documents"},
        {"docs/shot.png", "documents", "refused: documents"},
        {"into.png", "documents", "refused: documents"},
        {"settings.txt", "documents", "refused: documents"},
        {"beside/../data/x.png", "documents", "refused: documents"},
        {"data/missing/x.png", "documents", "cannot: No such file or directory"},
        {"data", "documents", "cannot: Is a directory"},
        {"app/native/music.mp3", "resources", "refused: resources"},
        {"app/native/sub/x.png", "resources", "refused: resources"},
        {"app/README.md", "resources", "refused: resources"},
        {"res/new.png", "resources", "refused: resources"},
        {"shot.png", "resources", "refused: resources"},
        {"outside.wav", "resources", "refused: resources"},
        {"app/native/missing/x.png", "resources", "cannot: No such file or directory"},
        {"data/sub/../../notes.txt", "", "written"},
        {"beside/x.png", "", "written"},
        {"data.png", "", "written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gameFilesOnPath(c.name), c.onPath);
        EXPECT_EQ(writeOutcome(c.name), c.written);
    }
    EXPECT_EQ(textOf(path("data/prefs.txt")), "mine\n");
    EXPECT_EQ(textOf(path("app/native/music.mp3")), "ID3");
    EXPECT_EQ(textOf(path("outside.wav")), "RIFF");
    EXPECT_EQ(textOf(path("notes.txt")), "new\n");
}

// The output's folder is exchanged for a link to the documents folder after
// the check allowed it: before the write opens the folder, the rule refuses
// it there; once it is open, the write stays in the folder it opened, under
// whatever name that folder has by then. A stream's name led to a document
// is neither truncated nor written. The document is never replaced.
TEST_F(FileTargetPlace, ANameChangedAfterTheCheckNeverLeadsToADocument) {
    // The folder "out" moves to "held", and a link to the documents folder
    // takes its name.
    auto swapOutForALink = [&] {
        ASSERT_EQ(rename(path("out").c_str(), path("held").c_str()), 0);
        ASSERT_EQ(symlink("data", path("out").c_str()), 0);
    };
    struct Case {
        const char* moment;
        bool existing;
        void (**seam)();
        std::string outcome, inHeldFolder;
    } cases[] = {
        {"before the folder is opened", true, &FileTargetSeams::beforeOpen, "refused: documents", "old\n"},
        {"before the folder is opened", false, &FileTargetSeams::beforeOpen, "refused: documents", "(none)"},
        {"while the file is written", true, &WholeFileFaults::beforeStep, "written", "new\n"},
        {"while the file is written", false, &WholeFileFaults::beforeStep, "written", "new\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.moment) + (c.existing ? ", over a file" : ", a new file"));
        dir.writeDocument("prefs.txt", "mine\n");
        ASSERT_EQ(mkdir(path("out").c_str(), 0700), 0);
        if (c.existing)
            dir.write("out/prefs.txt", "old\n");
        FileTarget target = fileTarget("out/prefs.txt");
        ASSERT_EQ(target.kind, c.existing ? FileKind::Regular : FileKind::Missing);
        ASSERT_EQ(gameFilesOnPath("out/prefs.txt"), "");
        change = swapOutForALink;
        *c.seam = changeOnce;
        int cause = 0;
        std::string refusal;
        bool written = writeFile(target, writeText, &cause, gameFilesAt, &refusal);
        *c.seam = nullptr;
        EXPECT_EQ(written ? "written" : "refused: " + refusal, c.outcome) << strerror(cause);
        EXPECT_EQ(gameFilesOnPath("out/prefs.txt"), "documents");
        EXPECT_EQ(textOf(path("data/prefs.txt")), "mine\n");
        EXPECT_EQ(textOf(path("held/prefs.txt")), c.inHeldFolder);
        ASSERT_EQ(system(("rm -rf '" + path("out") + "' '" + path("held") + "'").c_str()), 0);
    }

    // A fifo decided as a stream, its name led to the document before the
    // open: the file found is not the one decided.
    dir.writeDocument("prefs.txt", "mine\n");
    ASSERT_EQ(mkdir(path("out").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(path("out/prefs.txt").c_str(), 0600), 0);
    FileTarget target = fileTarget("out/prefs.txt");
    ASSERT_EQ(target.kind, FileKind::Stream);
    change = swapOutForALink;
    FileTargetSeams::beforeOpen = changeOnce;
    int cause = 0;
    EXPECT_FALSE(writeFile(target, writeText, &cause, gameFilesAt));
    EXPECT_EQ(cause, EAGAIN);
    EXPECT_EQ(textOf(path("data/prefs.txt")), "mine\n");
    ASSERT_EQ(system(("rm -rf '" + path("out") + "' '" + path("held") + "'").c_str()), 0);

    // Led to a fifo that stands at a document's name, a stream as the one
    // decided: the rule refuses it once open, and nothing reaches its reader.
    ASSERT_EQ(unlink(path("data/prefs.txt").c_str()), 0);
    ASSERT_EQ(mkfifo(path("data/prefs.txt").c_str(), 0600), 0);
    int reader = open(path("data/prefs.txt").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(mkdir(path("out").c_str(), 0700), 0);
    ASSERT_EQ(mkfifo(path("out/prefs.txt").c_str(), 0600), 0);
    target = fileTarget("out/prefs.txt");
    ASSERT_EQ(target.kind, FileKind::Stream);
    change = swapOutForALink;
    FileTargetSeams::beforeOpen = changeOnce;
    std::string refusal;
    bool written = writeFile(target, writeText, &cause, gameFilesAt, &refusal);
    EXPECT_EQ(written ? "written" : "refused: " + refusal, "refused: documents");
    EXPECT_EQ(cause, EPERM);
    char byte;
    EXPECT_EQ(read(reader, &byte, 1), 0) << "the document's reader got what was written";
    close(reader);
}

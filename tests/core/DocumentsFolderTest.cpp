// The documents folder as outputs see it: no name in it or below it, by any
// spelling or link, and no document by another name, is an output's; one
// process holds it at a time, from its start, or does not start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/DocumentsFolder.h"
#include "support/FolderHolder.h"
#include "support/InChild.h"
#include "support/ScratchDocuments.h"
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

// A listing that fails is told apart from an empty folder, and from a
// folder that is not there; an output over a file outside the folder cannot
// then be known not to be a document, and is refused.
TEST(DocumentsFolder, AFailedListingIsNoEmptyFolder) {
    TempGameDir dir;
    dir.writeDocument("prefs.txt", "prefVersion = 4\n");
    dir.write("notes.txt", "mine\n");
    const std::string notes = dir.root + "/notes.txt";
    int failure = -1;
    EXPECT_FALSE(listDocuments(&failure).empty());
    EXPECT_EQ(failure, 0);
    EXPECT_FALSE(isGameDocumentPath(notes));
    DocumentsFolder::listingFault = EIO;
    std::vector<std::string> names = listDocuments(&failure);
    bool refused = isGameDocumentPath(notes);
    DocumentsFolder::listingFault = 0;
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(failure, EIO);
    EXPECT_TRUE(refused);
    // No folder at its name holds no names, and that is no failure.
    setenv("ZORBIX_DOCUMENTS", (dir.root + "/none").c_str(), 1);
    names = listDocuments(&failure);
    setenv("ZORBIX_DOCUMENTS", (dir.root + "/data").c_str(), 1);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(failure, 0);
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
        bool held = DocumentsFolder::get().hold(&refusal);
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

static std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every step goes to the folder held, not to its name: renamed during the
// run, it keeps this process's documents, and a new folder made under the old
// name is free for another process.
TEST(DocumentsFolder, AHeldFolderKeepsItsDocumentsWhenRenamed) {
    TempGameDir dir;
    const std::string data = dir.root + "/data", old = dir.root + "/data.old";
    dir.writeDocument("replay_local_1.txt.tmp", "left by a kill\n");
    std::string failed = reportOfChild([&]() -> std::string {
        std::string moved = dir.holdThenMoveTheFolder();
        if (!moved.empty())
            return moved;
        if (!writeDocumentBytes("prefs.txt", "mine\n") || myRemoveForDocument("replay_local_1.txt.tmp") != 0)
            return "not saved or removed";
        // Another file of that name in the new folder is not this run's.
        std::ofstream(data + "/prefs.txt") << "another run's\n";
        std::string read;
        int openError = 0;
        if (!DocumentsFolder::get().read("prefs.txt", 100, &read, &openError) || read != "mine\n")
            return "read back " + read;
        FILE* opened = myFopenForDocument("prefs.txt", "rb");
        char line[32] = "";
        bool openedOwn = opened && fgets(line, sizeof line, opened) && std::string(line) == "mine\n";
        if (opened)
            fclose(opened);
        if (!openedOwn)
            return std::string("opened ") + line;
        struct stat own, seen;
        if (stat((old + "/prefs.txt").c_str(), &own) != 0 || DocumentsFolder::get().statOf("prefs.txt", &seen) != 0 ||
            seen.st_ino != own.st_ino)
            return "stat of another file";
        if (myRenameForDocument("prefs.txt", "renamed.txt") != 0 || access((old + "/renamed.txt").c_str(), F_OK) != 0 ||
            myRenameForDocument("renamed.txt", "prefs.txt") != 0)
            return "not renamed within the folder";
        std::vector<std::string> names = listDocuments();
        if (std::find(names.begin(), names.end(), "prefs.txt") == names.end() ||
            DocumentsFolder::get().moveAside("prefs.txt") != 0)
            return "not listed or set aside";
        // Named as it was held.
        if (pathToDocument("prefs.txt") != data + "/prefs.txt")
            return "shown as " + pathToDocument("prefs.txt");
        // Outputs are refused in the folder held, wherever it now is, and
        // not in the new one.
        if (!isGameDocumentPath(old + "/shot.png") || isGameDocumentPath(data + "/shot.png"))
            return "outputs refused in the wrong folder";
        FolderHolder other(data);
        return other.held() ? "" : "the new folder is not free";
    });
    EXPECT_EQ(failed, "");
    EXPECT_EQ(fileText(old + "/prefs.txt.bad"), "mine\n");
    EXPECT_EQ(access((old + "/replay_local_1.txt.tmp").c_str(), F_OK), -1);
    EXPECT_EQ(fileText(data + "/prefs.txt"), "another run's\n");
    EXPECT_EQ(access((data + "/prefs.txt.bad").c_str(), F_OK), -1);
}

// A folder that exists but cannot be opened and held is refused in one line.
TEST(DocumentsFolder, AFolderThatCannotBeHeld) {
    TempGameDir dir;
    const std::string data = dir.root + "/data";
    // Writable but not readable, for an ordinary user.
    ASSERT_EQ(chmod(dir.root.c_str(), 0711), 0);
    ASSERT_EQ(chown(data.c_str(), geteuid() == 0 ? nobodyId : geteuid(), geteuid() == 0 ? nobodyId : getegid()), 0);
    ASSERT_EQ(chmod(data.c_str(), 0300), 0);
    bool ran = false;
    std::string failed = reportOfChild(
        [&]() -> std::string {
            std::string refusal;
            if (DocumentsFolder::get().hold(&refusal))
                return std::string("held");
            std::string expected = "the documents folder " + data + " cannot be held: " + strerror(EACCES);
            return refusal == expected ? "" : refusal;
        },
        true, &ran);
    EXPECT_TRUE(ran) << "cannot run as an unprivileged user";
    EXPECT_EQ(failed, "");
    ASSERT_EQ(chmod(data.c_str(), 0700), 0);
}

// A missing folder whose parent exists is made and held; one that cannot be
// made (its parent missing or a file, a file or a dangling link at its name)
// is refused in one line naming it and mkdir's cause, and nothing is made on
// the way: no parent, nothing where the link leads.
TEST(DocumentsFolder, AFolderThatCannotBeMadeIsRefused) {
    TempGameDir dir;
    dir.write("file", "");
    ASSERT_EQ(symlink("nowhere", (dir.root + "/dangling").c_str()), 0);
    struct Case {
        std::string folder;
        int cause;
    } cases[] = {
        {dir.root + "/made", 0},               // its parent exists
        {dir.root + "/missing/data", ENOENT},  // its parent missing
        {dir.root + "/file/data", ENOTDIR},    // its parent a file
        {dir.root + "/file", EEXIST},          // a file at its name
        {dir.root + "/dangling", EEXIST},      // a dangling link at its name
    };
    for (const Case& c : cases) {
        setenv("ZORBIX_DOCUMENTS", c.folder.c_str(), 1);
        std::string failed = reportOfChild([&]() -> std::string {
            DocumentsFolder& documents = DocumentsFolder::get();
            std::string refusal;
            bool held = documents.hold(&refusal);
            if (c.cause == 0)
                return held && documents.held() && refusal.empty() ? "" : "not held: " + refusal;
            std::string expected = "the documents folder " + c.folder + " cannot be made: " + strerror(c.cause) +
                                   " (ZORBIX_DOCUMENTS names another)";
            return held || documents.held() ? "held" : refusal == expected ? "" : refusal;
        });
        EXPECT_EQ(failed, "") << c.folder;
    }
    std::vector<std::string> names;
    for (const char* name : {"made", "missing", "file", "dangling", "nowhere"})
        if (faccessat(AT_FDCWD, (dir.root + "/" + name).c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0)
            names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"made", "file", "dangling"}));
}

// A save into a held folder that was removed says that the folder is gone.
TEST(DocumentsFolder, ASaveIntoARemovedFolderSaysItIsGone) {
    TempGameDir dir;
    const std::string data = dir.root + "/data";
    std::string failed = reportOfChild([&]() -> std::string {
        std::string refusal;
        if (!DocumentsFolder::get().hold(&refusal) || rmdir(data.c_str()) != 0)
            return "not held, or not removed: " + refusal;
        testing::internal::CaptureStderr();
        bool saved = writeDocumentBytes("prefs.txt", "x");
        std::string told = testing::internal::GetCapturedStderr();
        std::string expected = "cannot save " + data + "/prefs.txt: the documents folder " + data +
                               " is gone: it was removed while this run held it\n";
        return !saved && told == expected ? "" : told;
    });
    EXPECT_EQ(failed, "");
}

// What saves killed on a file system without unnamed files left at private
// names beside the documents' temporary names goes at the first save into
// the held folder; a private name a live save holds, and names of no
// document, stay.
TEST(DocumentsFolder, TheFirstSaveSweepsWhatKilledSavesLeft) {
    TempGameDir dir;
    const std::string data = dir.root + "/data";
    for (const char* name : {"prefs.txt.tmp.0123456789abcdef", "replay_local_7.txt.tmp.00000000deadbeef",
                             "web_scores.txt.tmp.fedcba9876543210", "notes.txt.tmp.0123456789abcdef",
                             "achievements.txt.tmp.0123456789ABCDEF"})
        dir.writeDocument(name, "left\n");
    dir.writeDocument("local_scores.txt.tmp.1111111111111111", "held\n");
    int held = open((data + "/local_scores.txt.tmp.1111111111111111").c_str(), O_RDONLY);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    std::string failed = reportOfChild([&]() -> std::string {
        std::string refusal;
        if (!DocumentsFolder::get().hold(&refusal))
            return "not held: " + refusal;
        return writeDocumentBytes("prefs.txt", "mine\n") ? "" : "not saved";
    });
    close(held);
    EXPECT_EQ(failed, "");
    std::vector<std::string> names;
    for (const char* name : {"prefs.txt", "prefs.txt.tmp.0123456789abcdef", "replay_local_7.txt.tmp.00000000deadbeef",
                             "web_scores.txt.tmp.fedcba9876543210", "notes.txt.tmp.0123456789abcdef",
                             "achievements.txt.tmp.0123456789ABCDEF", "local_scores.txt.tmp.1111111111111111"})
        if (access((data + "/" + name).c_str(), F_OK) == 0)
            names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"prefs.txt", "notes.txt.tmp.0123456789abcdef",
                                               "achievements.txt.tmp.0123456789ABCDEF",
                                               "local_scores.txt.tmp.1111111111111111"}));
}

// The opens of a folder itself that inotify saw on watch, each a listing (a
// descriptor of its own, read from its start); -1 when they cannot be read.
// The closes are watched too, so that no two opens come one after the other,
// which inotify would give as one.
static int folderOpens(int watch) {
    int opens = 0;
    alignas(struct inotify_event) char buffer[4096];
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
        for (char* at = buffer; at < buffer + n;) {
            const struct inotify_event* event = reinterpret_cast<const struct inotify_event*>(at);
            if ((event->mask & IN_OPEN) && (event->mask & IN_ISDIR) && event->len == 0)
                opens++;
            at += sizeof(struct inotify_event) + event->len;
        }
    return errno == EAGAIN ? opens : -1;
}

// A held folder is listed once, at the first save, for what killed saves
// left; the saves after it clear their own names without listing it, however
// many they are.
TEST(DocumentsFolder, SavesIntoAHeldFolderListItOnce) {
    TempGameDir dir;
    const std::string data = dir.root + "/data";
    std::string failed = reportOfChild([&]() -> std::string {
        std::string refusal;
        if (!DocumentsFolder::get().hold(&refusal))
            return "not held: " + refusal;
        int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch < 0 || inotify_add_watch(watch, data.c_str(), IN_OPEN | IN_CLOSE_NOWRITE) < 0)
            return std::string("no watch: ") + strerror(errno);
        for (const char* name : {"prefs.txt", "replay_local_1.txt", "prefs.txt", "achievements.txt", "prefs.txt"})
            if (!writeDocumentBytes(name, "mine\n"))
                return std::string("not saved: ") + name;
        int listings = folderOpens(watch);
        close(watch);
        return listings == 1 ? "" : "listed " + std::to_string(listings) + " times";
    });
    EXPECT_EQ(failed, "");
}

// The test program's own documents folder goes with the process that made it
// alone: a child forked from it that ends through exit(), as a death test's
// child does, runs the removal at exit and leaves the folder to the program.
// The child runs that handler alone: the others would wait on locks that
// another thread of the program held at the fork.
TEST(DocumentsFolder, TheProgramsScratchFolderOutlivesItsChildren) {
    const std::string folder = scratchdocuments::folder();
    ASSERT_FALSE(folder.empty());
    fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        scratchdocuments::remove();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    struct stat info;
    EXPECT_TRUE(stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) << folder << " was removed";
}

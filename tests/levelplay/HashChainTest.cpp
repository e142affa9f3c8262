// Hash chains: the checkpoints folded from world hashes, the reading of a
// chain file, and where a chain is written (whole over a regular file, in
// place into a fifo) without the check before a run making or opening anything.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "levelplay/HashChain.h"

namespace {
// A folder of its own for each test, removed afterwards.
class HashChainFiles : public ::testing::Test {
protected:
    // mkdtemp replaces the six X's in place with a unique suffix and creates the folder, so
    // afterwards pattern holds the real name; if it fails, the ASSERT stops the test before its
    // body runs.
    void SetUp() override {
        char pattern[] = "/tmp/zorbix_hash_chain_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    // Removes the folder with everything a test left in it, including links, fifos and subfolders;
    // a nonzero shell status fails the test even after its body passed.
    void TearDown() override { ASSERT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0); }

    std::string path(const std::string& name) const { return dir + "/" + name; }
    // Reads the file whole in binary mode, so line endings come back exactly as written; a file
    // that cannot be opened gives an empty string.
    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The temporary stream truncates or creates the file and is closed when the statement ends, so
    // the text is on disk before the next line runs.
    static void write(const std::string& file, const std::string& text) { std::ofstream(file) << text; }
    // How many names the folder holds (no temporary file is left behind).
    int entries() const {
        // Counts every name except "." and "..", including links, fifos and folders, so a
        // temporary file left beside the chain would raise the count; a folder that cannot be
        // opened counts as 0.
        int count = 0;
        if (DIR* d = opendir(dir.c_str())) {
            while (struct dirent* e = readdir(d))
                count += std::string(e->d_name) != "." && std::string(e->d_name) != "..";
            closedir(d);
        }
        return count;
    }

    std::string dir;
    // Two checkpoints in the "STEP HASH" form, a step and sixteen lowercase hex digits; the write
    // tests expect each one followed by "\n".
    const std::vector<std::string> chain = {"60 0123456789abcdef", "61 fedcba9876543210"};
};
}  // namespace

// Chains that agree on their first world hash have the same first line, and a different second
// hash changes the second line; every line parses as a checkpoint and starts with its own step.
TEST(HashChain, FoldsEachWorldHashIntoTheOnesBefore) {
    HashChain a, b;
    a.add(60, 1);
    a.add(120, 2);
    b.add(60, 1);
    b.add(120, 3);
    ASSERT_EQ(a.lines().size(), 2u);
    EXPECT_EQ(a.lines()[0], b.lines()[0]);
    EXPECT_NE(a.lines()[1], b.lines()[1]);
    for (const std::string& line : a.lines())
        EXPECT_TRUE(isHashCheckpoint(line)) << line;
    EXPECT_EQ(a.lines()[1].substr(0, 4), "120 ");
}

TEST(HashChain, ReadsOnlyWholeChains) {
    struct Case {
        std::string bytes;
        std::string why;  // "" when it reads
        size_t lines;
    } cases[] = {
        {"60 0123456789abcdef\n", "", 1},
        {"60 0123456789abcdef\r\n120 0123456789abcdef", "", 2},
        {"", "it holds no checkpoint", 0},
        {"\n", "line 1 is not a checkpoint \"STEP HASH\"", 0},
        {"60 0123456789abcdef\n\n", "line 2 is not a checkpoint \"STEP HASH\"", 0},
        {"60 0123456789ABCDEF\n", "line 1 is not a checkpoint \"STEP HASH\"", 0},
        {"60 0123456789abcde\n", "line 1 is not a checkpoint \"STEP HASH\"", 0},
        {"-60 0123456789abcdef\n", "line 1 is not a checkpoint \"STEP HASH\"", 0},
        {"1234567890 0123456789abcdef\n", "line 1 is not a checkpoint \"STEP HASH\"", 0},
        {"60 0123456789abcdef\r\r\n", "line 1 is not a checkpoint \"STEP HASH\"", 0},
        // A long line is told before a malformed one above it.
        {"x\n" + std::string(4097, '1'), "line 2 is longer than 4096 bytes", 0},
    };
    for (const Case& c : cases) {
        // Starts non-empty: a refused chain must leave the list empty and a read one must hold
        // only its own lines, so parsing replaces the list rather than appending to it.
        std::vector<std::string> lines = {"left over"};
        std::string why;
        // The cases show the rules: a final line without "\n" is read, and a single "\r" before
        // "\n" is dropped; an empty line, uppercase or fifteen hex digits, a sign, a ten-digit
        // step or a doubled "\r" are refused.
        EXPECT_EQ(parseHashChain(c.bytes, &lines, &why), c.why.empty()) << c.bytes;
        EXPECT_EQ(why, c.why) << c.bytes;
        EXPECT_EQ(lines.size(), c.lines) << c.bytes;
    }
}

TEST_F(HashChainFiles, ReplacesARegularFileWholeKeepingItsMode) {
    std::string file = path("chain.txt");
    write(file, "old\n");
    // Mode 0640 differs from what a newly created file would usually get, so finding it after the
    // write shows the replacement carried the old permission bits over.
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    int cause = 0;
    ASSERT_TRUE(canWriteHashChain(file, &cause));
    ASSERT_TRUE(writeHashChain(file, chain, &cause)) << cause;
    EXPECT_EQ(contents(file), "60 0123456789abcdef\n61 fedcba9876543210\n");
    struct stat info;
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // One name left in the folder means the replacement leaves no temporary file behind.
    EXPECT_EQ(entries(), 1);
}

TEST_F(HashChainFiles, WritesThroughLinksEvenToAMissingFile) {
    // The relative target resolves in the link's own folder; the checks below show that the link
    // stays a link and the write creates the file it points to.
    ASSERT_EQ(symlink("target.txt", path("dangling.txt").c_str()), 0);
    int cause = 0;
    // The check makes nothing: the link stays dangling.
    ASSERT_TRUE(canWriteHashChain(path("dangling.txt"), &cause));
    EXPECT_NE(access(path("target.txt").c_str(), F_OK), 0);
    ASSERT_TRUE(writeHashChain(path("dangling.txt"), chain, &cause)) << cause;
    struct stat info;
    ASSERT_EQ(lstat(path("dangling.txt").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(contents(path("target.txt")), "60 0123456789abcdef\n61 fedcba9876543210\n");
    // Two names: the link and the target that the write created through it.
    EXPECT_EQ(entries(), 2);
}

TEST_F(HashChainFiles, RefusesWhatCannotBeWrittenWithoutMakingAnything) {
    ASSERT_EQ(mkdir(path("folder").c_str(), 0700), 0);
    ASSERT_EQ(symlink("missing/x.txt", path("nowhere.txt").c_str()), 0);
    write(path("file"), "x");
    struct Case {
        std::string name;
        int cause;
    } cases[] = {
        {path("folder"), EISDIR},
        {path("missing/chain.txt"), ENOENT},
        {path("nowhere.txt"), ENOENT},
        {path("file/chain.txt"), ENOTDIR},
        {"", ENOENT},
    };
    // Each case names its cause: a folder, a missing parent, a link into a missing folder, a
    // regular file used as a folder, and the empty name.
    for (const Case& c : cases) {
        int cause = 0;
        EXPECT_FALSE(canWriteHashChain(c.name, &cause)) << c.name;
        EXPECT_EQ(cause, c.cause) << c.name;
    }
    // The folder, link and file are still the only names, and the file still holds "x": a refused
    // check neither creates nor truncates anything.
    EXPECT_EQ(entries(), 3);
    EXPECT_EQ(contents(path("file")), "x");
}

TEST_F(HashChainFiles, AFifoIsCheckedUnopenedAndWrittenInPlace) {
    std::string fifo = path("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // With no reader an open would wait for one: the check must not open it,
    // and the write fails at once rather than wait.
    int cause = 0;
    ASSERT_TRUE(canWriteHashChain(fifo, &cause));
    EXPECT_FALSE(writeHashChain(fifo, chain, &cause));
    // ENXIO is what a nonblocking write-only open of a fifo without a reader returns, so the write
    // fails at once instead of blocking.
    EXPECT_EQ(cause, ENXIO);
    // Opened nonblocking so that this open does not itself wait for a writer.
    int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(writeHashChain(fifo, chain, &cause)) << cause;
    char received[64] = {};
    // Reads at most 63 bytes, so the zero from the initializer stays at the end and EXPECT_STREQ
    // sees a terminated string.
    EXPECT_GT(read(reader, received, sizeof received - 1), 0);
    close(reader);
    EXPECT_STREQ(received, "60 0123456789abcdef\n61 fedcba9876543210\n");
    struct stat info;
    ASSERT_EQ(stat(fifo.c_str(), &info), 0);
    // Still a fifo: the chain went into it in place instead of replacing it with a regular file.
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

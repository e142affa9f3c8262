// High scores: ranking rules, the exact local and world files, their check
// values, and hostile score files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "core/DocumentsFolder.h"
#include "levelplay/LevelList.h"
#include "savedata/Scores.h"
#include "support/StateGuards.h"
#include "support/TempGameDir.h"

namespace {
// The one level whose block the helpers below replace; it is compared with the level list's paths
// by exact equality, so it must match one of them byte for byte.
const std::string assault = "/data/levels/infinity/assault/assault.lua";
const std::string emptyAssaultHash = "9B6BD110A3E259FAEE662A13CDD1CA9AC3D72B03EA55FB5A27965D9CC4BF6FE6";
// Both check values are compared as written, in upper case; a lower-case copy of the second is
// refused as damaged in the hostile local files test.
const std::string oneScoreAssaultHash = "55810F069E30553E25264828DFFA36330EE73D066E03E764A143C439C38CBB2B";

// Each test gets its own game folder in dir, and every read of the score files goes through
// reload(), which stands in for a start-up.
class ScoresTest : public ::testing::Test {
protected:
    // Deleting the singleton and nulling the pointer after each test keeps a table read from one
    // test's folder from reaching the next test.
    void TearDown() override {
        delete Scores::instance;
        Scores::instance = nullptr;
    }
    // The pointer is taken afresh after each call; tests that keep one across a reload reassign it
    // from the return value.
    Scores* reload() {
        Scores::reloadForTests();
        return Scores::getInstance();
    }
    // The local file of eight empty levels, or with one level's block replaced.
    static std::string localFile(const std::string& assaultBlock = "") {
        // The layout is the two header lines, then one block per level in level-list order: path,
        // count, check value, then the scores. With the eight levels the cut test asserts, the
        // empty file is 2 + 8 × 3 = 26 lines.
        std::string out = "zorbix2\nv2\n";
        for (int i = 0; i < LevelList::getInstance()->getNumberOfLevels(); i++) {
            std::string path = LevelList::getInstance()->getLevelInformation(i)->path;
            // The replacement is inserted verbatim, so the caller writes the block's own path,
            // count, check value and score lines; an empty argument leaves assault empty like the
            // other levels.
            if (path == assault && !assaultBlock.empty()) {
                out += assaultBlock;
                continue;
            }
            // Each empty block's check value is computed by ScoresForALevel from its path, so only
            // the assault values are pinned and the helper follows the hashing.
            ScoresForALevel empty(path);
            out += path + "\n0\n" + empty.getHashFromLoadedData() + "\n";
        }
        return out;
    }
    static std::string worldFile(const std::string& assaultBlock = "") {
        // A world block has no check value: it is the path and a count of "0", under the same two
        // header lines as the local file.
        std::string out = "zorbix2\nv2\n";
        for (int i = 0; i < LevelList::getInstance()->getNumberOfLevels(); i++) {
            std::string path = LevelList::getInstance()->getLevelInformation(i)->path;
            out += path == assault && !assaultBlock.empty() ? assaultBlock : path + "\n0\n";
        }
        return out;
    }
    // The local list's score values in stored order, highest first; for example, {3, 2, 1} below
    // shows the ranking after three additions.
    std::vector<int> points(const std::string& level) {
        std::vector<int> out;
        for (Score* s : Scores::getInstance()->getLocalScoresForLevel(level)->scores)
            out.push_back(s->score);
        return out;
    }
    TempGameDir dir;
};
}  // namespace

// The first value is an empty list's; adding one score must move the check value to the second.
TEST_F(ScoresTest, CheckValuesArePinned) {
    ScoresForALevel level(assault);
    EXPECT_EQ(level.getHashFromLoadedData(), emptyAssaultHash);
    // The five arguments are the name, score, replay, time and a last field; the file holds them
    // as five lines in this order.
    level.addScore("AB", 1234, 7, 1700000000, 2);
    EXPECT_EQ(level.getHashFromLoadedData(), oneScoreAssaultHash);
}

// With no files at all, start-up writes both empty files byte for byte and leaves no .bad copy and
// no .tmp behind.
TEST_F(ScoresTest, FirstStartWritesExactEmptyFiles) {
    reload();
    EXPECT_EQ(dir.readDocument("local_scores.txt"), localFile());
    EXPECT_EQ(dir.readDocument("web_scores.txt"), worldFile());
    EXPECT_FALSE(dir.documentExists("local_scores.txt.bad"));
    EXPECT_FALSE(dir.documentExists("local_scores.txt.tmp"));
}

TEST_F(ScoresTest, AddedScoreIsWrittenByteExactAndReadBack) {
    // A score that is taken is written at once, which is why the file can be read straight after
    // without any save call.
    EXPECT_TRUE(reload()->addLocalScore(assault, "AB", 1234, 7, 1700000000, 2));
    // One-score block: path, count 1, the check value computed over the score, then name, score,
    // replay, time and last field.
    std::string block = assault + "\n1\n" + oneScoreAssaultHash + "\nAB\n1234\n7\n1700000000\n2\n";
    EXPECT_EQ(dir.readDocument("local_scores.txt"), localFile(block));
    // text() renders exactly the bytes just written, so the table in memory and the file agree.
    EXPECT_EQ(Scores::getInstance()->local->text(), localFile(block));
    // The file's bytes read in memory give the same table, bound to no file.
    ScoresForAllTheLevels inMemory(false);
    ASSERT_TRUE(inMemory.readText(localFile(block)));
    EXPECT_EQ(inMemory.getScoresForLevel(assault)->scores.size(), 1u);
    // A table bound to no file reports its write as not made, and creates no file.
    EXPECT_FALSE(inMemory.write());
    ScoresForALevel* list = reload()->getLocalScoresForLevel(assault);
    ASSERT_EQ(list->scores.size(), 1u);
    EXPECT_EQ(list->scores[0]->name, "AB");
    EXPECT_EQ(list->scores[0]->time, 1700000000);
    EXPECT_FALSE(dir.documentExists("local_scores.txt.bad"));
}

TEST_F(ScoresTest, RankingRules) {
    ScoresForALevel level(assault);
    // A list of nine takes anything, zero and negatives included.
    for (int i = 1; i <= 8; i++)
        EXPECT_TRUE(level.addScore("n", i * 100, i, i, 2));
    EXPECT_TRUE(level.addScore("zero", 0, 9, 9, 2));
    EXPECT_TRUE(level.addScore("minus", INT_MIN, 10, 10, 2));
    // Ten is the limit: from here on a new score must displace the lowest.
    ASSERT_EQ(level.scores.size(), 10u);
    // Equal to the tenth: rejected; one more: sorted in, the tenth goes.
    EXPECT_FALSE(level.addScore("equal", INT_MIN, 11, 11, 2));
    // INT_MIN + 1 beats INT_MIN and takes last place; the INT_MIN score drops out, leaving ten.
    EXPECT_TRUE(level.addScore("more", INT_MIN + 1, 12, 12, 2));
    EXPECT_EQ(level.scores.back()->name, "more");
    // INT_MAX goes first and "more" drops out. Then 450 older and 450 newer push out "zero" and
    // 100, giving max, 800, 700, 600, 500, newer, older, 400, 300, 200.
    EXPECT_TRUE(level.addScore("max", INT_MAX, 13, 13, 2));
    EXPECT_EQ(level.scores.front()->score, INT_MAX);
    // Ties: the newer game ranks first.
    EXPECT_TRUE(level.addScore("older", 450, 14, 100, 2));
    EXPECT_TRUE(level.addScore("newer", 450, 15, 200, 2));
    std::vector<std::string> names;
    for (Score* s : level.scores)
        names.push_back(s->name);
    std::vector<std::string> expected = {"max", "n", "n", "n", "n", "newer", "older", "n", "n", "n"};
    EXPECT_EQ(names, expected);
    // scoreCompareInC takes pointers to Score pointers, as a qsort comparator does; a negative
    // result puts the first argument first, so every adjacent pair must compare at most 0.
    for (size_t i = 1; i < level.scores.size(); i++)
        EXPECT_LE(scoreCompareInC(&level.scores[i - 1], &level.scores[i]), 0);
}

// Scores at the two ends of int would wrap if one were subtracted from the other; the result must
// still rank the higher score first.
TEST_F(ScoresTest, CompareDoesNotOverflow) {
    Score low("a", INT_MIN, 0, 0, 2), high("b", INT_MAX, 0, 0, 2);
    Score* a = &low;
    Score* b = &high;
    EXPECT_GT(scoreCompareInC(&a, &b), 0);
    EXPECT_LT(scoreCompareInC(&b, &a), 0);
    // With equal scores the time decides, over the same extremes: INT_MAX ranks before INT_MIN.
    Score early("c", 5, 0, INT_MIN, 2), late("d", 5, 0, INT_MAX, 2);
    a = &early;
    b = &late;
    EXPECT_GT(scoreCompareInC(&a, &b), 0);
}

// A path missing from the level list is refused with false, and the local file keeps its bytes.
TEST_F(ScoresTest, UnknownLevelIsDroppedAndFileUntouched) {
    reload();
    std::string before = dir.readDocument("local_scores.txt");
    EXPECT_FALSE(Scores::getInstance()->addLocalScore("/data/levels/nowhere.lua", "AB", 5, 1, 1, 2));
    EXPECT_EQ(dir.readDocument("local_scores.txt"), before);
}

// Three names the file format must survive: empty, holding CR, LF and NUL, and holding
// printf-style sequences.
TEST_F(ScoresTest, NamesAreStoredSoTheFileReadsBack) {
    Scores* scores = reload();
    EXPECT_TRUE(scores->addLocalScore(assault, "", 1, 1, 1, 2));
    // The explicit length keeps the NUL and the "c" after it inside the name.
    EXPECT_TRUE(scores->addLocalScore(assault, std::string("a\r\nb\0c", 6), 2, 2, 2, 2));
    EXPECT_TRUE(scores->addLocalScore(assault, "%s%n%x", 3, 3, 3, 2));
    EXPECT_EQ(points(assault), (std::vector<int>{3, 2, 1}));
    reload();
    EXPECT_FALSE(dir.documentExists("local_scores.txt.bad"));
    ScoresForALevel* list = Scores::getInstance()->getLocalScoresForLevel(assault);
    ASSERT_EQ(list->scores.size(), 3u);
    // Printf-style sequences come back as plain text.
    EXPECT_EQ(list->scores[0]->name, "%s%n%x");
    // CR, LF and NUL are dropped from the stored name, so "a\r\nb\0c" reads back as "abc".
    EXPECT_EQ(list->scores[1]->name, "abc");
    // An empty name is stored as the same string Preferences uses as its default nickname.
    EXPECT_EQ(list->scores[2]->name, "^3Zorbix ^wfan");
}

// The names are 26 runs of ten bytes, from byte 1 up to 255, each scored by its first byte. Only
// the ten highest stay, runs 251 down to 161, so the runs holding LF and CR drop out before the
// comparison.
TEST_F(ScoresTest, NamesOfEveryByteReadBack) {
    Scores* scores = reload();
    std::string level = LevelList::getInstance()->getLevelInformation(0)->path;
    for (int first = 1; first < 256; first += 10) {
        std::string name;
        for (int c = first; c < first + 10 && c < 256; c++)
            name += (char)c;
        scores->addLocalScore(level, name, first, first, first, 2);
    }
    std::vector<std::string> names;
    for (Score* s : scores->getLocalScoresForLevel(level)->scores)
        names.push_back(s->name);
    reload();
    EXPECT_FALSE(dir.documentExists("local_scores.txt.bad"));
    std::vector<std::string> read;
    for (Score* s : Scores::getInstance()->getLocalScoresForLevel(level)->scores)
        read.push_back(s->name);
    EXPECT_EQ(read, names);
    EXPECT_EQ(read.size(), 10u);
}

// A negative count under the empty list's check value reads as an empty list, and the file is
// accepted, not moved aside.
TEST_F(ScoresTest, NegativeCountReadsAsEmptyList) {
    ScoresForALevel empty(assault);
    dir.writeDocument("local_scores.txt", localFile(assault + "\n-3\n" + empty.getHashFromLoadedData() + "\n"));
    EXPECT_TRUE(reload()->getLocalScoresForLevel(assault)->scores.empty());
    EXPECT_FALSE(dir.documentExists("local_scores.txt.bad"));
}

// A world score is four lines (name, score, replay, last field), with the time left at 0. A block
// after the last known level gives no list.
TEST_F(ScoresTest, WorldFileReadsFourLinesPerScoreAndDropsExtraBlocks) {
    dir.writeDocument("web_scores.txt", worldFile(assault + "\n2\nX\n900\n5\n3\nY\n800\n6\n3\n") + "/extra.lua\n0\n");
    Scores* scores = reload();
    ScoresForALevel* list = scores->getWebScoresForLevel(assault);
    ASSERT_EQ(list->scores.size(), 2u);
    EXPECT_EQ(list->scores[1]->name, "Y");
    EXPECT_EQ(list->scores[1]->replay, 6);
    EXPECT_EQ(list->scores[1]->fourth, 3);
    EXPECT_EQ(list->scores[1]->time, 0);
    EXPECT_EQ(scores->getWebScoresForLevel("/extra.lua"), nullptr);
}

TEST_F(ScoresTest, EveryLineEndTheReaderKnowsReadsTheSameScores) {
    std::string local = localFile(assault + "\n1\n" + oneScoreAssaultHash + "\nAB\n1234\n7\n1700000000\n2\n");
    std::string world = worldFile(assault + "\n2\nX\n900\n5\n3\nY\n800\n6\n3\n");
    // Each line end is also tried for the world file, which carries no check values.
    for (const std::string end : {"\n", "\r", "\r\n", "\n\r"}) {
        SCOPED_TRACE(end == "\r" ? "CR" : end == "\n" ? "LF" : end == "\r\n" ? "CR LF" : "LF CR");
        auto withEnds = [&end](std::string text) {
            std::string out;
            for (char c : text)
                out += c == '\n' ? end : std::string(1, c);
            return out;
        };
        dir.writeDocument("local_scores.txt", withEnds(local));
        dir.writeDocument("web_scores.txt", withEnds(world));
        Scores* scores = reload();
        EXPECT_FALSE(dir.documentExists("local_scores.txt.bad"));
        EXPECT_FALSE(dir.documentExists("web_scores.txt.bad"));
        ASSERT_EQ(points(assault), std::vector<int>{1234});
        EXPECT_EQ(scores->getLocalScoresForLevel(assault)->scores[0]->name, "AB");
        ASSERT_EQ(scores->getWebScoresForLevel(assault)->scores.size(), 2u);
        EXPECT_EQ(scores->getWebScoresForLevel(assault)->scores[1]->name, "Y");
        // A new score rewrites the local file with LF, which reads back whole.
        EXPECT_TRUE(scores->addLocalScore(assault, "CD", 99, 8, 1700000001, 2));
        // The second score, 99, ranks below 1234 and reads back with it.
        EXPECT_EQ(reload()->getLocalScoresForLevel(assault)->scores.size(), 2u);
        EXPECT_FALSE(dir.documentExists("local_scores.txt.bad"));
    }
}

// Every damaged file gives empty lists, a rewrite, and what was there kept as .bad.
TEST_F(ScoresTest, HostileLocalFilesAreKeptAsBadAndRebuilt) {
    // One good file, and below, variants that each break a single rule.
    std::string block = assault + "\n1\n" + oneScoreAssaultHash + "\nAB\n1234\n7\n1700000000\n2\n";
    std::string good = localFile(block);
    std::string digitChanged = good;
    // One digit of the first "1234" becomes "2", so the data no longer matches its check value.
    digitChanged[digitChanged.find("1234")] = '2';
    std::string lowerHash = good;
    size_t at = lowerHash.find(oneScoreAssaultHash);
    // The 64 characters of the check value are lower-cased; the reader compares them as written.
    for (size_t i = at; i < at + 64; i++)
        lowerHash[i] = (char)tolower(lowerHash[i]);
    std::vector<std::pair<std::string, std::string>> cases = {
        {"one digit changed", digitChanged},
        {"lower-case hash", lowerHash},
        {"huge count", localFile(assault + "\n2000000000\n" + oneScoreAssaultHash + "\n")},
        {"too few blocks", good.substr(0, good.find(LevelList::getInstance()->getLevelInformation(7)->path))},
        {"wrong header", "zorbix2\nv3\n" + good.substr(11)},
        {"blank lines", "zorbix2\r\r\rv2\r\r\r"},
        {"CR-only line as name", localFile(assault + "\n1\n" + oneScoreAssaultHash + "\n\r\n1234\n7\n1700000000\n2\n")},
        {"CR inside a name line",
         localFile(assault + "\n1\n" + oneScoreAssaultHash + "\n0\r\r\n1234\n7\n1700000000\n2\n")},
        {"binary", std::string("\0\xff\x01zorbix2", 10)},
        {"larger than any download", good + std::string(16 * 1024 * 1024, '\n')},
    };
    // The list of cases includes a count far beyond the ten a list holds, a file cut before the
    // eighth level's path, a header whose second line is "v3" (substr(11) skips "zorbix2\nv2\n"),
    // CR-only ends, binary bytes, and 16 MiB of extra line ends.
    for (auto& c : cases) {
        SCOPED_TRACE(c.first);
        dir.writeDocument("local_scores.txt", c.second);
        // An empty .bad is put in place first, so the check below proves it was overwritten with
        // the damaged bytes.
        dir.writeDocument("local_scores.txt.bad", "");
        Scores* scores = reload();
        EXPECT_TRUE(scores->getLocalScoresForLevel(assault)->scores.empty());
        EXPECT_EQ(dir.readDocument("local_scores.txt"), localFile());
        EXPECT_EQ(dir.readDocument("local_scores.txt.bad"), c.second);
    }
    // One with no end (a link to a device) is kept as it stands, never read.
    std::string path = dir.root + "/data/local_scores.txt";
    ASSERT_EQ(unlink(path.c_str()), 0);
    // The file becomes a symlink to a device that never ends.
    ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0);
    reload();
    EXPECT_EQ(dir.readDocument("local_scores.txt"), localFile());
    char target[16] = {};
    // 9 is the length of "/dev/zero": the link itself was moved to .bad, not a copy of what it
    // points to. The buffer leaves its last byte zero for the string compare.
    EXPECT_EQ(readlink((path + ".bad").c_str(), target, sizeof target - 1), 9);
    EXPECT_STREQ(target, "/dev/zero");
}

// The file holds two scores, in assault and in the eighth level.
TEST_F(ScoresTest, EveryCutOfAGoodFileFailsCleanly) {
    Scores* scores = reload();
    scores->addLocalScore(assault, "AB", 1234, 7, 1700000000, 2);
    scores->addLocalScore(LevelList::getInstance()->getLevelInformation(7)->path, "CD", 99, 8, 1700000001, 2);
    std::string good = dir.readDocument("local_scores.txt");
    // A cut that ends inside the last line end still reads whole.
    for (size_t cut = 0; cut + 1 < good.size(); cut++) {
        dir.writeDocument("local_scores.txt", good.substr(0, cut));
        // Building the table straight from the file reads it, moves it aside and rebuilds. Each
        // pass then overwrites the rebuilt file with the next cut.
        ScoresForAllTheLevels table(false, "local_scores.txt");
        ASSERT_EQ(table.levels.size(), 8u) << cut;
        ASSERT_TRUE(table.getScoresForLevel(assault)->scores.empty()) << cut;
        ASSERT_EQ(dir.readDocument("local_scores.txt.bad"), good.substr(0, cut)) << cut;
    }
}

TEST_F(ScoresTest, HostileWorldFilesAreRebuiltEmpty) {
    // The cases are half a file, a count of 3 over one score line, a score of "nine", a NUL inside
    // a name, and NUL bytes right after the header. The explicit lengths, 13 each, keep the NULs.
    std::vector<std::string> cases = {
        worldFile().substr(0, worldFile().size() / 2),
        worldFile(assault + "\n3\nX\n1\n"),
        worldFile(assault + "\n1\nX\nnine\n1\n2\n"),
        // A NUL would cut a name or level line short; found by fuzzing.
        worldFile(assault + std::string("\n1\nX\0Y\n1\n2\n3\n", 13)),
        std::string("zorbix2\nv2\n\0\0", 13) + worldFile().substr(11),
    };
    for (const std::string& c : cases) {
        dir.writeDocument("web_scores.txt", c);
        Scores* scores = reload();
        EXPECT_TRUE(scores->getWebScoresForLevel(assault)->scores.empty());
        EXPECT_EQ(dir.readDocument("web_scores.txt"), worldFile());
        EXPECT_EQ(dir.readDocument("web_scores.txt.bad"), c);
    }
}

// An empty line where a name stands (a CR LF pair after another, or a third
// line end in a row) is an empty name: taken as it stands in a world file,
// read at start-up or downloaded, and refused in the local file, which would
// write it back as a line end that merges with the one before.
TEST_F(ScoresTest, EmptyNamesReadOnlyFromAWorldFile) {
    // Turns every LF into CR LF.
    auto crlf = [](const std::string& text) {
        std::string out;
        for (char c : text)
            out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return out;
    };
    // The old world list holds one score named "Old", so a replaced file can be told from the kept
    // one.
    const std::string old = worldFile(assault + "\n1\nOld\n7\n3\n2\n");
    struct Case {
        const char* name;
        std::string file;
        std::string level;
        size_t scores;
        std::string firstName;
    } world[] = {
        {"CR LF, empty score name", crlf(worldFile(assault + "\n2\n\n900\n5\n3\nY\n800\n6\n3\n")), assault, 2, ""},
        {"LF, empty score name", worldFile(assault + "\n1\n\n\n1\n2\n3\n"), assault, 1, ""},
        {"CR LF, empty level name", crlf(worldFile("\n1\nX\n900\n5\n3\n")), "", 1, "X"},
    };
    // Each world case is read at start-up and left byte for byte, with no .bad.
    for (const Case& c : world) {
        SCOPED_TRACE(c.name);
        dir.writeDocument("web_scores.txt", c.file);
        Scores* scores = reload();
        EXPECT_FALSE(dir.documentExists("web_scores.txt.bad"));
        EXPECT_EQ(dir.readDocument("web_scores.txt"), c.file);
        ScoresForALevel* list = scores->getWebScoresForLevel(c.level);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->scores.size(), c.scores);
        EXPECT_EQ(list->scores[0]->name, c.firstName);

        // The same bytes arriving as a download must replace the old list and be written exactly
        // as received.
        dir.writeDocument("web_scores.txt", old);
        scores = reload();
        EXPECT_EQ(scores->replaceWebScores(c.file), Scores::WEB_SCORES_REPLACED);
        EXPECT_EQ(dir.readDocument("web_scores.txt"), c.file);
        ASSERT_NE(scores->getWebScoresForLevel(c.level), nullptr);
        EXPECT_EQ(scores->getWebScoresForLevel(c.level)->scores.size(), c.scores);
    }

    // Local files whose check values match their empty names.
    ScoresForALevel emptyScoreName(assault);
    emptyScoreName.scores.push_back(new Score("", 1234, 7, 1700000000, 2));
    ScoresForALevel emptyLevelName("");
    std::string local[] = {
        crlf(localFile(assault + "\n1\n" + emptyScoreName.getHashFromLoadedData() + "\n\n1234\n7\n1700000000\n2\n")),
        crlf(localFile("\n0\n" + emptyLevelName.getHashFromLoadedData() + "\n")),
    };
    for (const std::string& file : local) {
        dir.writeDocument("local_scores.txt", file);
        Scores* scores = reload();
        // Refused like any damaged local file: moved to .bad and rebuilt empty.
        EXPECT_EQ(dir.readDocument("local_scores.txt.bad"), file);
        EXPECT_EQ(dir.readDocument("local_scores.txt"), localFile());
        EXPECT_TRUE(scores->getLocalScoresForLevel(assault)->scores.empty());
    }
}

// The score is kept for the session, and the save it skips is told, as a
// failed save is; the start-up, which saves nothing of the player's, says nothing.
TEST_F(ScoresTest, UnopenableFileIsNeverOverwritten) {
    // A link to itself exists but never opens (ELOOP, even for root).
    std::string path = dir.root + "/data/local_scores.txt";
    // The link points at its own name.
    ASSERT_EQ(symlink("local_scores.txt", path.c_str()), 0);
    // The rebuild at start-up that is not made is told, as each later save.
    std::string line = "cannot save " + path + ": " + strerror(ELOOP) + "\n";
    testing::internal::CaptureStderr();
    // Start-up prints the line once, because the rebuild it would write is not made.
    Scores* scores = reload();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
    EXPECT_TRUE(scores->getLocalScoresForLevel(assault)->scores.empty());
    testing::internal::CaptureStderr();
    // The score is still taken (true) and kept in memory, as the next check shows, though it is
    // not written.
    EXPECT_TRUE(scores->addLocalScore(assault, "AB", 5, 1, 1, 2));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
    EXPECT_EQ(points(assault), std::vector<int>{5});
    struct stat info;
    ASSERT_EQ(lstat(path.c_str(), &info), 0);
    // The file remains a link; it was neither replaced nor moved aside.
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_FALSE(dir.documentExists("local_scores.txt.bad"));
    EXPECT_FALSE(dir.documentExists("local_scores.txt.tmp"));
}

// A file that fails to read and cannot be moved to "<name>.bad" (a folder
// holding a file stands there) is kept byte for byte, as an unopenable one
// is: the rebuilt table serves the session, and each save, the start-up's
// rebuild first, says it was not made.
TEST_F(ScoresTest, FileThatCannotBeMovedAsideIsNeverOverwritten) {
    // Each case gives the file name, a member pointer to the matching table in Scores, and the
    // action that saves it.
    struct Case {
        const char* file;
        ScoresForAllTheLevels* Scores::*table;
        std::function<void(Scores*)> save;
    } cases[] = {
        {"local_scores.txt", &Scores::local,
         [](Scores* s) { EXPECT_TRUE(s->addLocalScore(assault, "AB", 5, 1, 1, 2)); }},
        {"web_scores.txt", &Scores::web,
         [](Scores* s) {
             // The world table has no saving add, so the test adds a score, then calls write(),
             // which must report the save as not made.
             EXPECT_TRUE(s->web->addScore(assault, "W", 5, 3, 0, 2));
             EXPECT_FALSE(s->web->write());
         }},
    };
    // A count line reading "nine" makes the file fail to read.
    const std::string damaged = "zorbix2\nv2\n" + assault + "\nnine\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = dir.root + "/data/" + c.file;
        dir.writeDocument(c.file, damaged);
        // A folder holding a file at the .bad name stops the move aside; the expected message
        // carries EISDIR.
        ASSERT_EQ(mkdir((path + ".bad").c_str(), 0700), 0);
        dir.writeDocument(std::string(c.file) + ".bad/x", "");
        std::string line = "cannot save " + path + ": it did not read and cannot be moved to " + path +
                           ".bad: " + strerror(EISDIR) + "\n";
        // The counter must rise during start-up: the rebuild that is not made counts as a failed
        // save.
        int failed = failedDocumentSaves();
        testing::internal::CaptureStderr();
        Scores* scores = reload();
        std::string startUp = testing::internal::GetCapturedStderr();
        // The start-up output need only contain the line, since other lines may be printed as the
        // tables load.
        EXPECT_NE(startUp.find(line), std::string::npos) << startUp;
        EXPECT_GT(failedDocumentSaves(), failed);
        EXPECT_EQ(dir.readDocument(c.file), damaged);
        testing::internal::CaptureStderr();
        c.save(scores);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
        // The member pointer picks the local or the world table, which must hold just the one new
        // score.
        ScoresForALevel* list = (scores->*c.table)->getScoresForLevel(assault);
        ASSERT_EQ(list->scores.size(), 1u);
        EXPECT_EQ(list->scores[0]->score, 5);
        EXPECT_EQ(dir.readDocument(c.file), damaged);
        EXPECT_FALSE(dir.documentExists(std::string(c.file) + ".tmp"));
    }
}

// reloadWebScores reads the file as it now stands, without rebuilding the singleton.
TEST_F(ScoresTest, ReloadWebScoresReadsTheNewFile) {
    Scores* scores = reload();
    dir.writeDocument("web_scores.txt", worldFile(assault + "\n1\nW\n42\n3\n2\n"));
    scores->reloadWebScores();
    ASSERT_EQ(scores->getWebScoresForLevel(assault)->scores.size(), 1u);
    EXPECT_EQ(scores->getWebScoresForLevel(assault)->scores[0]->score, 42);
}

TEST_F(ScoresTest, ADownloadedWorldFileReplacesOnlyWhenItReadsAsOne) {
    const std::string old = worldFile(assault + "\n1\nOld\n7\n3\n2\n");
    const std::string scored = worldFile(assault + "\n2\nX\n900\n5\n3\nY\n800\n6\n3\n");
    struct Case {
        const char* name;
        std::string body;
        // A count of 1 means the old table survived, so the loop derives from it whether the
        // download should be taken.
        size_t assaultScores;  // after the answer; 1 is the old table
    } cases[] = {
        {"world list", scored, 2},
        {"CR LF world list", "zorbix2\r\nv2\r\n" + assault + "\r\n0\r\n" + worldFile().substr(11), 0},
        {"no scores yet", worldFile(), 0},
        {"maintenance page", "<!DOCTYPE html>\n<html><body>Back soon</body></html>\n", 1},
        {"nothing", "", 1},
        {"cut short", scored.substr(0, scored.size() - 3), 1},
        {"header only", "zorbix2\nv2\n", 1},
        {"local file", localFile(), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.writeDocument("web_scores.txt", old);
        Scores* scores = reload();
        bool reads = c.assaultScores != 1;
        EXPECT_EQ(scores->replaceWebScores(c.body), reads ? Scores::WEB_SCORES_REPLACED : Scores::WEB_SCORES_REFUSED);
        EXPECT_EQ(dir.readDocument("web_scores.txt"), reads ? c.body : old);
        EXPECT_EQ(scores->getWebScoresForLevel(assault)->scores.size(), c.assaultScores);
        EXPECT_FALSE(dir.documentExists("web_scores.txt.bad"));
        EXPECT_FALSE(dir.documentExists("web_scores.txt.tmp"));
    }
    // A list that cannot be written leaves the file and the table as they were.
    dir.writeDocument("web_scores.txt", old);
    Scores* scores = reload();
    {
        // failWrite is held true only inside this block.
        SavedValue<bool> failing(DocumentWriteFaults::failWrite, true);
        // When the write fails, the table is not replaced either, as the checks after the block
        // show.
        EXPECT_EQ(scores->replaceWebScores(scored), Scores::WEB_SCORES_NOT_WRITTEN);
    }
    EXPECT_EQ(dir.readDocument("web_scores.txt"), old);
    ASSERT_EQ(scores->getWebScoresForLevel(assault)->scores.size(), 1u);
    EXPECT_EQ(scores->getWebScoresForLevel(assault)->scores[0]->name, "Old");
}

// A kept world list (one that did not read and cannot be moved aside, or
// never opens) is not written by a download either: the downloaded lists
// serve the session from memory, and the save is told as any save of a kept
// file is.
TEST_F(ScoresTest, ADownloadNeverOverwritesAKeptWorldList) {
    const std::string damaged = "zorbix2\nv2\n" + assault + "\nnine\n";
    const std::string scored = worldFile(assault + "\n2\nX\n900\n5\n3\nY\n800\n6\n3\n");
    const std::string path = dir.root + "/data/web_scores.txt";
    struct Case {
        const char* name;
        std::function<void()> obstacle;
        std::string line;
    } cases[] = {
        {"cannot be moved aside",
         [&] {
             dir.writeDocument("web_scores.txt", damaged);
             ASSERT_EQ(mkdir((path + ".bad").c_str(), 0700), 0);
             dir.writeDocument("web_scores.txt.bad/x", "");
         },
         "cannot save " + path + ": it did not read and cannot be moved to " + path + ".bad: " + strerror(EISDIR)},
        {"never opens", [&] { ASSERT_EQ(symlink("web_scores.txt", path.c_str()), 0); },
         "cannot save " + path + ": " + strerror(ELOOP)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the file and any .bad left by the previous case are removed first.
        std::string clear = "rm -rf '" + path + "' '" + path + ".bad'";
        ASSERT_EQ(std::system(clear.c_str()), 0);
        c.obstacle();
        // The obstacle is in place before the tables are read, so the world list starts out kept.
        Scores* scores = reload();
        struct stat before;
        ASSERT_EQ(lstat(path.c_str(), &before), 0);
        std::string bytes = dir.readDocument("web_scores.txt");
        int failed = failedDocumentSaves();
        testing::internal::CaptureStderr();
        // The download is reported as replaced because the table in memory takes it, though one
        // message is printed and one failed save counted.
        EXPECT_EQ(scores->replaceWebScores(scored), Scores::WEB_SCORES_REPLACED);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line + "\n");
        EXPECT_EQ(failedDocumentSaves(), failed + 1);
        ASSERT_EQ(scores->getWebScoresForLevel(assault)->scores.size(), 2u);
        EXPECT_EQ(scores->getWebScoresForLevel(assault)->scores[0]->score, 900);
        struct stat after;
        ASSERT_EQ(lstat(path.c_str(), &after), 0);
        // The same inode shows the file was not swapped by a rename, and the bytes are unchanged.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(dir.readDocument("web_scores.txt"), bytes);
        EXPECT_FALSE(dir.documentExists("web_scores.txt.tmp"));
    }
}

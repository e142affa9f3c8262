// The upload and download screens against the loopback score server, in the
// test's own network namespace, driven through the real loop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/DocumentsFolder.h"
#include "levelplay/Replay.h"
#include "screens/ChooseInfinity.h"
#include "screens/InfinityButton.h"
#include "screens/LevelMenu.h"
#include "screens/StateChooseGameType.h"
#include "screens/StateChooseInfinity.h"
#include "screens/StateChooseLevel.h"
#include "screens/StateConfirmScore.h"
#include "screens/StateDownloadFile.h"
#include "screens/StateFailedToConnectToServer.h"
#include "screens/StateFirstMenu.h"
#include "screens/StateReplayDoesNotExist.h"
#include "screens/StateRestartGame.h"
#include "screens/StateSendScores.h"
#include "screens/StateShowInfo.h"
#include "screens/StateSuggestTuto.h"
#include "support/FlowDriver.h"
#include "support/NetNamespace.h"
#include "support/ScoreServer.h"
#include "support/StateGuards.h"
#include "widgets/MainMenu.h"
#include "widgets/MultipleValuesButton.h"

namespace {

// Looks up the catalogue path of level i. The tests search the server's raw requests for it to
// tell which level an upload or download was about.
std::string levelPath(int i) { return LevelList::getInstance()->getLevelInformation(i)->path; }

// Counts the requests whose text begins with start. For example, "GET /GetScores_4" matches one
// world-list fetch per request. A request shorter than start compares unequal and is not counted.
int countRequestsStartingWith(const std::vector<std::string>& requests, const std::string& start) {
    int n = 0;
    for (const std::string& r : requests)
        n += r.compare(0, start.size(), start) == 0;
    return n;
}

}  // namespace

class ScreensOnline : public FlowTest {
protected:
    void SetUp() override {
        // A fatal failure here returns before FlowTest::SetUp, and gtest then skips the test body.
        // No test runs without its own network namespace.
        ASSERT_EQ(netNamespaceError(), "");
        FlowTest::SetUp();
    }
    // Frames until the shown screen asks for a switch (at most the test
    // server's 30 seconds of frames, the server answering in between).
    void runUntilSwitch() {
        // Records the switch count first. The loop ends on the first change or after 6000 frames,
        // with no failure of its own on timeout, so each caller checks the screen with
        // driver.arrived afterwards.
        int before = driver.switchCount();
        for (int i = 0; i < 6000 && driver.switchCount() == before; i++) {
            driver.frame();
            // The sleep leaves the server thread time to accept and answer between two frames.
            usleep(5000);
        }
    }
    // A recorded game of level 0 ended with this score, kept as an own score.
    int playAndKeep(int score) {
        // Plays level 0 for three frames, ends the game with the given score and expects the score
        // entry screen. It returns that screen's replay number, or -1 when the screen never
        // showed, which callers catch with ASSERT_GE(..., 0).
        driver.show(new StatePlay(levelPath(0), false, false));
        driver.run(3);
        finishGame(score);
        EXPECT_TRUE(driver.settle());
        StateConfirmScore* entry = driver.currentAs<StateConfirmScore>();
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return -1;
        // Read before the OK tap, while entry is still the screen being shown.
        int replay = entry->replay;
        driver.tap(entry->getOkButton());
        driver.settle();
        return replay;
    }
};

// Level 2 has two local scores (200 and 100) and level 5 has one. Exactly two requests are
// expected: level 2 first, though added after level 5, carrying 200, then level 5.
TEST_F(ScreensOnline, UploadsTheBestScoreOfEachLevelInOrder) {
    ScoreServer server("127.0.0.1", 80);
    ASSERT_TRUE(server.listening()) << server.bindError();
    // The same answer serves every connection for this test.
    server.setScript(ScoreServer::answer("OK"));
    Scores* scores = Scores::getInstance();
    scores->addLocalScore(levelPath(5), "five", 500, 9, 100, 2);
    scores->addLocalScore(levelPath(2), "two", 200, 8, 100, 2);
    scores->addLocalScore(levelPath(2), "two", 100, 7, 101, 2);
    driver.show(new StateSendScores());
    runUntilSwitch();
    driver.arrived<StateChooseLevel>(2);
    std::vector<ScoreServer::Upload> uploads = server.uploads();
    std::vector<std::string> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].find(levelPath(2)), std::string::npos);
    // The score sits on a line of its own in the request, between CRLF pairs.
    EXPECT_NE(requests[0].find("\r\n200\r\n"), std::string::npos);
    EXPECT_NE(requests[1].find(levelPath(5)), std::string::npos);
}

// Only an answer whose first three bytes are YES brings the replay.
TEST_F(ScreensOnline, OnlyAnAnswerStartingWithYesBringsTheReplay) {
    // None of these answers begins with exactly the bytes YES. "YE" is too short, "yes" is lower
    // case and " YES" has a leading space, so each round expects two score requests and no replay
    // bytes.
    for (const char* answer : {"YE", "yes", "NO", " YES"}) {
        SCOPED_TRACE(answer);
        ScoreServer server("127.0.0.1", 80);
        ASSERT_TRUE(server.listening()) << server.bindError();
        server.setScript(ScoreServer::answer(answer));
        // Resets the scores and empties the local score document, so each round sends only the two
        // scores added below.
        Scores::reloadForTests();
        dir.writeDocument("local_scores.txt", "");
        Scores::getInstance()->addLocalScore(levelPath(1), "one", 10, 4, 100, 2);
        Scores::getInstance()->addLocalScore(levelPath(3), "three", 30, 5, 100, 2);
        // Replay 4 is the one named by level 1's score (its fourth argument). The test expects it
        // never to be sent.
        dir.writeDocument(Replay::getPath(4, false), "replay bytes");
        driver.show(new StateSendScores());
        runUntilSwitch();
        driver.arrived<StateChooseLevel>(2);
        std::vector<std::string> requests = server.requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_NE(requests[1].find(levelPath(3)), std::string::npos);
        for (const std::string& r : requests)
            EXPECT_EQ(r.find("replay bytes"), std::string::npos);
    }
}

// A server that answers a replay upload with YES gets the same replay again,
// as often as it asks; the next level follows the first other answer.
TEST_F(ScreensOnline, AServerThatAnswersYesGetsTheSameReplayAgain) {
    // The first request is level 1's score. Requests 1 to 4 each carry replay 4 again because
    // every YES asks for it once more. The last request is level 3's score, answered OK, so its
    // replay 5 ("other bytes") never travels.
    ScoreServer server("127.0.0.1", 80);
    ASSERT_TRUE(server.listening()) << server.bindError();
    server.setScript(ScoreServer::answer("YES please"));
    Scores::getInstance()->addLocalScore(levelPath(1), "one", 10, 4, 100, 2);
    Scores::getInstance()->addLocalScore(levelPath(3), "three", 30, 5, 100, 2);
    dir.writeDocument(Replay::getPath(4, false), "replay bytes");
    dir.writeDocument(Replay::getPath(5, false), "other bytes");
    driver.show(new StateSendScores());
    // A connection takes the script when it is accepted, and the next one is
    // made only frames after this one's answer: once four requests are in,
    // the fifth gets the new answer.
    for (int i = 0; i < 6000 && server.requests().size() < 4; i++) {
        driver.frame();
        usleep(1000);
    }
    // Request index 3 was accepted under YES and triggers request index 4. That one is the first
    // answered OK, which moves the walk on to level 3.
    server.setScript(ScoreServer::answer("OK"));
    runUntilSwitch();
    driver.arrived<StateChooseLevel>(2);
    std::vector<std::string> requests = server.requests();
    // Six requests: one score upload, four replay uploads and level 3's score.
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_EQ(requests[0].find("replay bytes"), std::string::npos);
    for (int i = 1; i <= 4; i++) {
        EXPECT_NE(requests[i].find(levelPath(1)), std::string::npos) << i;
        EXPECT_NE(requests[i].find("replay bytes"), std::string::npos) << i;
    }
    EXPECT_NE(requests[5].find(levelPath(3)), std::string::npos);
    EXPECT_EQ(requests[5].find("other bytes"), std::string::npos);
}

// The player's Cancel ends a server that asks for the replay without end.
TEST_F(ScreensOnline, CancelEndsAServerThatAlwaysWantsTheReplay) {
    // Against a server answering YES to every upload, the replay requests would never end. After
    // at least five requests, Cancel must leave for the level screen before level 3 is ever sent.
    ScoreServer server("127.0.0.1", 80, 64);
    ASSERT_TRUE(server.listening()) << server.bindError();
    server.setScript(ScoreServer::answer("YES"));
    Scores::getInstance()->addLocalScore(levelPath(1), "one", 10, 4, 100, 2);
    Scores::getInstance()->addLocalScore(levelPath(3), "three", 30, 5, 100, 2);
    dir.writeDocument(Replay::getPath(4, false), "replay bytes");
    StateSendScores* screen = new StateSendScores();
    driver.show(screen);
    for (int i = 0; i < 6000 && server.requests().size() < 5; i++) {
        driver.frame();
        usleep(1000);
    }
    ASSERT_GE(server.requests().size(), 5u);
    driver.tap(screen->getCancelButton());
    driver.arrived<StateChooseLevel>(2);
    std::vector<std::string> requests = server.requests();
    for (size_t i = 1; i < requests.size(); i++)
        EXPECT_NE(requests[i].find("replay bytes"), std::string::npos) << i;
    for (const std::string& r : requests)
        EXPECT_EQ(r.find(levelPath(3)), std::string::npos);
}

// Three levels (1, 3, 6) have scores. Only level 1's upload reaches the server, and the missing
// server turns the next upload into the failure screen.
TEST_F(ScreensOnline, AFailedUploadStopsTheWalk) {
    // The server answers the first upload, then is gone: the second fails.
    auto server = std::make_unique<ScoreServer>("127.0.0.1", 80);
    ASSERT_TRUE(server->listening()) << server->bindError();
    server->setScript(ScoreServer::answer("OK"));
    for (int level : {1, 3, 6})
        Scores::getInstance()->addLocalScore(levelPath(level), "me", 100 + level, level, 100, 2);
    driver.show(new StateSendScores());
    // One frame starts only the first upload. The wait below then runs without frames, so no
    // second upload can begin before the server is gone.
    driver.frame();
    for (int i = 0; i < 6000 && server->requests().empty(); i++)
        usleep(5000);
    // Only a frame starts the next upload; the reset ends the server's
    // thread after its answer to this one.
    std::vector<std::string> requests = server->requests();
    // The requests were copied out first, because the server and its record are destroyed here.
    server.reset();
    runUntilSwitch();
    driver.arrived<StateFailedToConnectToServer>(1);
    // Level 1 came first among 1, 3 and 6, and nothing after it was recorded.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_NE(requests[0].find(levelPath(1)), std::string::npos);
}

// With no local score, a single frame returns to the level screen and the listening server sees no
// request.
TEST_F(ScreensOnline, NothingToSendMakesNoConnection) {
    ScoreServer server("127.0.0.1", 80);
    ASSERT_TRUE(server.listening()) << server.bindError();
    driver.show(new StateSendScores());
    driver.frame();
    driver.arrived<StateChooseLevel>(2);
    EXPECT_TRUE(server.requests().empty());
}

// The server never answers, so the upload is still waiting when Cancel is tapped after five
// frames.
TEST_F(ScreensOnline, CancelClosesTheConnection) {
    ScoreServer server("127.0.0.1", 80);
    ASSERT_TRUE(server.listening()) << server.bindError();
    ScoreServer::Script silent;
    silent.end = ScoreServer::SILENCE;
    server.setScript(silent);
    Scores::getInstance()->addLocalScore(levelPath(0), "me", 5, 1, 100, 2);
    StateSendScores* screen = new StateSendScores();
    driver.show(screen);
    driver.run(5);
    driver.tap(screen->getCancelButton());
    driver.arrived<StateChooseLevel>(2);
    // The server sees the client close its end only after the tap. The loop polls up to 30 seconds
    // for exactly one end of file.
    for (int i = 0; i < 6000 && server.eofCount() == 0; i++)
        usleep(5000);
    EXPECT_EQ(server.eofCount(), 1);
}

// An own game uploaded with its replay, the world scores fetched, and the
// world replay watched: the server as the real one behaves.
TEST_F(ScreensOnline, UploadRefreshAndWatchAWorldReplay) {
    // The emulated server asks for the replay of the new score. That makes two uploads: the score
    // without replay, then the replay.
    ScoreServer server("127.0.0.1", 80);
    ASSERT_TRUE(server.listening()) << server.bindError();
    server.emulate();
    ASSERT_GE(playAndKeep(4321), 0);
    driver.show(new StateSendScores());
    runUntilSwitch();
    driver.arrived<StateChooseLevel>(2);
    std::vector<ScoreServer::Upload> uploads = server.uploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_FALSE(uploads[0].hasReplay);
    EXPECT_TRUE(uploads[1].hasReplay);

    // In these tests a first argument of 0 fetches the world score list, and 1 with a replay id
    // and name fetches that replay and plays it.
    driver.show(new StateDownloadFile(0, 0, ""));
    runUntilSwitch();
    driver.arrived<StateChooseLevel>(2);
    ScoresForALevel* world = Scores::getInstance()->getWebScoresForLevel(levelPath(0));
    ASSERT_NE(world, nullptr);
    ASSERT_EQ(world->scores.size(), 1u);
    EXPECT_EQ(world->scores[0]->score, 4321);
    int id = world->scores[0]->replay;
    // The world replay is not yet stored locally, so the later download is what creates it.
    EXPECT_FALSE(Replay::replayExists(id, true));

    driver.show(new StateDownloadFile(1, id, world->scores[0]->name));
    runUntilSwitch();
    driver.arrived<StatePlay>(2);
    EXPECT_TRUE(Replay::replayExists(id, true));
}

// For each non-2xx status, the world-list download must fail and leave both the document and the
// loaded table unchanged. Then a score upload answered YES under the same status must show the
// failure after one upload request, with no replay upload.
TEST_F(ScreensOnline, AnAnswerOtherThan2xxIsAFailedTransfer) {
    // A world table with one score, "old" on the first level.
    std::string old = "zorbix2\nv2\n" + levelPath(0) + "\n1\nold\n10\n3\n2\n";
    // Every other level gets an entry with a count of zero, so the document lists the whole
    // catalogue.
    for (int i = 1; i < LevelList::getInstance()->getNumberOfLevels(); i++)
        old += levelPath(i) + "\n0\n";
    for (const char* status : {"500 Internal Server Error", "302 Found", "404 Not Found"}) {
        SCOPED_TRACE(status);
        ScoreServer server("127.0.0.1", 80);
        ASSERT_TRUE(server.listening()) << server.bindError();
        dir.writeDocument("web_scores.txt", old);
        Scores::reloadForTests();
        server.setScript(ScoreServer::answer("<html>error</html>", status));
        driver.show(new StateDownloadFile(0, 0, ""));
        runUntilSwitch();
        driver.arrived<StateFailedToConnectToServer>(1);
        EXPECT_EQ(dir.readDocument("web_scores.txt"), old);
        ScoresForALevel* world = Scores::getInstance()->getWebScoresForLevel(levelPath(0));
        ASSERT_NE(world, nullptr);
        ASSERT_EQ(world->scores.size(), 1u);
        EXPECT_EQ(world->scores[0]->name, "old");

        // An upload answered so: the failure shows and nothing more is sent.
        server.setScript(ScoreServer::answer("YES", status));
        Scores::getInstance()->addLocalScore(levelPath(0), "me", 5, 1, 100, 2);
        driver.show(new StateSendScores());
        runUntilSwitch();
        driver.arrived<StateFailedToConnectToServer>(1);
        EXPECT_EQ(countRequestsStartingWith(server.requests(), "POST /UploadScore_4"), 1);
    }
}

// A success answer that does not read as a world score list fails as a
// refused one does: the old file and table stay, nothing is set aside.
TEST_F(ScreensOnline, ABodyThatIsNoWorldListKeepsTheOldOne) {
    std::string old = "zorbix2\nv2\n" + levelPath(0) + "\n1\nold\n10\n3\n2\n";
    for (int i = 1; i < LevelList::getInstance()->getNumberOfLevels(); i++)
        old += levelPath(i) + "\n0\n";
    // A fixed seed makes the 3000 noise bytes the same on every run.
    std::mt19937 generator(2024);
    std::string noise(3000, '\0');
    for (char& c : noise)
        c = (char)(generator() & 0xFF);
    struct Case {
        const char* name;
        std::string body;
    } cases[] = {
        {"maintenance page",
         "<!DOCTYPE html>\n<html><head><title>Maintenance</title></head>\n"
         "<body><h1>Down for maintenance</h1><p>Back soon.</p></body></html>\n"},
        {"3000 random bytes", noise},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreServer server("127.0.0.1", 80);
        ASSERT_TRUE(server.listening()) << server.bindError();
        dir.writeDocument("web_scores.txt", old);
        Scores::reloadForTests();
        server.setScript(ScoreServer::answer(c.body));
        driver.show(new StateDownloadFile(0, 0, ""));
        runUntilSwitch();
        driver.arrived<StateFailedToConnectToServer>(1);
        // The fetch is made once and not repeated after the unreadable answer.
        EXPECT_EQ(countRequestsStartingWith(server.requests(), "GET /GetScores_4"), 1);
        EXPECT_EQ(dir.readDocument("web_scores.txt"), old);
        // Neither a .bad copy nor a .tmp document may remain after the failed read.
        EXPECT_FALSE(dir.documentExists("web_scores.txt.bad"));
        EXPECT_FALSE(dir.documentExists("web_scores.txt.tmp"));
        ScoresForALevel* world = Scores::getInstance()->getWebScoresForLevel(levelPath(0));
        ASSERT_NE(world, nullptr);
        ASSERT_EQ(world->scores.size(), 1u);
        EXPECT_EQ(world->scores[0]->name, "old");
        EXPECT_EQ(world->scores[0]->score, 10);
        // Replaces the failure screen before the next case shows its own download screen.
        driver.show(new ScriptedScreen());
    }
    // A server with no scores yet answers an empty list per level: taken.
    ScoreServer server("127.0.0.1", 80);
    ASSERT_TRUE(server.listening()) << server.bindError();
    server.emulate();
    driver.show(new StateDownloadFile(0, 0, ""));
    runUntilSwitch();
    driver.arrived<StateChooseLevel>(2);
    // The expected document: the same header and a zero count for every level, including level 0.
    std::string none = "zorbix2\nv2\n";
    for (int i = 0; i < LevelList::getInstance()->getNumberOfLevels(); i++)
        none += levelPath(i) + "\n0\n";
    EXPECT_EQ(dir.readDocument("web_scores.txt"), none);
    EXPECT_TRUE(Scores::getInstance()->getWebScoresForLevel(levelPath(0))->scores.empty());
    EXPECT_FALSE(dir.documentExists("web_scores.txt.bad"));
}

// The document here is only a level entry with no header. Each block checks that it stays byte for
// byte.
TEST_F(ScreensOnline, FailureAndCancelKeepTheOldDocument) {
    const std::string old = levelPath(0) + "\n1\nold\n10\n3\n2\n";
    {
        // No listener at all: the failure shows on the first active frame.
        dir.writeDocument("web_scores.txt", old);
        // No ScoreServer exists in this block, so nothing listens on the loopback port.
        driver.show(new StateDownloadFile(0, 0, ""));
        driver.frame();
        driver.arrived<StateFailedToConnectToServer>(1);
        EXPECT_EQ(dir.readDocument("web_scores.txt"), old);
    }
    {
        ScoreServer server("127.0.0.1", 80);
        ASSERT_TRUE(server.listening()) << server.bindError();
        ScoreServer::Script silent;
        silent.end = ScoreServer::SILENCE;
        server.setScript(silent);
        StateDownloadFile* screen = new StateDownloadFile(0, 0, "");
        driver.show(screen);
        driver.run(3);
        driver.tap(screen->getCancelButton());
        driver.arrived<StateChooseLevel>(2);
        EXPECT_EQ(dir.readDocument("web_scores.txt"), old);
    }
    {
        // A world list that cannot be written: the old document stays.
        ScoreServer server("127.0.0.1", 80);
        ASSERT_TRUE(server.listening()) << server.bindError();
        server.emulate();
        // With document writes made to fail, a good answer from the emulated server still returns
        // to the level screen, yet the old document remains.
        SavedValue<bool> failing(DocumentWriteFaults::failWrite, true);
        driver.show(new StateDownloadFile(0, 0, ""));
        runUntilSwitch();
        driver.arrived<StateChooseLevel>(2);
        EXPECT_EQ(dir.readDocument("web_scores.txt"), old);
    }
}

// Each case gives the answer to a replay download and the expected result. playback leads to
// StatePlay, missing to the replay-does-not-exist screen, and any other case to the failure
// screen. kept says whether the replay is stored at its web path afterwards.
TEST_F(ScreensOnline, AReplayDownloadEndsByWhatCameBack) {
    int own = playAndKeep(777);
    ASSERT_GE(own, 0);
    std::string valid = dir.readDocument(Replay::getPath(own, false));
    ASSERT_FALSE(valid.empty());
    // The same replay, but of a level outside the catalogue: well formed, not playable.
    std::string unplayable = valid;
    // Replaces everything before the first newline, the level path, with a path outside the
    // catalogue.
    unplayable.replace(0, unplayable.find('\n'), "/data/levels/nowhere.lua");
    // Confirms the copied replay is itself valid, so only the level path makes the unplayable case
    // differ.
    ASSERT_TRUE(Replay::isReplayValid(Replay::getPath(own, false)));
    // "not available" is taken whatever the status; any other answer of an
    // error status is a failed transfer.
    struct Case {
        const char* name;
        std::string body;
        const char* status;
        bool playback, missing, kept;
    } cases[] = {
        {"valid", valid, "200 OK", true, false, true},
        {"not available", "not available\n", "200 OK", false, true, false},
        {"not available, 404", "not available\n", "404 Not Found", false, true, false},
        {"not available, 410", "not available", "410 Gone", false, true, false},
        {"not available, 500", "not available\r\n<html>gone</html>\n", "500 Internal Server Error", false, true, false},
        {"error page, 404", "<html>not available</html>\n", "404 Not Found", false, false, false},
        {"valid, 500", valid, "500 Internal Server Error", false, false, false},
        {"garbage", "garbage", "200 OK", false, false, false},
        {"unplayable", unplayable, "200 OK", false, false, false},
    };
    // ++id gives each case its own id (41 for the first, 49 for the last), so a replay kept by one
    // case cannot satisfy another.
    int id = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScoreServer server("127.0.0.1", 80);
        ASSERT_TRUE(server.listening()) << server.bindError();
        server.setScript(ScoreServer::answer(c.body, c.status));
        driver.show(new StateDownloadFile(1, ++id, "far away"));
        runUntilSwitch();
        if (c.playback)
            driver.arrived<StatePlay>(2);
        else if (c.missing)
            driver.arrived<StateReplayDoesNotExist>(2);
        else
            driver.arrived<StateFailedToConnectToServer>(1);
        // Only the valid answer with 200 OK leaves a replay stored. Refusals, error statuses,
        // garbage and the unplayable copy all leave none.
        EXPECT_EQ(dir.documentExists(Replay::getPath(id, true)), c.kept);
        driver.show(new ScriptedScreen());
    }
}

// A first visit: the suggestion skipped, an infinity game played from the
// title, its score kept, no second game, the world list fetched, and back to
// the title; every switch is one switch of the expected type.
TEST_F(ScreensOnline, WalkFromTheTitleThroughAGameAndTheWorldList) {
    // Each arrived call checks a single expected switch from the previous screen, from the title
    // through one infinity game and a world-list fetch back to the title.
    ScoreServer server("127.0.0.1", 80);
    ASSERT_TRUE(server.listening()) << server.bindError();
    server.emulate();
    StateFirstMenu* title = new StateFirstMenu();
    driver.show(title);
    driver.tap(title->getMenu()->getPlayButton());
    // Tapping Play on a first visit leads to the tutorial suggestion, whose skip is later seen as
    // the tutorial being done.
    StateSuggestTuto* suggestion = driver.arrived<StateSuggestTuto>(1);
    ASSERT_NE(suggestion, nullptr);
    driver.tap(suggestion->getSkipButton());
    StateChooseGameType* type = driver.arrived<StateChooseGameType>(1);
    ASSERT_NE(type, nullptr);
    driver.tap(type->getInfinityButton());
    StateChooseInfinity* infinity = driver.arrived<StateChooseInfinity>(1);
    ASSERT_NE(infinity, nullptr);
    driver.run(30);
    driver.tap(infinity->getPanel()->getButtons()[0]->getButton());
    StateChooseLevel* level = driver.arrived<StateChooseLevel>(1);
    ASSERT_NE(level, nullptr);
    driver.run(30);
    driver.tap(level->getPanel()->getStartButton());
    StateShowInfo* info = driver.arrived<StateShowInfo>(1);
    ASSERT_NE(info, nullptr);
    driver.tap(info->getOkButton());
    driver.arrived<StatePlay>(1);
    finishGame(2500);
    // The kept score leads to the restart question. No returns to level 0 of the chosen infinity
    // set.
    StateConfirmScore* entry = driver.arrived<StateConfirmScore>(2);
    ASSERT_NE(entry, nullptr);
    driver.tap(entry->getOkButton());
    StateRestartGame* again = driver.arrived<StateRestartGame>(2);
    ASSERT_NE(again, nullptr);
    driver.tap(again->getNoButton());
    level = driver.arrived<StateChooseLevel>(2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getLevelNumber(), 0);
    driver.run(30);
    // The toggle must flip the panel. If it now shows local scores, a second tap returns to the
    // world list, so the third button fetches rather than uploads.
    bool wasLocal = level->getPanel()->getIsShowingLocalScores();
    driver.tap(level->getPanel()->getToggle()->getButton());
    EXPECT_NE(level->getPanel()->getIsShowingLocalScores(), wasLocal);
    if (level->getPanel()->getIsShowingLocalScores())
        driver.tap(level->getPanel()->getToggle()->getButton());
    driver.tap(level->getPanel()->getThirdButton());
    driver.arrived<StateDownloadFile>(1);
    runUntilSwitch();
    level = driver.arrived<StateChooseLevel>(2);
    ASSERT_NE(level, nullptr);
    // Exactly one world-list fetch for the whole walk.
    EXPECT_EQ(countRequestsStartingWith(server.requests(), "GET /GetScores_4"), 1);
    driver.key("Escape");
    driver.arrived<StateChooseInfinity>(2);
    driver.key("Escape");
    driver.arrived<StateChooseGameType>(2);
    driver.key("Escape");
    driver.arrived<StateFirstMenu>(2);
    // Reloading from the stored preferences shows the skipped suggestion was recorded on disk, not
    // only in memory.
    Preferences::reloadForTests();
    EXPECT_TRUE(Preferences::getInstance()->get_hasDoneTutorial());
}

// When the panel shows local scores, its third button opens the upload screen rather than the
// world-list download of the walk above.
TEST_F(ScreensOnline, TheLevelScreenUploads) {
    ScoreServer server("127.0.0.1", 80);
    ASSERT_TRUE(server.listening()) << server.bindError();
    // Set before the screen is made, so the panel starts on local scores.
    Preferences::getInstance()->set_isShowingLocalScores(true);
    StateChooseLevel* level = new StateChooseLevel(2);
    driver.show(level);
    driver.run(30);
    ASSERT_TRUE(level->getPanel()->getIsShowingLocalScores());
    driver.tap(level->getPanel()->getThirdButton());
    driver.arrived<StateSendScores>(1);
    // Nothing to send: back at once, to the level chosen last.
    driver.frame();
    level = driver.arrived<StateChooseLevel>(2);
    ASSERT_NE(level, nullptr);
    // After the empty upload, the screen returns to level 2, the one the level screen was made
    // with.
    EXPECT_EQ(level->getLevelNumber(), 2);
    EXPECT_TRUE(server.requests().empty());
}

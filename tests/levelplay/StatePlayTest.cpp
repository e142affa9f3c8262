// The play screen: set-up by mode, steps per frame, quick pause, the menu,
// the ends of a game and its exits, refused playbacks and the "Ok" button.
#include "core/StateTransition.h"
#include "graphics/VectorModel.h"
#include "levelplay/Replay.h"
#include "savedata/Achievements.h"
#include "screens/StateChooseCampaign.h"
#include "screens/StateChooseLevel.h"
#include "screens/StateConfirmScore.h"
#include "screens/StateFirstMenu.h"
#include "screens/StateRestartGame.h"
#include "script/LuaRuntime.h"
#include "support/FileSizeLimit.h"
#include "support/PlayTestSupport.h"
#include "support/StateGuards.h"
#include "widgets/Button.h"
#include "widgets/InGameMenu.h"

using namespace playtest;

namespace {
// Fixture for the play screen; each test builds StatePlay objects, drives them frame by frame
// through LevelRun and the playtest helpers, and checks the class-wide state that StatePlay, Game,
// Entity and Preferences share between games.
class StatePlayTest : public PlayTest {
protected:
    // Opens the menu, waits until it is open, and asks twice to quit.
    static void quitThroughMenu(LevelRun& run) {
        // The first back press only asks for the menu, which opens over several frames; the loop
        // gives it up to 40 idle frames, and an ASSERT here leaves only this helper, so the caller
        // still goes on to check run.next.
        run.play->backButtonIsPressed();
        for (int i = 0; i < 40 && !run.play->getMenu()->isOpen(); i++)
            idle(run);
        ASSERT_TRUE(run.play->getMenu()->isOpen());
        // With the menu open, a second back press asks for confirmation; the third press confirms,
        // and the idle after it lets the screen answer with the state that comes next.
        run.play->backButtonIsPressed();
        idle(run);
        ASSERT_TRUE(run.play->getMenu()->isConfirming());
        run.play->backButtonIsPressed();
        idle(run);
    }
};
}  // namespace

TEST_F(StatePlayTest, SetUpByMode) {
    Preferences* prefs = Preferences::getInstance();
    // Set before the loop so every case can check that the replay header takes ship 3 and that the
    // difficulty follows the preference; the infinity case expects 0 even though the preference
    // says 2.
    prefs->setShipModelSelected(3);
    prefs->setDifficultySettings(2);
    // recorded: whether the mode makes a replay, which only the infinity case does; difficulty:
    // what getDifficulty must give after the set-up.
    struct Case {
        const char* name;
        std::string path;
        bool campaign, tutorial;
        bool recorded;
        int difficulty;
    } cases[] = {
        {"infinity", infinityPath, false, false, true, 0},
        {"campaign", campaignPath, true, false, false, 2},
        {"tutorial", tutorialPath, false, true, false, 2},
    };
    for (const Case& c : cases) {
        // What a game sets, left over from before: the set-up replaces it.
        StatePlay::HUDString1 = "old";
        // These leftovers are set before each construction so the checks below prove that the
        // constructor clears them; the camera set here is expected to survive.
        StatePlay::drawOkButton = StatePlay::buttonWasPressed = true;
        StatePlay::setZoom(3.0f);
        Coord camera(12, 34, 0);
        StatePlay::setCamera(camera);
        Game::setScore(77);
        Entity::setTime(500);
        // Arguments are the level path, then the campaign and tutorial flags.
        StatePlay* play = new StatePlay(c.path, c.campaign, c.tutorial);
        EXPECT_EQ(play->getReplay() != nullptr, c.recorded) << c.name;
        if (c.recorded) {
            EXPECT_EQ(play->getReplay()->header->levelPath, c.path);
            EXPECT_EQ(play->getReplay()->header->shipModel, 3);
            EXPECT_EQ(play->getReplay()->header->version, 1);
            // A new replay holds no steps until the first frame is played.
            EXPECT_EQ(play->getReplay()->getSizeOfReplay(), 0);
        }
        EXPECT_EQ(StatePlay::getDifficulty(), c.difficulty) << c.name;
        EXPECT_EQ(StatePlay::shipModelSelected, 3);
        // The grid is off while a play screen exists and comes back on when it is deleted, as
        // checked after the delete.
        EXPECT_FALSE(Game::enableBackgroundGrid);
        EXPECT_EQ(StatePlay::HUDString1, "");
        EXPECT_FALSE(StatePlay::drawOkButton);
        EXPECT_FALSE(StatePlay::buttonWasPressed);
        EXPECT_EQ(StatePlay::getCameraZoom(), 1.0f);
        // The real zoom is the camera zoom times Device::zoom: a camera zoom of 1 gives
        // Device::zoom itself, and the later test's zoom of 2 gives twice it.
        EXPECT_EQ(StatePlay::realZoom, Device::zoom);
        EXPECT_EQ(StatePlay::camera.x, 12.0f) << "the camera is the script's and the player's";
        EXPECT_EQ(Game::getScore(), 0);
        EXPECT_EQ(Entity::time, 0);
        EXPECT_TRUE(SpacePartition::boundariesAreInit);
        EXPECT_EQ(SpacePartition::boundaries.x, 100.0f) << "a level without boundaries is 100 x 100";
        EXPECT_EQ(SpacePartition::boundaries.y, 100.0f);
        delete play;
        EXPECT_TRUE(Game::enableBackgroundGrid);
    }
}

TEST_F(StatePlayTest, QuickPauseNeedsThePreferencesAndNeverAppliesToTheTutorial) {
    Preferences* prefs = Preferences::getInstance();
    struct Case {
        bool autoPause, campaignAutoPause;
        std::string path;
        bool campaign, tutorial;
        bool enabled;
    } cases[] = {
        {true, false, infinityPath, false, false, true}, {false, true, infinityPath, false, false, false},
        {true, false, campaignPath, true, false, false}, {true, true, campaignPath, true, false, true},
        {true, true, tutorialPath, false, true, false},
    };
    for (const Case& c : cases) {
        prefs->set_autoPauseEnabled(c.autoPause);
        prefs->set_campaignAutoPauseEnabled(c.campaignAutoPause);
        // Preset to the opposite of the expected value, so the check shows that the constructor
        // wrote the flag instead of leaving it.
        StatePlay::quickPauseEnabled = !c.enabled;
        // Building and deleting the screen is enough: the flag is set during construction.
        delete new StatePlay(c.path, c.campaign, c.tutorial);
        EXPECT_EQ(StatePlay::quickPauseEnabled, c.enabled) << c.path << " " << c.autoPause << c.campaignAutoPause;
    }
}

TEST_F(StatePlayTest, OneStepPerFrameLiveAndFiveFastZeroPausedInPlayback) {
    // recordGame gives the replay's id; time 0 afterwards shows that the world is cleared together
    // with the screen that played it.
    int id = recordGame(40);
    EXPECT_EQ(Entity::time, 0) << "the world is emptied with the screen";
    {
        // The braces keep this live run to its own block, before the playback below.
        LevelRun run(new StatePlay(infinityPath, false, false));
        for (int i = 1; i <= 3; i++) {
            idle(run);
            EXPECT_EQ(Entity::time, i);
            // Each live frame both steps the world and appends one record, so after i frames the
            // time and the replay size are both i.
            EXPECT_EQ(run.play->getReplay()->getSizeOfReplay(), i);
        }
    }
    // A playback is built from a replay id instead of a level path.
    LevelRun run(new StatePlay(id, false, "mine"));
    ASSERT_TRUE(run.play->isRunnable());
    Button* speed = run.play->getFastForwardButton();
    idle(run);
    EXPECT_EQ(run.play->getStepIndex(), 1);
    // The speed button cycles normal, fast, paused, normal: from step 1 a press then one frame
    // gives 1 + 5 = 6, the next frame 11, a second press stops stepping at 11, a third goes back
    // to one step a frame, 12.
    speed->externalyPressed();
    idle(run);
    EXPECT_EQ(run.play->getStepIndex(), 6) << "the press is seen on the first of five steps";
    idle(run);
    EXPECT_EQ(run.play->getStepIndex(), 11);
    speed->externalyPressed();
    idle(run);
    idle(run);
    EXPECT_EQ(run.play->getStepIndex(), 11) << "paused";
    EXPECT_EQ(Entity::time, 11);
    speed->externalyPressed();
    idle(run);
    EXPECT_EQ(run.play->getStepIndex(), 12) << "back to normal speed";
}

TEST_F(StatePlayTest, QuickPauseFramesStepAsDocumented) {
    Preferences::getInstance()->set_autoPauseEnabled(true);
    LevelRun run(new StatePlay(infinityPath, false, false));
    ASSERT_TRUE(StatePlay::quickPauseEnabled);
    // With quick pause on, the touch's frame steps (time 1) and the frame that lifts the finger
    // steps too (time 2) before the pause starts.
    touch(run, 500, 300);
    EXPECT_EQ(Entity::time, 1);
    idle(run);
    EXPECT_EQ(Entity::time, 2) << "the frame that lifts the finger steps";
    EXPECT_TRUE(run.play->isQuickPaused());
    idle(run);
    idle(run);
    EXPECT_EQ(Entity::time, 2) << "paused";
    // The first touch while paused only resumes; the next touch steps again, to time 3.
    touch(run, 500, 300);
    EXPECT_EQ(Entity::time, 2) << "the touch that resumes does not step";
    EXPECT_FALSE(run.play->isQuickPaused());
    touch(run, 500, 300);
    EXPECT_EQ(Entity::time, 3);
    // A key held while the finger lifts keeps the game going.
    State::keyIsPressedBitArray = 0x2;
    run.play->updateState();
    EXPECT_FALSE(run.play->isQuickPaused());
}

TEST_F(StatePlayTest, NoQuickPauseDuringPlayback) {
    // Quick pause is enabled by the preference, yet a playback ignores it: the touch and two idles
    // play three steps, so the step index is 3.
    int id = recordGame(20);
    Preferences::getInstance()->set_autoPauseEnabled(true);
    LevelRun run(new StatePlay(id, false, "r"));
    ASSERT_TRUE(StatePlay::quickPauseEnabled);
    touch(run, 500, 300);
    idle(run);
    idle(run);
    EXPECT_FALSE(run.play->isQuickPaused());
    EXPECT_EQ(run.play->getStepIndex(), 3);
}

TEST_F(StatePlayTest, TheFrameThatOpensTheMenuStillSteps) {
    LevelRun run(new StatePlay(infinityPath, false, false));
    idle(run);
    // Pausing after one step: the frame that opens the menu still steps (time 2), then twenty menu
    // frames step nothing and add no record.
    run.play->setPause();
    idle(run);
    EXPECT_TRUE(run.play->isMenuOpen());
    EXPECT_EQ(Entity::time, 2);
    for (int i = 0; i < 20; i++)
        idle(run);
    EXPECT_EQ(Entity::time, 2);
    EXPECT_EQ(run.play->getReplay()->getSizeOfReplay(), 2);
    // Continue closes the menu and the game goes on.
    ASSERT_TRUE(run.play->getMenu()->isOpen());
    // Continue needs a frame to close the menu; over the two frames after it exactly one step is
    // taken, so the time ends at 3.
    run.play->getMenu()->getContinueButton()->externalyPressed();
    idle(run);
    EXPECT_FALSE(run.play->isMenuOpen());
    idle(run);
    EXPECT_EQ(Entity::time, 3);
}

TEST_F(StatePlayTest, MenuQuitLeavesByMode) {
    int id = recordGame(30);
    struct Case {
        const char* name;
        // Each case builds its screen through a function so that the loop can make a fresh one;
        // type is the nextType value expected and isExpected checks the class of the next state.
        std::function<StatePlay*()> make;
        int type;
        std::function<bool(State*)> isExpected;
    } cases[] = {
        {"campaign", [] { return new StatePlay(campaignPath, true, false); }, 2,
         [](State* s) { return dynamic_cast<StateChooseCampaign*>(s) != nullptr; }},
        // Both flags: the campaign is asked first.
        {"campaign and tutorial", [] { return new StatePlay(tutorialPath, true, true); }, 2,
         [](State* s) { return dynamic_cast<StateChooseCampaign*>(s) != nullptr; }},
        {"tutorial", [] { return new StatePlay(tutorialPath, false, true); }, 3,
         [](State* s) { return dynamic_cast<StateFirstMenu*>(s) != nullptr; }},
        {"infinity", [] { return new StatePlay(infinityPath, false, false); }, 2,
         [](State* s) {
             // The infinity exit asks the level chooser for the level chosen last, which the
             // chooser reports as the preference's last chosen level number.
             auto* level = dynamic_cast<StateChooseLevel*>(s);
             // -1 was asked for: the level chosen last.
             return level && level->getLevelNumber() == Preferences::getInstance()->getLastChosenLevelNumber();
         }},
        {"playback", [id] { return new StatePlay(id, false, "r"); }, 2,
         [](State* s) { return dynamic_cast<StateChooseLevel*>(s) != nullptr; }},
    };
    for (const Case& c : cases) {
        LevelRun run(c.make());
        quitThroughMenu(run);
        ASSERT_NE(run.next, nullptr) << c.name;
        EXPECT_EQ(run.nextType, c.type) << c.name;
        EXPECT_TRUE(c.isExpected(run.next)) << c.name;
        // It answers once.
        EXPECT_EQ(run.play->updateState(), nullptr);
    }
}

TEST_F(StatePlayTest, EndsOfAGameByMode) {
    Achievements::reloadForTests();
    Achievements* achievements = Achievements::getInstance();
    Preferences* prefs = Preferences::getInstance();
    // Difficulty 1, so a finished campaign level must be marked at 1 and not at 0.
    prefs->setDifficultySettings(1);
    std::string tutorial = tutorialPath, campaign = campaignPath;

    // The tutorial returns to the first menu and marks nothing, even when it
    // is also called a campaign: the tutorial is asked first.
    for (bool alsoCampaign : {false, true}) {
        LevelRun run(new StatePlay(tutorialPath, alsoCampaign, true));
        Game::setScore(10);
        StatePlay::gameIsFinished = true;
        // In these tests idle gives false on the frame on which the screen hands over to run.next.
        EXPECT_FALSE(idle(run));
        EXPECT_NE(dynamic_cast<StateFirstMenu*>(run.next), nullptr);
        EXPECT_EQ(run.nextType, 2);
        EXPECT_FALSE(achievements->isCampaignLevelFinished(tutorial, 1));
    }
    // A campaign level lost: play again, or the chooser when that screen is skipped.
    for (bool skip : {false, true}) {
        // The score here stays at 0 from the set-up, which the level treats as a loss; only the
        // preference decides between the play-again screen and the campaign chooser.
        prefs->set_skipPlayAgainMenu(skip);
        LevelRun run(new StatePlay(campaignPath, true, false));
        idle(run);
        StatePlay::gameIsFinished = true;
        idle(run);
        auto* again = dynamic_cast<StateRestartGame*>(run.next);
        EXPECT_EQ(again != nullptr, !skip);
        EXPECT_EQ(dynamic_cast<StateChooseCampaign*>(run.next) != nullptr, skip);
        if (again) {
            EXPECT_EQ(again->levelPath, campaignPath);
            EXPECT_TRUE(again->isCampaign);
        }
        EXPECT_FALSE(achievements->isCampaignLevelFinished(campaign, 1));
    }
    // Any other score, negative too, finishes the level with its frames as
    // the time. A run that does not draw them (the simulator) counts them as
    // the game, which draws every one: a time of 0 would beat every real one.
    int times[2] = {-1, -1};
    for (bool draw : {true, false}) {
        SCOPED_TRACE(draw ? "drawn" : "not drawn");
        LevelRun run(new StatePlay(campaignPath, true, false));
        // The second argument of idle chooses whether the frame is drawn.
        for (int i = 0; i < 7; i++)
            idle(run, draw);
        run.play->setPause();
        idle(run, draw);  // the menu's frames count too
        run.play->getMenu()->getContinueButton()->externalyPressed();
        for (int i = 0; i < 30 && run.play->isMenuOpen(); i++)
            idle(run, draw);
        Game::setScore(-5);
        StatePlay::gameIsFinished = true;
        // Read before the finishing frame: seven frames, the menu's frame and the frames until
        // Continue closes it make more than 8, and that count is what must be stored as the
        // level's time.
        times[draw] = run.play->getFrameCount();
        idle(run, draw);
        EXPECT_NE(dynamic_cast<StateChooseCampaign*>(run.next), nullptr);
        EXPECT_GT(times[draw], 8);
        // Marked at the game's difficulty, and written: it is there after a reload.
        Achievements::reloadForTests();
        achievements = Achievements::getInstance();
        EXPECT_TRUE(achievements->isCampaignLevelFinished(campaign, 1));
        EXPECT_FALSE(achievements->isCampaignLevelFinished(campaign, 0));
        EXPECT_EQ(achievements->getCampaignLevelTime(campaign, 1), times[draw]);
    }
    // The same frames give the same time whether they were drawn or not.
    EXPECT_EQ(times[false], times[true]);
    // An infinity game saves its replay and goes to the score entry.
    {
        // Two frames are played (the idle and the finishing one), so the saved replay 1 holds 2
        // records.
        LevelRun run(new StatePlay(infinityPath, false, false));
        idle(run);
        Game::setScore(1234);
        StatePlay::gameIsFinished = true;
        idle(run);
        auto* confirm = dynamic_cast<StateConfirmScore*>(run.next);
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->score, 1234);
        EXPECT_EQ(confirm->level, infinityPath);
        EXPECT_EQ(confirm->replay, 1);
        Replay saved(1, false);
        EXPECT_EQ(saved.getSizeOfReplay(), 2);
    }
    // ... and passes -1 on when the replay cannot be written.
    {
        LevelRun run(new StatePlay(infinityPath, false, false));
        idle(run);
        StatePlay::gameIsFinished = true;
        {
            // A file size limit of 0 covers only the finishing frame, so the replay cannot be
            // written; the score screen then gets -1 and no file for id 2 is left behind.
            FileSizeLimit full(0);
            idle(run);
        }
        auto* confirm = dynamic_cast<StateConfirmScore*>(run.next);
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->replay, -1);
        EXPECT_FALSE(dir.documentExists("replay_local_2.txt"));
    }
}

TEST_F(StatePlayTest, PlaybackEndsOnTheLastRecordedStep) {
    int id;
    {
        // 25 frames plus the finishing one record 26 steps, which the playback below replays.
        LevelRun run(new StatePlay(infinityPath, false, false));
        for (int i = 0; i < 25; i++)
            idle(run);
        StatePlay::gameIsFinished = true;
        idle(run);
        id = dynamic_cast<StateConfirmScore*>(run.next)->replay;
    }
    LevelRun run(new StatePlay(id, false, "r"));
    EXPECT_EQ(run.play->getReplay()->getSizeOfReplay(), 26);
    // Fast forward from step 0 moves in fives, 5, 10, ... 25, so the loop stops exactly at 25.
    run.play->getFastForwardButton()->externalyPressed();
    // The script would end the game on step 26; here the test does.
    while (run.play->getStepIndex() < 25)
        ASSERT_TRUE(idle(run));
    EXPECT_EQ(run.play->getStepIndex(), 25);
    // The end is seen on step 26, the first of the next five, and the screen leaves without
    // playing the other four.
    StatePlay::gameIsFinished = true;
    EXPECT_FALSE(idle(run));
    EXPECT_EQ(run.play->getStepIndex(), 26) << "an end in the middle of five steps leaves at once";
    EXPECT_NE(dynamic_cast<StateChooseLevel*>(run.next), nullptr);
    EXPECT_EQ(run.nextType, 2);
}

TEST_F(StatePlayTest, UnplayableReplaysRunNothingAndLeave) {
    // Each case is a replay file whose header breaks one thing: a missing file, a bad or
    // unterminated count, a cut header, or a path or ship that cannot be played.
    const std::string path = infinityPath + "\n";
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"missing", ""},
        {"count 2^30", path + "1\n0\n1\n1073741824\n" + std::string(4, 'a')},
        {"count 0x40000001", path + "1\n0\n1\n1073741825\n" + std::string(4, 'a')},
        {"count -1", path + "1\n0\n1\n-1\n"},
        {"no line feed", path + "1\n0\n1\n0"},
        {"truncated header", path + "1\n"},
        {"empty path", "\n1\n0\n1\n0\n"},
        {"graphic path", "/data/graphics/shipGraphic.lua\n1\n0\n1\n0\n"},
        {"campaign path", campaignPath + "\n1\n0\n1\n0\n"},
        {"ship 99", path + "1\n99\n1\n0\n"},
    };
    for (const Case& c : cases) {
        // The missing case deletes replay 4 instead of writing it, so the screen finds no file.
        if (c.bytes.empty())
            Replay::tryTodeleteFile(4, true);
        else
            dir.writeDocument("replay_web_4.txt", c.bytes);
        int before = (int)Entity::entityVector.size();
        // For every case the screen must refuse to run, still draw, leave on its first frame for
        // the level chooser, answer only once, and add no entity.
        LevelRun run(new StatePlay(4, true, "bad"));
        EXPECT_FALSE(run.play->isRunnable()) << c.name;
        run.play->draw();
        EXPECT_FALSE(idle(run, true)) << c.name;
        EXPECT_NE(dynamic_cast<StateChooseLevel*>(run.next), nullptr) << c.name;
        EXPECT_EQ(run.nextType, 2);
        EXPECT_EQ(run.play->updateState(), nullptr);
        EXPECT_EQ((int)Entity::entityVector.size(), before);
    }
    // A playable one with no entry at all plays zero records until its script ends it.
    dir.writeDocument("replay_web_4.txt", path + "1\n0\n1\n0\n");
    // A header with a count of 0 is playable: frames keep running with no records, and the move
    // stick's norm stays at 0.
    LevelRun run(new StatePlay(4, true, "empty"));
    ASSERT_TRUE(run.play->isRunnable());
    EXPECT_TRUE(idle(run));
    EXPECT_TRUE(idle(run));
    EXPECT_EQ(StatePlay::joysticks->getMoveJoystickNorm(), 0.0f);
}

TEST_F(StatePlayTest, OkButtonCountsOnlyInALiveGame) {
    int id = recordGame(10);
    for (bool playback : {false, true}) {
        LevelRun run(playback ? new StatePlay(id, false, "r") : new StatePlay(campaignPath, true, false));
        StatePlay::drawOkButton = true;
        // With the button shown, the key bit and a press of the button itself both set
        // buttonWasPressed in a live game and neither does in a playback.
        State::keyJustGotPressedBitArray = 0x20;
        run.play->updateState();
        EXPECT_EQ(StatePlay::buttonWasPressed, !playback);
        StatePlay::buttonWasPressed = false;
        State::keyJustGotPressedBitArray = 0;
        run.play->getOkButton()->externalyPressed();
        run.play->updateState();
        EXPECT_EQ(StatePlay::buttonWasPressed, !playback);
        StatePlay::buttonWasPressed = false;
        // Hidden, it counts nothing.
        StatePlay::drawOkButton = false;
        State::keyJustGotPressedBitArray = 0x100;
        run.play->updateState();
        EXPECT_FALSE(StatePlay::buttonWasPressed);
    }
}

TEST_F(StatePlayTest, ALoadErrorIsPrintedBeforeTheMissingInitEndsTheProcess) {
    // The init function has a syntax error; the process must print the level script's load error
    // and then exit with status 1.
    addLevel(campaignPath, "function init( end");
    // The game has threads (sound): the child runs the test again from its start.
    SavedValue<std::string> style(::testing::FLAGS_gtest_death_test_style, "threadsafe");
    EXPECT_EXIT(delete new StatePlay(campaignPath, true, false), testing::ExitedWithCode(1),
                "level script /data/levels/campaign0/digest/digest.lua: .*expected near 'end'");
}

namespace {
// Whether the script module offers every one of the functions.
bool moduleHas(std::initializer_list<const char*> names) {
    // A fresh state with only the standard libraries, so this checks what the module offers
    // through them and not what a game has loaded.
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    bool all = true;
    for (const char* name : names) {
        lua_getglobal(L, "zorbix");
        // When zorbix is not a table a nil is pushed in its place, so two values are on the stack
        // either way and the pop of 2 keeps it balanced.
        if (lua_istable(L, -1))
            lua_getfield(L, -1, name);
        else
            lua_pushnil(L);
        all = all && lua_isfunction(L, -1);
        lua_pop(L, 2);
    }
    lua_close(L);
    return all;
}
}  // namespace

TEST_F(StatePlayTest, WhatTheScriptsInitSetsIsResetExceptTheCamera) {
    // The test is skipped unless every function it calls exists.
    if (!moduleHas({"setMapBoundaries", "setScore", "setHudString1", "setHudString2", "setButtonIsVisible",
                    "setButtonWasPressed", "setQuickPauseEnabled", "setCameraXY", "setCameraZoom",
                    "setGameIsFinished"}))
        GTEST_SKIP() << "the script module does not offer these functions yet";
    // setMapBoundaries runs at the top level of the script, outside init; everything else is set
    // in init, with setGameIsFinished only when finishAtOnce is true.
    const std::string level = R"(
zorbix.setMapBoundaries(5000, 4000)
function init()
    zorbix.setScore(50)
    zorbix.setHudString1("one")
    zorbix.setHudString2("two")
    zorbix.setButtonIsVisible(true)
    zorbix.setButtonWasPressed(true)
    zorbix.setQuickPauseEnabled(true)
    zorbix.setCameraXY(300, 400)
    zorbix.setCameraZoom(510)
    if finishAtOnce then zorbix.setGameIsFinished(true) end
end
function update() end
)";
    addLevel(campaignPath, level);
    // Quick pause off in the preferences, so the reset must leave it false although init enabled
    // it.
    Preferences::getInstance()->set_autoPauseEnabled(false);
    {
        LevelRun run(new StatePlay(campaignPath, true, false));
        // The top-level call is forgotten: the level's init set no size.
        EXPECT_EQ(SpacePartition::boundaries.x, 100.0f);
        EXPECT_EQ(SpacePartition::boundaries.y, 100.0f);
        EXPECT_EQ(Game::getScore(), 0);
        EXPECT_EQ(StatePlay::HUDString1, "");
        EXPECT_EQ(StatePlay::HUDString2, "");
        EXPECT_FALSE(StatePlay::drawOkButton);
        EXPECT_FALSE(StatePlay::buttonWasPressed);
        EXPECT_FALSE(StatePlay::quickPauseEnabled);
        EXPECT_EQ(StatePlay::camera.x, 300.0f);
        EXPECT_EQ(StatePlay::camera.y, 400.0f);
        EXPECT_EQ(StatePlay::getCameraZoom(), 2.0f);
        EXPECT_EQ(StatePlay::realZoom, 2.0f * Device::zoom);
        EXPECT_TRUE(idle(run));
    }
    // Finished in init: the game ends at the end of its first step.
    addLevel(campaignPath, "finishAtOnce = true\n" + level);
    LevelRun run(new StatePlay(campaignPath, true, false));
    EXPECT_FALSE(idle(run));
    EXPECT_EQ(Entity::time, 1);
    EXPECT_NE(dynamic_cast<StateRestartGame*>(run.next), nullptr);
}

TEST_F(StatePlayTest, ModelsThatDrewRandomNumbersAreRebuiltForEveryGame) {
    const std::string path = "/data/graphics/testRandomGraphic.lua";
    addLevel(path,
             "require \"/data/functions/commonGraphicFunctions\"\n"
             "graphic = new2DGraphic(1)\n"
             "add2DLine(graphic[1], 0, 0, math.rand() % 100, 50, getColor(255, 255, 255))\n");
    // Static, so the address handed to the loader stays valid for as long as the screen may clear
    // it.
    static VectorModel* held = nullptr;
    VectorModel::loadFromLuaScriptInStaticVar(path, &held);
    ASSERT_NE(held, nullptr);
    // The model drew a random number while it was built, so it reports that it uses random
    // numbers.
    ASSERT_TRUE(held->getUsesRandomNumbers());
    // A new game drops the model and every class-wide variable that held it.
    delete new StatePlay(campaignPath, true, false);
    EXPECT_EQ(held, nullptr);
    VectorModel::loadFromLuaScriptInStaticVar(path, &held);
    EXPECT_NE(held, nullptr);
    delete new StatePlay(campaignPath, true, false);
    EXPECT_EQ(held, nullptr);
}

TEST_F(StatePlayTest, TheGamesSeedAlsoSeedsTheSecondaryGenerator) {
    int id = recordGame(5);
    Replay replay(id, false);
    uint32_t first[2];
    for (uint32_t& value : first) {
        // The secondary generator is seeded with 12345 before each construction; the same first
        // value in both rounds, equal to the one seeded from the replay header's seed, shows that
        // the playback reseeds it with its own seed.
        Game::seedSecondary(12345);
        delete new StatePlay(id, false, "r");
        value = Game::secondaryRand();
    }
    EXPECT_EQ(first[0], first[1]);
    Game::seedSecondary((unsigned int)replay.header->seed);
    EXPECT_EQ(Game::secondaryRand(), first[0]);
}

// The sticks serve every game: the next game starts with the directions the
// last one left (only a touch clears the strengths), and records them.
TEST_F(StatePlayTest, TheSticksKeepTheirDirectionsFromOneGameToTheNext) {
    // The sticks are one object shared by the games, read here before and after the first game
    // ends.
    Joysticks* sticks = StatePlay::joysticks;
    SerializedJoystickData last;
    {
        LevelRun run(new StatePlay(infinityPath, false, false));
        // The move stick 30 units toward larger x, the shoot stick 30 toward smaller x.
        const int tx[2] = {sticks->highStickCentre.x + 30, sticks->lowStickCentre.x - 30};
        const int ty[2] = {sticks->highStickCentre.y, sticks->lowStickCentre.y};
        for (int i = 0; i < 3; i++)
            run.frame(tx, ty, false);
        // The third frame's record, which must hold angles 90 and -90 with a nonzero strength.
        last = *run.play->getReplay()->get(2);
    }
    float angle, norm;
    last.getMoveAngleAndNorm(&angle, &norm);
    EXPECT_EQ(angle, 90.0f);
    EXPECT_GT(norm, 0.0f);
    last.getShootAngleAndNorm(&angle, &norm);
    EXPECT_EQ(angle, -90.0f);
    EXPECT_GT(norm, 0.0f);

    LevelRun run(new StatePlay(infinityPath, false, false));
    EXPECT_EQ(sticks->getMoveJoystickAngle(), 90.0f) << "as the last game left them";
    EXPECT_EQ(sticks->getShootJoystickAngle(), -90.0f);
    idle(run);
    // The new game's first record keeps the last directions but with strength 0, since no touch
    // has set a strength yet.
    SerializedJoystickData first = *run.play->getReplay()->get(0);
    EXPECT_EQ(first.move, SerializedJoystickData::pack(90.0f, 0.0f));
    EXPECT_EQ(first.shoot, SerializedJoystickData::pack(-90.0f, 0.0f));
}

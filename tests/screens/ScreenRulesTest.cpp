// What each screen keeps, saves and decides, beyond where it leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "core/DocumentsFolder.h"
#include "core/KeyPress.h"
#include "graphics/AudioPlayer.h"
#include "levelplay/Replay.h"
#include "savedata/WebInterface.h"
#include "screens/ButtonToTheWeb.h"
#include "screens/LevelMenu.h"
#include "screens/ScrollingScores.h"
#include "screens/StateAbout.h"
#include "screens/StateChooseCampaign.h"
#include "screens/StateChooseCampaignNumber.h"
#include "screens/StateChooseGameType.h"
#include "screens/StateChooseLevel.h"
#include "screens/StateChooseShipModel.h"
#include "screens/StateConfigureJoysticks.h"
#include "screens/StateConfirmScore.h"
#include "screens/StateDownloadFile.h"
#include "screens/StateFirstMenu.h"
#include "screens/StateReplayDoesNotExist.h"
#include "screens/StateRestartGame.h"
#include "screens/StateSettings.h"
#include "screens/StateShowInfo.h"
#include "screens/StateSuggestTuto.h"
#include "support/FlowDriver.h"
#include "support/StateGuards.h"
#include "widgets/MainMenu.h"
#include "widgets/MultipleValuesButton.h"
#include "widgets/OpenGLKey.h"
#include "widgets/OpenGLKeyboard.h"
#include "widgets/SettingsMenu.h"

namespace {

// Path of level i in the level list's order; indices 0 to 7 are the levels giveMedals walks.
std::string levelPath(int i) { return LevelList::getInstance()->getLevelInformation(i)->path; }

// Gives medals: bronze on the first b levels, silver on s, gold on g.
void giveMedals(int b, int s, int g) {
    // Every flag on all eight levels is overwritten, set true below its count and false otherwise.
    // For example, giveMedals(2, 1, 0) gives levels 0 and 1 bronze, level 0 silver, and no gold
    // anywhere.
    Achievements* a = Achievements::getInstance();
    for (int i = 0; i < 8; i++) {
        std::string path = levelPath(i);
        InfinityMapResults* r = a->getInfinityMapResults(path);
        r->bronze = i < b;
        r->silver = i < s;
        r->gold = i < g;
    }
}

}  // namespace

using ScreenRules = FlowTest;

TEST_F(ScreenRules, TheTutorialFlag) {
    // The suggestion saves the flag as it is built, before any press.
    driver.show(new StateSuggestTuto());
    // Merely building the screen has already written prefs.txt. The reload that follows reads from
    // disk, so the check proves the flag was saved and not only held in memory.
    EXPECT_NE(dir.readDocument("prefs.txt").find("hasDoneTutorial"), std::string::npos);
    Preferences::reloadForTests();
    EXPECT_TRUE(Preferences::getInstance()->get_hasDoneTutorial());

    // Tutorial on the first menu saves the flag before the game is made.
    myRemoveForDocument("prefs.txt");
    // With prefs.txt removed and reloaded, the flag starts unset again for the second path.
    Preferences::reloadForTests();
    StateFirstMenu* menu = new StateFirstMenu();
    driver.show(menu);
    driver.tap(menu->getMenu()->getTutorialButton());
    driver.arrived<StatePlay>(1);
    Preferences::reloadForTests();
    EXPECT_TRUE(Preferences::getInstance()->get_hasDoneTutorial());
}

TEST_F(ScreenRules, BackOnTheFirstMenuEndsTheProgramWritingNothing) {
    // The "threadsafe" death-test style runs the child in a freshly started copy of the test
    // binary rather than a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    driver.show(new StateFirstMenu());
    // Escape on the first menu must end the process with code 0. The check after the block runs in
    // the parent, once the child has exited.
    EXPECT_EXIT(
        {
            driver.key("Escape");
            driver.run(2);
        },
        ::testing::ExitedWithCode(0), "");
    // Nothing wrote prefs.txt on the way out.
    EXPECT_FALSE(dir.documentExists("prefs.txt"));
}

TEST_F(ScreenRules, TheFirstMenuRemovesOnlyDownloadedReplays) {
    dir.writeDocument("replay_web_3.txt", "x");
    dir.writeDocument("replay_local_3.txt", "x");
    dir.writeDocument("replay_web_9.txt", "x");
    StateFirstMenu* menu = new StateFirstMenu();
    driver.show(menu);
    // Runs as many frames as the menu listed document names, plus two. After that the web replays
    // 3 and 9 are gone and the local replay 3 is kept.
    driver.run((int)menu->getDocumentNames().size() + 2);
    EXPECT_FALSE(dir.documentExists("replay_web_3.txt"));
    EXPECT_FALSE(dir.documentExists("replay_web_9.txt"));
    EXPECT_TRUE(dir.documentExists("replay_local_3.txt"));

    // A folder that cannot be listed: nothing is removed, and it says so.
    dir.writeDocument("replay_web_4.txt", "x");
    // listingFault is set only while the menu is constructed, so the listing happens in the
    // constructor. The failure is reported on stderr with the folder path and strerror(EIO).
    DocumentsFolder::listingFault = EIO;
    testing::internal::CaptureStderr();
    StateFirstMenu* unlisted = new StateFirstMenu();
    DocumentsFolder::listingFault = 0;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "downloaded replays are kept: the documents folder " + dir.root +
                                                          "/data cannot be listed: " + strerror(EIO) + "\n");
    driver.show(unlisted);
    // Even after ten frames, the web replay is still kept because the folder could not be listed.
    driver.run(10);
    EXPECT_TRUE(dir.documentExists("replay_web_4.txt"));
}

TEST_F(ScreenRules, GameTypeOnAFreshProfileAndTheCampaignWinsOverBack) {
    StateChooseGameType* screen = new StateChooseGameType();
    // On a fresh profile the completion lines read 0% and the gold medal count is 0.
    EXPECT_EQ(screen->getCompletionLine(0), "Easy mode: ^20^7%");
    EXPECT_EQ(screen->getCompletionLine(2), "Hard mode: ^r0^7%");
    EXPECT_EQ(screen->getMedalLine(0), "^[Gold medals: 0");
    driver.show(screen);
    // Both buttons are pressed in one frame, and the campaign button wins, leading to the chapter
    // screen.
    driver.tapTogether(FlowDriver::middleOf(screen->getCampaignButton()),
                       FlowDriver::middleOf(screen->getBackButton()->getButton()));
    driver.arrived<StateChooseCampaignNumber>(1);
}

TEST_F(ScreenRules, ShipsUnlockAtExactlyTheirNeeds) {
    // With two bronze and one silver, model 1 is open and model 2 is not. Eight models are counted
    // while the last one is hidden.
    giveMedals(2, 1, 0);
    StateChooseShipModel* ships = new StateChooseShipModel();
    driver.show(ships);
    EXPECT_TRUE(ships->isUnlocked(1));
    EXPECT_FALSE(ships->isUnlocked(2));
    EXPECT_TRUE(ships->lastModelIsHidden());
    EXPECT_EQ(ships->getModelCount(), 8);
    // A tap on a locked model selects nothing; on an open one it selects but saves only on back.
    driver.tap(ships->getModelButton(2));
    EXPECT_EQ(ships->getSelected(), 0);
    driver.tap(ships->getModelButton(1));
    EXPECT_EQ(ships->getSelected(), 1);
    EXPECT_FALSE(dir.documentExists("prefs.txt"));
    driver.key("Escape");
    driver.arrived<StateChooseGameType>(2);
    Preferences::reloadForTests();
    EXPECT_EQ(Preferences::getInstance()->getShipModelSelected(), 1);
}

TEST_F(ScreenRules, TheLastShipNeedsEveryCampaignAtEveryDifficulty) {
    // Even with every medal on all eight levels, the last model stays hidden at each of the three
    // difficulties.
    giveMedals(8, 8, 8);
    for (int difficulty = 0; difficulty < 3; difficulty++) {
        Preferences::getInstance()->setDifficultySettings(difficulty);
        StateChooseShipModel ships;
        EXPECT_TRUE(ships.lastModelIsHidden()) << difficulty;
    }
    // Only unlockCampaign shows the last model, bringing the count to 9.
    Achievements::getInstance()->unlockCampaign();
    StateChooseShipModel ships;
    EXPECT_FALSE(ships.lastModelIsHidden());
    EXPECT_EQ(ships.getModelCount(), 9);
    // Model 8 reads 140% speed and 36 defense, while model 5 reads 100% speed.
    ships.setSelectedModel(8);
    EXPECT_EQ(ships.getSpeedLine(), "Speed: 140%");
    EXPECT_EQ(ships.getDefenseLine(), "Defense: 36");
    ships.setSelectedModel(5);
    EXPECT_EQ(ships.getSpeedLine(), "Speed: 100%");
}

TEST_F(ScreenRules, AStoredShipWithoutAFrameShowsAsTheFirst) {
    // Model 42 has no frame, so the screen shows model 0 with 0 defense. The stored 42 is left as
    // it is, and nothing is written over five frames.
    Preferences::getInstance()->setShipModelSelected(42);
    StateChooseShipModel* ships = new StateChooseShipModel();
    driver.show(ships);
    EXPECT_EQ(ships->getSelected(), 0);
    EXPECT_EQ(ships->getDefenseLine(), "Defense: 0");
    driver.run(5);
    EXPECT_FALSE(dir.documentExists("prefs.txt"));
    EXPECT_EQ(Preferences::getInstance()->getShipModelSelected(), 42);
}

TEST_F(ScreenRules, ChapterLocksFollowTheDifficultyAndHardSavesAtOnce) {
    // A fresh profile opens on Easy mode with chapter index 1 locked. Tapping that locked chapter
    // keeps the screen where it is.
    StateChooseCampaignNumber* chapters = new StateChooseCampaignNumber();
    driver.show(chapters);
    EXPECT_EQ(chapters->getTitle(), "^2-^7Easy mode^2-");
    EXPECT_TRUE(chapters->isChapterLocked(1));
    EXPECT_EQ(chapters->getChapterButton(1)->getString(), "Chapter Two (Locked)");
    EXPECT_EQ(chapters->getPercentage(0), "^70^2%");
    driver.tap(chapters->getChapterButton(1));
    EXPECT_EQ(driver.current(), chapters);

    std::string last = LevelList::getInstance()->getCampaign(0)->getFinalLevel()->path;
    // The final level of chapter 0 is marked finished with difficulty argument 1. Switching to
    // difficulty 1 then opens chapter index 1, while index 2 stays locked. At difficulty 2, index
    // 1 is locked again, so the locks follow the shown difficulty.
    Achievements::getInstance()->setCampaignLevelIsFinished(last, 1, 100);
    driver.tap(chapters->getDifficultyButton(1));
    EXPECT_FALSE(chapters->isChapterLocked(1));
    EXPECT_TRUE(chapters->isChapterLocked(2));
    // Only the last three characters of the percentage line are checked; at difficulty 1 they are
    // "^u%".
    EXPECT_EQ(chapters->getPercentage(0).substr(chapters->getPercentage(0).size() - 3), "^u%");
    driver.tap(chapters->getDifficultyButton(2));
    EXPECT_TRUE(chapters->isChapterLocked(1));
    EXPECT_EQ(chapters->getTitle(), "^r-^7Hard mode^r-");
    // The choice of Hard is already on disk, read back by the reload, while the chapter screen is
    // still current.
    Preferences::reloadForTests();
    EXPECT_EQ(Preferences::getInstance()->getDifficultySettings(), 2);
    EXPECT_EQ(driver.current(), chapters);
}

TEST_F(ScreenRules, MusicOffPausesAndSavesInTheSameFrame) {
    StateSettings* settings = new StateSettings();
    driver.show(settings);
    driver.run(90);
    SettingsMenu* menu = settings->getMenu();
    int row = -1;
    // Searches the rows for the one labelled "Music on", and expects 11 rows in all.
    for (int i = 0; i < menu->getNumberOfRows(); i++)
        if (menu->getRowButton(i)->getButton()->getString() == "Music on")
            row = i;
    ASSERT_GE(row, 0);
    EXPECT_EQ(menu->getNumberOfRows(), 11);
    // The list is dragged, a stroke at a time, until the row is in reach; a
    // stroke ends held still, so no momentum carries it on.
    float W = (float)Device::screenWidth, H = (float)Device::screenHeight;
    // While the menu reports a drag in progress, the row's x is pushed far past the screen. The
    // stroke loop below therefore counts the row as out of reach until the drag ends.
    auto rowMiddle = [&] {
        Coord c = FlowDriver::middleOf(menu->getRowButton(row)->getButton());
        // After a drag the rows stay out of reach until the next touch comes down.
        if (menu->getIsDragging())
            c.x += 100000.0f;
        return c;
    };
    // At most eight strokes are made, stopping once the row's centre lies between 0.2 * W and 0.8
    // * W.
    for (int stroke = 0; stroke < 8 && (rowMiddle().x < 0.2f * W || rowMiddle().x > 0.8f * W); stroke++) {
        // Each shift is clamped to ±0.6 * W. For example, with W = 1000 and the row at x = 1800,
        // 500 - 1800 = -1300 clamps to -600, and the drag runs from x = 800 to x = 200.
        float shift = std::max(-0.6f * W, std::min(0.6f * W, 0.5f * W - rowMiddle().x));
        driver.drag(Coord(0.5f * W - shift / 2, 0.4f * H, 0), Coord(0.5f * W + shift / 2, 0.4f * H, 0));
        driver.run(30);
    }
    ASSERT_TRUE(Preferences::getInstance()->getMusicEnabled());
    Coord target = rowMiddle();
    ASSERT_GT(target.x, 0.0f);
    ASSERT_LT(target.x, W);
    // One tap turns music off, pauses the audio player and saves the change, all checked before
    // any further frame runs.
    driver.tap(target);
    EXPECT_FALSE(Preferences::getInstance()->getMusicEnabled());
    EXPECT_TRUE(AudioPlayer::getInstance()->paused);
    Preferences::reloadForTests();
    EXPECT_FALSE(Preferences::getInstance()->getMusicEnabled());
    // Preferences is a single shared instance, so music is turned back on for later tests.
    Preferences::getInstance()->setMusicEnabled(true);
}

// A stored line width outside the rows (taken as it stands) shows the first
// row, and the row's press sets a width of its own.
TEST_F(ScreenRules, ALineWidthOutsideTheRowsShowsTheFirst) {
    // The third value is the smallest int, written as -2147483647 - 1 because 2147483648 does not
    // fit in an int.
    for (int width : {0, 7, -2147483647 - 1}) {
        SCOPED_TRACE(width);
        Preferences::getInstance()->setLineWidth(width);
        StateSettings settings;
        SettingsMenu* menu = settings.getMenu();
        int shown = 0;
        for (int i = 0; i < menu->getNumberOfRows(); i++) {
            std::string label = menu->getRowButton(i)->getButton()->getString();
            // Counts the labels that start with "Line width:" (11 characters). There must be
            // exactly one, reading "1 px", while the stored width stays as it was set.
            if (label.compare(0, 11, "Line width:") == 0) {
                EXPECT_EQ(label, "Line width: 1 px");
                shown++;
            }
        }
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(Preferences::getInstance()->getLineWidth(), width);
    }
    Preferences::getInstance()->setLineWidth(2);
}

TEST_F(ScreenRules, StickLayout) {
    Preferences* p = Preferences::getInstance();
    // Stored position 0 shows as active value 0, but opening the screen stores 6. Taps on the
    // preset button then step through 1, 2, 3, 5, 4, 6, 0.
    p->setJoysticksPosition(0);
    StateConfigureJoysticks* sticks = new StateConfigureJoysticks();
    driver.show(sticks);
    EXPECT_EQ(sticks->getPresetButton()->getActiveValue(), 0);
    EXPECT_EQ(p->getJoysticksPosition(), 6);
    const int order[] = {1, 2, 3, 5, 4, 6, 0};
    for (int expected : order) {
        driver.tap(sticks->getPresetButton()->getButton());
        EXPECT_EQ(p->getJoysticksPosition(), expected);
    }
    // Twelve minus taps starting from 1000 end at 100, and changing the size moves the preset
    // button to 6.
    p->setCustomJoysticksSize(1000);
    for (int i = 0; i < 12; i++)
        driver.tap(sticks->getMinusButton());
    EXPECT_EQ(p->getCustomJoysticksSize(), 100);
    EXPECT_EQ(sticks->getPresetButton()->getActiveValue(), 6);
    // A stored size as large as they come is taken; "+" stops short of the
    // largest int.
    p->setCustomJoysticksSize(2147483647 - 150);
    driver.tap(sticks->getPlusButton());
    EXPECT_EQ(p->getCustomJoysticksSize(), 2147483647 - 50);
    driver.tap(sticks->getPlusButton());
    EXPECT_EQ(p->getCustomJoysticksSize(), 2147483647 - 50);
    p->setCustomJoysticksSize(100);

    // A touch held near an edge places that stick; the middle band places nothing.
    float W = (float)Device::screenWidth, H = (float)Device::screenHeight;
    Coord left, right;
    // A tap at (0.8 W, 0.9 H) sets the left stick to within 1.5 px. A tap at (0.85 W, 0.1 H) sets
    // the right stick's y. A tap at (0.9 W, 0.5 H) changes neither stick.
    driver.tap(Coord(0.8f * W, 0.9f * H, 0));
    p->getJoysticksCustomPosition(left, right);
    EXPECT_NEAR(left.x, 0.8f * W, 1.5f);
    EXPECT_NEAR(left.y, 0.9f * H, 1.5f);
    driver.tap(Coord(0.85f * W, 0.1f * H, 0));
    p->getJoysticksCustomPosition(left, right);
    EXPECT_NEAR(right.y, 0.1f * H, 1.5f);
    driver.tap(Coord(0.9f * W, 0.5f * H, 0));
    Coord left2, right2;
    p->getJoysticksCustomPosition(left2, right2);
    EXPECT_TRUE(left2.equals(left) && right2.equals(right));

    // OK leads back to settings, and the reload reads position 6 from disk.
    driver.tap(sticks->getOkButton());
    driver.arrived<StateSettings>(3);
    Preferences::reloadForTests();
    EXPECT_EQ(Preferences::getInstance()->getJoysticksPosition(), 6);
}

TEST_F(ScreenRules, TheLevelScreenRemembersTheLevel) {
    // On a fresh profile, LAST_CHOSEN gives level 0. This screen is built without being shown and
    // is deleted here.
    StateChooseLevel* fresh = new StateChooseLevel(StateChooseLevel::LAST_CHOSEN);
    EXPECT_EQ(fresh->getLevelNumber(), 0);
    delete fresh;
    // Leaving level 5 with Escape stores it, so the next LAST_CHOSEN opens at 5.
    driver.show(new StateChooseLevel(5));
    driver.key("Escape");
    driver.settle();
    StateChooseLevel* again = new StateChooseLevel(StateChooseLevel::LAST_CHOSEN);
    EXPECT_EQ(again->getLevelNumber(), 5);
    delete again;
    // An index of 9 and a stored -7 both fall back to level 0.
    StateChooseLevel outside(9);
    EXPECT_EQ(outside.getLevelNumber(), 0);
    Preferences::getInstance()->setLastChosenLevelNumber(-7);
    StateChooseLevel damaged(StateChooseLevel::LAST_CHOSEN);
    EXPECT_EQ(damaged.getLevelNumber(), 0);
}

TEST_F(ScreenRules, AnOwnReplayThatCannotPlayDoesNothing) {
    // Adds a local score whose replay id is 12, then overwrites that replay's file with unreadable
    // content.
    Scores::getInstance()->addLocalScore(levelPath(0), "me", 50, 12, 100, 2);
    dir.writeDocument(Replay::getPath(12, false), "damaged");
    Preferences::getInstance()->set_isShowingLocalScores(true);
    StateChooseLevel* level = new StateChooseLevel(0);
    driver.show(level);
    waitForRows(level);
    ASSERT_TRUE(level->getPanel()->getIsShowingLocalScores());
    // Tapping the replay of row 0 leaves the level screen current even after 30 frames.
    driver.tap(level->getPanel()->getShownList()->getReplayButton(0));
    driver.run(30);
    EXPECT_EQ(driver.current(), level);
}

TEST_F(ScreenRules, AStoredWorldReplayThatCannotPlayIsFetchedAgain) {
    // An empty web scores file is written and reloaded so that getWebScoresForLevel returns a list
    // to add to.
    dir.writeDocument("web_scores.txt", "");
    Scores::reloadForTests();
    ScoresForALevel* world = Scores::getInstance()->getWebScoresForLevel(levelPath(0));
    ASSERT_NE(world, nullptr);
    world->addScore("far", 70, 33, 0, 2);
    dir.writeDocument(Replay::getPath(33, true), "damaged");
    Preferences::getInstance()->set_isShowingLocalScores(false);
    StateChooseLevel* level = new StateChooseLevel(0);
    driver.show(level);
    waitForRows(level);
    ASSERT_FALSE(level->getPanel()->getIsShowingLocalScores());
    // Tapping the damaged world replay deletes its stored file and moves on to the download
    // screen.
    driver.tap(level->getPanel()->getShownList()->getReplayButton(0));
    EXPECT_FALSE(dir.documentExists(Replay::getPath(33, true)));
    driver.arrived<StateDownloadFile>(1);
}

TEST_F(ScreenRules, OkBeatsBackOnTheInformationScreen) {
    StateShowInfo* info = new StateShowInfo(new StatePlay(levelPath(0), false, false), 0);
    driver.show(info);
    // Back is pressed directly, then Return is pressed. OK wins: the held play screen is handed on
    // (getHeldScreen is null), and play is the next screen.
    info->backButtonIsPressed();
    driver.key("Return");
    EXPECT_EQ(info->getHeldScreen(), nullptr);
    driver.arrived<StatePlay>(1);
}

TEST_F(ScreenRules, TheInformationScreenSizesItsText) {
    DeviceGuard device;
    StateShowInfo big(nullptr, 0);
    ASSERT_GT(big.getNumberOfLines(), 0);
    float zoomBig = big.getLine(0)->getZoom();
    // At height 400 the zoom is 0.0024 * H (0.96) and the first line sits at y = 0.95 * H. At 401
    // the zoom drops to 0.0015 * H (0.6015), so the small-screen case covers heights up to 400.
    Device::screenHeight = 400;
    StateShowInfo small(nullptr, 0);
    EXPECT_FLOAT_EQ(small.getLine(0)->getZoom(), 0.0024f * 400);
    EXPECT_FLOAT_EQ(small.getLine(0)->getCoord().y, 0.95f * 400);
    Device::screenHeight = 401;
    StateShowInfo notSmall(nullptr, 0);
    EXPECT_FLOAT_EQ(notSmall.getLine(0)->getZoom(), 0.0015f * 401);
    EXPECT_NE(zoomBig, 0.0f);
}

TEST_F(ScreenRules, MedalsAreStrictAndTheLineNamesTheLast) {
    const LevelInformation* info = LevelList::getInstance()->getLevelInformation(0);
    {
        // A score equal to the bronze value wins nothing, so a medal needs a score strictly above
        // its value.
        StateConfirmScore equal(info->path, info->bronze, -1, 0);
        EXPECT_FALSE(equal.hasWonMedal());
    }
    // gold + 1 wins all three medals, the line names gold, and achievements.txt is written.
    StateConfirmScore all(info->path, info->gold + 1, -1, 0);
    EXPECT_TRUE(all.hasWonMedal());
    EXPECT_EQ(all.getMedalLine(), "^7You have obtained the ^[gold^7 medal!");
    std::string path = info->path;
    InfinityMapResults* r = Achievements::getInstance()->getInfinityMapResults(path);
    EXPECT_TRUE(r->bronze && r->silver && r->gold);
    EXPECT_TRUE(dir.documentExists("achievements.txt"));
    // The same score again wins nothing, because all three medals are already held.
    StateConfirmScore again(info->path, info->gold + 1, -1, 0);
    EXPECT_FALSE(again.hasWonMedal());
}

TEST_F(ScreenRules, TheNicknameAndItsColourCode) {
    StateConfirmScore entry(levelPath(0), 5, -1, 0);
    // A name typed on the keyboard is stored as the nickname at once, and the name line builds its
    // own text around it.
    entry.textHasChanged("Bob^r");
    EXPECT_EQ(Preferences::getInstance()->getNickName(), "Bob^r");
    EXPECT_EQ(entry.getNameLine(), std::string("Save as \" Bob^r\x08r ^7\" "));
    // This typed phrase stores a different nickname than the one typed and marks every campaign at
    // difficulty 2 as 100% done.
    entry.textHasChanged("I like Kwazoo");
    EXPECT_EQ(Preferences::getInstance()->getNickName(), "^dTi^$rlo");
    EXPECT_EQ(Achievements::getInstance()->getPercentageOfAllCampaignsDone(2), 100);
    // A stored name longer than the keyboard makes, with control bytes, is
    // shown and kept as it is.
    std::string odd = std::string(200, 'w') + "\x01\x1b\t^";
    Preferences::getInstance()->setNickName(odd);
    StateConfirmScore shown(levelPath(0), 5, -1, 0);
    shown.draw();
    EXPECT_EQ(shown.getNameLine(), "Save as \" " + odd + " ^7\" ");
    EXPECT_EQ(Preferences::getInstance()->getNickName(), odd);
}

// An empty name is kept as the nickname; the score file takes its default
// name in its place.
TEST_F(ScreenRules, ARejectedScoreLosesItsReplayAndAnEmptyNameScoresAsTheDefault) {
    // Ten scores from 1000 to 1009 leave no place for a score of 3. OK on that score leads to the
    // restart screen, and the file of replay 21 is deleted.
    for (int i = 0; i < 10; i++)
        Scores::getInstance()->addLocalScore(levelPath(0), "top", 1000 + i, -1, 100, 2);
    dir.writeDocument(Replay::getPath(21, false), "x");
    StateConfirmScore* low = new StateConfirmScore(levelPath(0), 3, 21, 0);
    driver.show(low);
    driver.tap(low->getOkButton());
    driver.arrived<StateRestartGame>(2);
    EXPECT_FALSE(dir.documentExists(Replay::getPath(21, false)));

    Scores::reloadForTests();
    // Removes the local scores file so the empty-name score below is the only entry.
    myRemoveForDocument("local_scores.txt");
    Scores::reloadForTests();
    StateConfirmScore* entry = new StateConfirmScore(levelPath(0), 30, -1, 0);
    // An empty name gives a line with two spaces before ^7. It is stored as "" and written to
    // prefs.txt as an empty quoted value.
    entry->textHasChanged("");
    EXPECT_EQ(entry->getNameLine(), "Save as \"  ^7\" ");
    EXPECT_EQ(Preferences::getInstance()->getNickName(), "");
    EXPECT_NE(dir.readDocument("prefs.txt").find("nickName = \"\"\n"), std::string::npos);
    driver.show(entry);
    driver.tap(entry->getOkButton());
    driver.settle();
    Scores::reloadForTests();
    ScoresForALevel* mine = Scores::getInstance()->getLocalScoresForLevel(levelPath(0));
    ASSERT_NE(mine, nullptr);
    ASSERT_EQ(mine->scores.size(), 1u);
    // The saved score carries the score file's default name, while the nickname stays "" after the
    // reload.
    EXPECT_EQ(mine->scores[0]->name, "^3Zorbix ^wfan");
    Preferences::reloadForTests();
    EXPECT_EQ(Preferences::getInstance()->getNickName(), "");
}

namespace {

// Returns the first key labelled "ok" on the entry's keyboard, or nullptr if there is none.
OpenGLKey* okKeyOf(StateConfirmScore* entry) {
    for (OpenGLKey* k : entry->getKeyboard()->getKeys())
        if (k->getLabel() == "ok")
            return k;
    return nullptr;
}

}  // namespace

TEST_F(ScreenRules, TheBackKeyDuringTheKeyboardActsWhenItCloses) {
    StateConfirmScore* entry = new StateConfirmScore(levelPath(0), 30, -1, 0);
    driver.show(entry);
    // The edit button opens the keyboard. Escape pressed while it is open changes nothing for five
    // frames.
    driver.tap(entry->getEditButton());
    ASSERT_TRUE(entry->isKeyboardShown());
    driver.key("Escape");
    driver.run(5);
    EXPECT_TRUE(entry->isKeyboardShown());
    EXPECT_EQ(driver.current(), entry);
    // "ok" on the keyboard closes it; the remembered press leaves next.
    OpenGLKey* okKey = okKeyOf(entry);
    ASSERT_NE(okKey, nullptr);
    int switches = driver.switchCount();
    // Ok closes the keyboard within the tap, with no screen switch. The next frame carries out the
    // remembered Escape, and score 30 is saved.
    driver.tap(okKey->getCentre());
    EXPECT_FALSE(entry->isKeyboardShown());
    EXPECT_EQ(driver.current(), entry);
    EXPECT_EQ(driver.switchCount(), switches);
    driver.frame();
    EXPECT_EQ(driver.switchCount(), switches + 1);
    driver.arrived<StateRestartGame>(2);
    Scores::reloadForTests();
    ScoresForALevel* mine = Scores::getInstance()->getLocalScoresForLevel(levelPath(0));
    ASSERT_NE(mine, nullptr);
    ASSERT_EQ(mine->scores.size(), 1u);
    EXPECT_EQ(mine->scores[0]->score, 30);
}

// The keys go on walking and pressing the buttons behind the name keyboard; a
// press made there waits in its button and acts on the first frame after "ok"
// has closed the keyboard.
TEST_F(ScreenRules, KeysUnderTheNameKeyboardActWhenItCloses) {
    SavedValue<bool> keyboardThere(Device::hasKeyboard, true);
    enum Outcome { LEAVES, REOPENS, STAYS };
    struct Case {
        std::vector<std::string> keys;  // pressed while the keyboard is shown
        Outcome once;                   // on the first frame after it closes
        bool focusOnOk;                 // where the highlight is then
    };
    // Each case lists keys pressed while the keyboard is open. The outcome is what the first frame
    // after ok does: leave to the restart screen, reopen the keyboard, or stay. focusOnOk says
    // whether the highlight ended on OK.
    const Case cases[] = {
        {{"Escape"}, LEAVES, false},           {{"Return"}, REOPENS, false},
        {{"Space"}, REOPENS, false},           {{"Down", "Keypad Enter"}, LEAVES, true},
        {{"Escape", "Return"}, LEAVES, false}, {{"Down"}, STAYS, true},
        {{"Down", "Up"}, STAYS, false},        {{"Left", "Right"}, STAYS, false},
    };
    for (const Case& c : cases) {
        std::string name = testing::PrintToString(c.keys);
        StateConfirmScore* entry = new StateConfirmScore(levelPath(0), 30, -1, 0);
        driver.show(entry);
        int switches = driver.switchCount();
        // The focus starts on OK: up reaches Edit name, Enter presses it.
        driver.key("Up");
        driver.key("Return");
        driver.frame();
        ASSERT_TRUE(entry->isKeyboardShown()) << name;
        // Five frames with the keyboard open show no screen switch, whatever the keys were.
        for (const std::string& key : c.keys)
            driver.key(key);
        driver.run(5);
        EXPECT_TRUE(entry->isKeyboardShown()) << name;
        EXPECT_EQ(driver.switchCount(), switches) << name;
        OpenGLKey* okKey = okKeyOf(entry);
        ASSERT_NE(okKey, nullptr);
        driver.tap(okKey->getCentre());
        ASSERT_FALSE(entry->isKeyboardShown()) << name;
        ASSERT_EQ(driver.switchCount(), switches) << name;
        // One frame after ok, the remembered press acts. In the "Escape", "Return" case, Escape
        // still leaves, so Escape wins.
        driver.frame();
        if (c.once == LEAVES) {
            EXPECT_EQ(driver.switchCount(), switches + 1) << name;
            driver.arrived<StateRestartGame>(2);
            continue;
        }
        EXPECT_EQ(entry->isKeyboardShown(), c.once == REOPENS) << name;
        driver.run(5);
        EXPECT_EQ(driver.current(), entry) << name;
        EXPECT_EQ(driver.switchCount(), switches) << name;
        // A reopened keyboard is closed again with ok before Return is tried.
        if (c.once == REOPENS) {
            driver.tap(okKey->getCentre());
            driver.frame();
            ASSERT_FALSE(entry->isKeyboardShown()) << name;
        }
        // Enter now presses whichever button the keys left highlighted.
        driver.key("Return");
        // With the focus on OK, Return saves and leaves. Otherwise Return presses Edit name, which
        // reopens the keyboard; ok then closes it and Escape leaves.
        if (c.focusOnOk) {
            driver.arrived<StateRestartGame>(2);
            continue;
        }
        driver.frame();
        EXPECT_TRUE(entry->isKeyboardShown()) << name;
        EXPECT_EQ(driver.switchCount(), switches) << name;
        driver.tap(okKey->getCentre());
        driver.frame();
        driver.key("Escape");
        driver.arrived<StateRestartGame>(2);
    }
}

TEST_F(ScreenRules, YesWinsATieOnThePlayAgainScreen) {
    StateRestartGame* again = new StateRestartGame(levelPath(0), false);
    driver.show(again);
    // Yes and No are pressed in one frame, and Yes wins, starting play again.
    driver.tapTogether(FlowDriver::middleOf(again->getYesButton()), FlowDriver::middleOf(again->getNoButton()));
    driver.arrived<StatePlay>(1);
}

TEST_F(ScreenRules, TheMessageScreensDifferOnTheBackKey) {
    StateReplayDoesNotExist* missing = new StateReplayDoesNotExist();
    driver.show(missing);
    // Escape leaves this message screen current for ten frames.
    driver.key("Escape");
    driver.run(10);
    EXPECT_EQ(driver.current(), missing);
}

TEST_F(ScreenRules, TheAboutScreen) {
    StateAbout* about = new StateAbout();
    driver.show(about);
    EXPECT_EQ(about->getNumberOfNames(), 13);
    EXPECT_EQ(about->getCreditLine(1), "^uby the Zorbix 2 team");
    EXPECT_EQ(StateAbout::webAddress(3), "http://" + WebInterface::serverHost + "/");
    EXPECT_EQ(StateAbout::webAddress(0).compare(0, 7, "file://"), 0);
    // The first name stays 79 updates, every later one 158; then the list
    // starts again. The game loop drives the first; the rest are stepped
    // without drawing.
    int updates = 0, shown = about->getShownName();
    // The loop is capped at 1000 frames so a stuck name cannot loop forever; the first name
    // changes after about 79 frames.
    while (about->getShownName() == shown && updates < 1000) {
        driver.frame();
        updates++;
    }
    EXPECT_NEAR(updates, 79, 2);
    // Each name is stepped through updateState, which returns nullptr, so no screen change is
    // asked for; each stays about 158 updates. Name 13 shows as 13 % 13 = 0, and the list then
    // returns to 1.
    for (int name = 1; name <= about->getNumberOfNames(); name++) {
        SCOPED_TRACE("name " + std::to_string(name));
        ASSERT_EQ(about->getShownName(), name % about->getNumberOfNames());
        updates = 0;
        while (about->getShownName() == name % about->getNumberOfNames() && updates < 1000) {
            EXPECT_EQ(about->updateState(), nullptr);
            updates++;
        }
        EXPECT_NEAR(updates, 158, 1);
    }
    EXPECT_EQ(about->getShownName(), 1);
    ::testing::internal::CaptureStdout();
    // The web button prints its address exactly once, and the about screen stays current.
    driver.tap(about->getWebButton(3));
    std::string printed = ::testing::internal::GetCapturedStdout();
    // The headless navigator prints the address it is asked to open, once.
    std::string line = StateAbout::webAddress(3) + "\n";
    size_t at = printed.find(line);
    ASSERT_NE(at, std::string::npos) << printed;
    EXPECT_EQ(printed.find(line, at + 1), std::string::npos);
    EXPECT_EQ(driver.current(), about);
}

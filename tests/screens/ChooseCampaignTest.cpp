// Campaign chooser: statuses from the achievements, time labels, dragging
// against pressing, the soft bounds, the remembered offset and press order.
#include <gtest/gtest.h>

#include "SavedDataWidgetTest.h"
#include "levelplay/Campaign.h"
#include "screens/ChooseCampaign.h"

namespace {

// Five levels in three columns: a | b c | d e.
class ChooseCampaignTest : public SavedDataWidgetTest {
protected:
    // Runs the base setup first, then fills the chapter with five levels whose paths are
    // "/test/<name>.lua" and whose columns follow the a | b c | d e layout.
    void SetUp() override {
        SavedDataWidgetTest::SetUp();
        const char* names[] = {"a", "b", "c", "d", "e"};
        const int columns[] = {0, 1, 1, 2, 2};
        for (int i = 0; i < 5; i++)
            chapter.push_back(
                CampaignLevelInformation{std::string("/test/") + names[i] + ".lua", names[i], columns[i]});
    }
    // Marks a level finished under the current difficulty setting with the time passed as is; the
    // tests pass -1 for a finish that has no recorded time.
    void finish(int level, int time) {
        std::string path = chapter.get(level)->path;
        Achievements::getInstance()->setCampaignLevelIsFinished(
            path, Preferences::getInstance()->getDifficultySettings(), time);
    }
    // Collects the statuses in button order. In these tests 0 is finished, 1 is open and 2 is
    // locked.
    std::vector<int> statuses(ChooseCampaign& panel) {
        std::vector<int> out;
        for (CampaignButton* b : panel.getButtons())
            out.push_back(b->getStatus());
        return out;
    }
    // Where a level button is drawn (and touched) now.
    Coord drawnCentre(ChooseCampaign& panel, int level) {
        // Shifts the button's stored coordinate right by a third of the screen width and down by
        // the current scroll offset, so the point follows the panel as it scrolls.
        Coord c = panel.getButtons()[level]->button.getCoord();
        return Coord(c.x + Device::screenWidth / 3, c.y + panel.getOffset(), 0);
    }
    void settle(ChooseCampaign& panel) {
        // Updates with no input let the offset settle inside the soft bounds. At a pull of 0.083
        // per update, 300 updates leave about 0.917^300, near e^-26, of the first gap.
        for (int i = 0; i < 300; i++)
            panel.update(0);
    }
    // Chapter 0 has the title "Chapter One" and keeps its offset in preference slot 0.
    Campaign chapter{0};
};

}  // namespace

TEST_F(ChooseCampaignTest, FreshProfileOpensOnlyTheFirstLevel) {
    ChooseCampaign panel(&chapter);
    EXPECT_EQ(statuses(panel), (std::vector<int>{1, 2, 2, 2, 2}));
    EXPECT_EQ(panel.getButtons()[1]->button.getString(), "????");
    EXPECT_EQ(panel.getButtons()[0]->button.getString(), "a");
    // Every line joins a level to each level of the next column.
    EXPECT_EQ(panel.getLines().size(), (size_t)(2 + 4) * 4);
    EXPECT_EQ(panel.getTitle().getString(), "^xC^7hapter ^xO^7ne");
    // Difficulty 1 changes the title's colour code from ^x to ^u. It stays set for the unnamed
    // chapter 5 below, which is why that title also starts with ^u.
    Preferences::getInstance()->setDifficultySettings(1);
    ChooseCampaign medium(&chapter);
    EXPECT_EQ(medium.getTitle().getString(), "^uC^7hapter ^uO^7ne");
    Campaign unknown(5);
    unknown.push_back(CampaignLevelInformation{"/test/u.lua", "u", 0});
    ChooseCampaign odd(&unknown);
    EXPECT_EQ(odd.getTitle().getString(), "^uChapter??");
}

TEST_F(ChooseCampaignTest, FinishingAnyLevelOfAColumnOpensTheWholeNextColumn) {
    // Level c is finished, and that opens both d and e. Level b stays locked and a stays open. The
    // time is 1234 steps at 60 per second, which is 20.5666 seconds, shown truncated as 20.566.
    finish(2, 1234);
    ChooseCampaign panel(&chapter);
    EXPECT_EQ(statuses(panel), (std::vector<int>{1, 2, 0, 1, 1}));
    ASSERT_NE(panel.getButtons()[2]->timeLabel, nullptr);
    EXPECT_EQ(panel.getButtons()[2]->timeLabel->getString(), "0:20.566");
}

TEST_F(ChooseCampaignTest, FinishedWithoutATimeHasNoTimeLabel) {
    finish(0, -1);
    ChooseCampaign panel(&chapter);
    EXPECT_EQ(panel.getButtons()[0]->getStatus(), CAMPAIGN_BUTTON_FINISHED);
    EXPECT_EQ(panel.getButtons()[0]->timeLabel, nullptr);
    // A finished button without a time label still draws.
    EXPECT_GT(litPixelsOf([&] { panel.draw(); }), 1000);
}

TEST_F(ChooseCampaignTest, TimesAreFormattedSafely) {
    const struct {
        int steps;
        const char* text;
    } cases[] = {{0, "0:00.000"}, {1234, "0:20.566"}, {60, "0:01.000"}, {3600 * 2 + 61, "2:01.016"}, {6, "0:00.100"}};
    // Worked cases: 7261 steps is 121.0166 seconds, shown as 2:01.016, and 6 steps is 0.1 seconds.
    for (auto& c : cases)
        EXPECT_EQ(CampaignButton::formatTime(c.steps), c.text) << c.steps;
    // A hostile time read from a file gives some text, never an overflow.
    EXPECT_FALSE(CampaignButton::formatTime(2147483647).empty());
    EXPECT_FALSE(CampaignButton::formatTime(-2147483647 - 1).empty());
}

TEST_F(ChooseCampaignTest, ATapPressesAndADragOfTwentyNeverDoes) {
    finish(0, 100);
    ChooseCampaign panel(&chapter);
    settle(panel);
    // Each round settles again because the drags in earlier rounds scroll the panel. update
    // returns -1 until a level is chosen, and returns that level's index on the lift.
    for (float moved : {0.0f, 19.0f, 20.0f, 40.0f}) {
        settle(panel);
        Coord c = drawnCentre(panel, 1);
        touch(0, c.x, c.y);
        EXPECT_EQ(panel.update(0), -1);
        touch(0, c.x, c.y + moved);
        EXPECT_EQ(panel.update(0), -1);
        lift(0);
        int answer = panel.update(0);
        EXPECT_EQ(answer, moved < 20.0f ? 1 : -1) << moved;
    }
}

TEST_F(ChooseCampaignTest, LockedLevelsNeitherSoundNorPress) {
    ChooseCampaign panel(&chapter);
    settle(panel);
    // The events are cleared after settling, so only what the touch on the locked level causes is
    // counted.
    events.clear();
    Coord c = drawnCentre(panel, 3);
    touch(0, c.x, c.y);
    panel.update(0);
    lift(0);
    EXPECT_EQ(panel.update(0), -1);
    EXPECT_TRUE(events.empty());
}

TEST_F(ChooseCampaignTest, TouchesNearTheBackButtonNeverDrag) {
    ChooseCampaign panel(&chapter);
    settle(panel);
    float W = (float)Device::screenWidth, before = panel.getOffset();
    // The drag area ends between 0.78 and 0.82 of the screen width. A 200-unit move starting at
    // 0.82 leaves the offset unchanged.
    touch(0, 0.82f * W, 300);
    panel.update(0);
    touch(0, 0.82f * W, 500);
    panel.update(0);
    EXPECT_FALSE(panel.isBeeingDragged());
    EXPECT_NEAR(panel.getOffset(), before, 0.01f);
    touch(0, 0.78f * W, 300);  // inside the drag area
    panel.update(0);
    touch(0, 0.78f * W, 500);
    panel.update(0);
    EXPECT_TRUE(panel.isBeeingDragged());
}

TEST_F(ChooseCampaignTest, SoftBoundsPullBackAndAFlickCoasts) {
    ChooseCampaign panel(&chapter);
    float H = (float)Device::screenHeight;
    EXPECT_FLOAT_EQ(panel.getMinOffset(), 0.58f * H);
    EXPECT_FLOAT_EQ(panel.getMaxOffset(), 3 * 0.42f * H);
    // A fresh chapter starts at 0, below its lower bound: pulled up by 0.083.
    panel.update(0);
    EXPECT_FLOAT_EQ(panel.getOffset(), 0.083f * panel.getMinOffset());
    settle(panel);
    touch(0, 100, 300);
    panel.update(0);
    // Moves of 330, 360 and 390 are each 30 units, so the drag ends with a speed of 30. After the
    // lift, each update adds the speed to the offset and multiplies the speed by 0.85.
    for (int y = 330; y <= 390; y += 30) {
        touch(0, 100, (float)y);
        panel.update(0);
    }
    lift(0);
    panel.update(0);  // the drag ends; the speed stays
    float speed = panel.getSpeed(), offset = panel.getOffset();
    EXPECT_EQ(speed, 30.0f);
    panel.update(0);
    EXPECT_FLOAT_EQ(panel.getOffset(), offset + speed);
    EXPECT_FLOAT_EQ(panel.getSpeed(), speed * 0.85f);
    // Dragged far past the end, it springs back by 0.083 of the overshoot.
    touch(0, 100, 100);
    panel.update(0);
    // A jump of 900 units in one update pushes the offset far past the upper bound. 400 updates
    // bring it back to within one unit of that bound.
    touch(0, 100, 1000);
    panel.update(0);
    touch(0, 100, 1010);
    panel.update(0);
    lift(0);
    panel.update(0);
    for (int i = 0; i < 400; i++)
        panel.update(0);
    EXPECT_NEAR(panel.getOffset(), panel.getMaxOffset(), 1.0f);
}

TEST_F(ChooseCampaignTest, OffsetIsRememberedPerChapter) {
    float kept;
    {
        ChooseCampaign panel(&chapter);
        // After 40 updates from 0 the offset is still climbing toward the lower bound and is not a
        // whole number. The offset stored on destruction is that value cut to an int, and a new
        // panel starts from it.
        for (int i = 0; i < 40; i++)
            panel.update(0);
        kept = panel.getOffset();
    }
    EXPECT_EQ(Preferences::getInstance()->getCampaignMenuOffset(0), (int)kept);
    ChooseCampaign again(&chapter);
    EXPECT_EQ(again.getOffset(), (float)(int)kept);
    Campaign other(1);
    other.push_back(CampaignLevelInformation{"/test/z.lua", "z", 0});
    // Chapter 1 has its own slot, still 0, and the title "Chapter Two".
    ChooseCampaign second(&other);
    EXPECT_EQ(second.getOffset(), 0.0f);
    EXPECT_EQ(second.getTitle().getString(), "^xC^7hapter ^xT^7wo");
}

// A stored offset is taken as it stands, at the ends of the int range too
// (where the float it becomes lies past the largest int): the panel shows
// it, stores a whole offset again, and slides back within its bounds.
TEST_F(ChooseCampaignTest, AnyStoredOffsetIsShownAndStoredBack) {
    for (int stored : {2147483647, -2147483647 - 1, 5000000}) {
        SCOPED_TRACE(stored);
        Preferences::getInstance()->setCampaignMenuOffset(0, stored);
        {
            ChooseCampaign panel(&chapter);
            // The stored int is shown as a float as it is, and drawing at that offset must
            // complete.
            EXPECT_EQ(panel.getOffset(), (float)stored);
            panel.draw();
        }
        int kept = Preferences::getInstance()->getCampaignMenuOffset(0);
        // The value stored back keeps the sign of the stored extreme.
        EXPECT_EQ(kept > 0, stored > 0);
        {
            ChooseCampaign panel(&chapter);
            // Even from 2^31, the pull of 0.083 per update brings the offset back within the
            // bounds in 1000 updates.
            for (int i = 0; i < 1000; i++)
                panel.update(0);
            EXPECT_LE(panel.getOffset(), panel.getMaxOffset() + 1);
            EXPECT_GE(panel.getOffset(), panel.getMinOffset() - 1);
        }
    }
}

TEST_F(ChooseCampaignTest, LaterPressWinsAndBackBeatsBoth) {
    finish(0, 100);
    ChooseCampaign panel(&chapter);
    // Two presses come before a single update. The later press (level 2) is returned. In the next
    // pair, the back button returns -2 and beats level 1, which was pressed before it.
    panel.getButtons()[1]->button.externalyPressed();
    panel.getButtons()[2]->button.externalyPressed();
    EXPECT_EQ(panel.update(0), 2);
    panel.getButtons()[1]->button.externalyPressed();
    panel.getBackButton()->externalyPressed();
    EXPECT_EQ(panel.update(0), -2);
}

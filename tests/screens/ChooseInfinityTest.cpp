// Infinity chooser: the two locked levels, press order, long names and medals.
#include <gtest/gtest.h>

#include "SavedDataWidgetTest.h"
#include "levelplay/LevelInformation.h"
#include "levelplay/LevelList.h"
#include "screens/ChooseInfinity.h"
#include "screens/InfinityButton.h"
#include "support/StateGuards.h"
#include "widgets/BackButton.h"
#include "widgets/DrawableString.h"

namespace {

// Fixture on SavedDataWidgetTest that adds one helper for marking a chapter complete; the tests
// below build the panel again after each change to the save.
class ChooseInfinityTest : public SavedDataWidgetTest {
protected:
    // Records the final level of chapter `campaign` as finished in Achievements. Chapters count
    // from 0, so finishCampaign(1) is the one that opens button 7, labelled "Chapter Two".
    void finishCampaign(int campaign) {
        std::string path = LevelList::getInstance()->getFinalLevelOfCampaign(campaign)->path;
        Achievements::getInstance()->setCampaignLevelIsFinished(path, 0, 100);
    }
};

}  // namespace

TEST_F(ChooseInfinityTest, LastTwoLevelsOpenWithTheirOwnChapter) {
    {
        // On a fresh save, buttons 0 to 5 are open and 6 and 7 are locked. Each locked button's
        // bottom label names the chapter whose end opens it.
        ChooseInfinity panel;
        for (int i = 0; i < 8; i++)
            EXPECT_EQ(panel.getButtons()[i]->getStatus(), i < 6 ? INFINITY_BUTTON_AVAILABLE : INFINITY_BUTTON_LOCKED);
        EXPECT_EQ(panel.getButtons()[6]->getBottomLabel()->getString(), "Chapter One");
        EXPECT_EQ(panel.getButtons()[7]->getBottomLabel()->getString(), "Chapter Two");
        // A locked level sounds when touched but never answers.
        Coord c = panel.getButtons()[6]->getButton()->getCoord();
        // Touch, a frame, lift, then a second frame completes the press. That second update still
        // returns -1, so no level is chosen. The recorded events begin with the vibration and end
        // with the blip sound.
        touch(0, c.x, c.y);
        panel.update(0);
        lift(0);
        EXPECT_EQ(panel.update(0), -1);
        EXPECT_EQ(events.front(), "vibrate");
        EXPECT_EQ(events.back(), "/data/sounds/blip2.caf");
    }
    // The first panel went out of scope with its block; a new panel is built to read the save
    // after the change.
    finishCampaign(1);
    ChooseInfinity panel;
    EXPECT_EQ(panel.getButtons()[6]->getStatus(), INFINITY_BUTTON_LOCKED);
    EXPECT_EQ(panel.getButtons()[7]->getStatus(), INFINITY_BUTTON_AVAILABLE);
    // Once open, button 7 shows the level's own name from the level list in place of the chapter
    // label.
    EXPECT_EQ(panel.getButtons()[7]->getButton()->getString(), LevelList::getInstance()->getLevelInformation(7)->name);
    // Finishing chapter 0 as well opens button 6. Button 6 was still locked while only chapter 1
    // was done, so each locked level waits on its own chapter alone.
    finishCampaign(0);
    ChooseInfinity both;
    EXPECT_EQ(both.getButtons()[6]->getStatus(), INFINITY_BUTTON_AVAILABLE);
}

TEST_F(ChooseInfinityTest, HighestIndexWinsAndBackBeatsALevel) {
    ChooseInfinity panel;
    // Both presses are queued before a single update. That update reports the higher index, 4,
    // rather than 1.
    panel.getButtons()[1]->externalyPressed();
    panel.getButtons()[4]->externalyPressed();
    EXPECT_EQ(panel.update(0), 4);
    panel.getButtons()[5]->externalyPressed();
    // Back is reported as -2 and wins over level 5 pressed in the same frame. The following update
    // returns -1, so the reported press does not linger.
    panel.getBackButton()->externalyPressed();
    EXPECT_EQ(panel.update(0), -2);
    EXPECT_EQ(panel.update(0), -1);
    // A pressed level lies where the grid puts it: row 1, middle column.
    float W = (float)Device::screenWidth, H = (float)Device::screenHeight;
    // Column x is W * 1.6 * 0.18 and row y is H * 0.5. At 1024 x 600 that gives x = 294.912 and y
    // = 300.
    EXPECT_NEAR(panel.getButtons()[4]->getButton()->getCoord().x, W * 1.6f * 0.18f, 0.01f);
    EXPECT_NEAR(panel.getButtons()[4]->getButton()->getCoord().y, H * 0.5f, 0.01f);
}

TEST_F(ChooseInfinityTest, NamesOfThirteenCharactersAreSqueezed) {
    float H = (float)Device::screenHeight;
    // "Twelve chars" is 12 characters long and keeps height 0.32 * H. "Thirteen char" is 13 long,
    // and its height is divided by 0.75: at H = 600 that is 192 against 256.
    InfinityButton twelve("Twelve chars", "/test/a.lua", INFINITY_BUTTON_AVAILABLE);
    InfinityButton thirteen("Thirteen char", "/test/b.lua", INFINITY_BUTTON_AVAILABLE);
    EXPECT_FLOAT_EQ(twelve.getButton()->getWidthAndHeight().y, 0.32f * H);
    EXPECT_FLOAT_EQ(thirteen.getButton()->getWidthAndHeight().y, 0.32f * H / 0.75f);
}

TEST_F(ChooseInfinityTest, MedalsShowOnlyOnOpenLevels) {
    std::string path = "/test/medals.lua";
    // The results pointer is edited in place below, and the next draw of the same button already
    // shows the change.
    InfinityMapResults* results = Achievements::getInstance()->getInfinityMapResults(path);
    InfinityButton plain("Plain", path, INFINITY_BUTTON_AVAILABLE);
    plain.getButton()->setCoord(Coord(300, 500, 0));
    // Baseline lit-pixel count with no medals. With all three medals set, the same draw must light
    // over 100 more pixels.
    int without = litPixelsOf([&] { plain.draw(); });
    results->bronze = results->silver = results->gold = true;
    EXPECT_GT(litPixelsOf([&] { plain.draw(); }), without + 100);
    // A locked button gets no results (nullptr), yet its two text labels alone still light more
    // than 100 pixels.
    InfinityButton locked("", "", INFINITY_BUTTON_LOCKED);
    locked.setLabels("Complete", "Chapter One");
    locked.getButton()->setCoord(Coord(300, 500, 0));
    EXPECT_EQ(locked.getResults(), nullptr);
    EXPECT_GT(litPixelsOf([&] { locked.draw(); }), 100);
}

// Sizes and places are products of the screen size worked out in double
// precision and stored as float: at 1024 x 600, 0.024 x 600 is 14.3999996,
// where a product in float gives 14.4000006.
TEST_F(ChooseInfinityTest, ScreenProductsAreWorkedOutInDouble) {
    DeviceGuard device;
    Device::setScreenSize(1024, 600);
    InfinityButton locked("", "", INFINITY_BUTTON_LOCKED);
    locked.setLabels("Complete", "Chapter One");
    locked.getButton()->setCoord(Coord(0, 0, 0));
    locked.draw();
    DrawableString* top = locked.getTopLabel();
    DrawableString* bottom = locked.getBottomLabel();
    // 0.002 * 1024 is worked out in double and then cast to float, giving 2.048. The exact
    // EXPECT_EQ would fail on a value rounded by a float product.
    EXPECT_EQ(top->getZoom(), (float)(0.002 * 1024));
    // The labels sit 0.024 * H from the button's x, the top one on the plus side and the bottom
    // one on the minus side. Each is then moved by half its own height.
    EXPECT_EQ(top->getCoord().x, 14.3999996f + top->getHeight() / 2);
    EXPECT_EQ(bottom->getCoord().x, -14.3999996f + bottom->getHeight() / 2);
    // Width is 0.17 * W, which is 174.08 at W = 1024.
    EXPECT_EQ(locked.getButton()->getWidthAndHeight().x, (float)(0.17 * 1024));
    InfinityButton squeezed("Thirteen char", "/test/b.lua", INFINITY_BUTTON_AVAILABLE);
    // 0.32 * 600 / 0.75 = 256, worked out in double and stored as float.
    EXPECT_EQ(squeezed.getButton()->getWidthAndHeight().y, (float)(0.32 * 600 / 0.75));
}

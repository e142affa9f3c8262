// Key bits, the fixed-order quicksort, the date test, the growing int and the
// frame-skipping update.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/GrowVal.h"
#include "core/KeyPress.h"
#include "core/isValentineDay.h"
#include "core/qsort2.h"
#include "core/updateWithSkipFrames.h"
#include "support/HeadlessGame.h"
#include "support/StateGuards.h"

TEST(KeyPress, PressesAreReportedOnce) {
    KeyPress::getKeyJustGotPressedBitArray();
    KeyPress::setKeyStatus(KeyPress::BIT_KEY_PRESS, 1);
    KeyPress::setKeyStatus(KeyPress::BIT_KEY_PRESS, 1);
    KeyPress::setKeyStatus(KeyPress::BIT_KEY_UP, 1);
    EXPECT_EQ(KeyPress::getKeyIsPressedBitArray(), 0x22);
    EXPECT_EQ(KeyPress::getKeyJustGotPressedBitArray(), 0x22);
    EXPECT_EQ(KeyPress::getKeyJustGotPressedBitArray(), 0);
    KeyPress::setKeyStatus(KeyPress::BIT_KEY_UP, 1);  // still held: not new
    EXPECT_EQ(KeyPress::getKeyJustGotPressedBitArray(), 0);

    KeyPress::setKeyStatus(KeyPress::BIT_KEY_BACK, 1);
    KeyPress::setKeyStatus(KeyPress::BIT_KEY_BACK, 0);  // release keeps the just-pressed bit
    EXPECT_EQ(KeyPress::getKeyIsPressedBitArray(), 0x22);
    EXPECT_EQ(KeyPress::getKeyJustGotPressedBitArray(), 0x1);
    KeyPress::setKeyStatus(KeyPress::BIT_KEY_PRESS, 2);  // any status but 1 is up
    KeyPress::setKeyStatus(KeyPress::BIT_KEY_UP, 0);
    EXPECT_EQ(KeyPress::getKeyIsPressedBitArray(), 0);
}

struct Tagged {
    int key;
    char name;
};

static int calls = 0;
static int byKey(const void* a, const void* b) {
    calls++;
    return ((const Tagged*)a)->key - ((const Tagged*)b)->key;
}
static int byInt(const void* a, const void* b) {
    int x = *(const int*)a, y = *(const int*)b;
    return x < y ? -1 : x > y ? 1 : 0;
}

TEST(Qsort2, EqualElementsTakeTheFixedOrder) {
    Tagged three[] = {{1, 'A'}, {1, 'B'}, {1, 'C'}};
    qsort2(three, 3, sizeof(Tagged), byKey);
    EXPECT_EQ(std::string() + three[0].name + three[1].name + three[2].name, "BCA");

    calls = 0;
    Tagged one[] = {{5, 'X'}};
    qsort2(one, 1, sizeof(Tagged), byKey);
    qsort2(one, 0, sizeof(Tagged), byKey);
    EXPECT_EQ(calls, 0);
}

TEST(Qsort2, SortsRandomArraysWithDuplicates) {
    srand(1234);
    for (int round = 0; round < 200; round++) {
        std::vector<int> values(rand() % 40);
        for (int& v : values)
            v = rand() % 8 - 4;
        std::vector<int> expected = values;
        std::sort(expected.begin(), expected.end());
        qsort2(values.data(), (unsigned)values.size(), sizeof(int), byInt);
        EXPECT_EQ(values, expected);
    }
}

TEST(Utilities, ValentineDayAndGrowVal) {
    struct Case {
        int month, day;
        bool valentine;
    } cases[] = {{1, 14, true}, {1, 13, false}, {1, 15, false}, {0, 14, false}, {2, 14, false}};
    for (int year : {2011, 2024, 2031})
        for (const Case& c : cases) {
            struct tm local = {};
            local.tm_year = year - 1900;
            local.tm_mon = c.month;
            local.tm_mday = c.day;
            local.tm_hour = 12;
            local.tm_isdst = -1;
            EXPECT_EQ(isValentineDay(mktime(&local)), c.valentine) << year << "-" << c.month + 1 << "-" << c.day;
        }

    GrowVal g;
    g = 5;
    g = 3;
    EXPECT_EQ((int)g, 5);
    g = 9;
    EXPECT_EQ((int)g, 9);
}

namespace {

// A clock that moves on by a set step at each reading, plus a jump once.
long long clockNow = 0, clockStep = 0, clockJump = 0;
void steppingClock(timeval* now) {
    clockNow += clockStep + clockJump;
    clockJump = 0;
    now->tv_sec = (time_t)(clockNow / 1000000);
    now->tv_usec = (suseconds_t)(clockNow % 1000000);
}

}  // namespace

// One update a call while nine rounds take at most 172413 microseconds, two
// when they take longer: a stall is caught up with two updates a call until
// it has left the ring of ten readings.
TEST(UpdateWithSkipFrames, TwoUpdatesWhileTheLastNineRoundsWereSlow) {
    startHeadlessLoop();
    ScriptedScreen* screen = new ScriptedScreen();
    Game::getInstance()->setCurrentState(screen);
    void (*savedClock)(timeval*) = skipFramesClock;
    OnExit restore([savedClock] { skipFramesClock = savedClock; });
    skipFramesClock = steppingClock;
    clockNow = 1700000000LL * 1000000;
    auto updatesOfACall = [screen] {
        int before = screen->updates;
        updateWithSkipFrames();
        return screen->updates - before;
    };

    struct Case {
        long long step;  // microseconds from one reading to the next
        int updates;     // of each call once the ring holds only such steps
    } cases[] = {{0, 1}, {16667, 1}, {19157, 1}, {19158, 2}, {40000, 2}, {1000, 1}};
    for (const Case& c : cases) {
        clockStep = c.step;
        for (int i = 0; i < 10; i++)
            updatesOfACall();
        for (int i = 0; i < 5; i++)
            EXPECT_EQ(updatesOfACall(), c.updates) << c.step;
    }

    // At 60 rounds a second, one reading 180000 microseconds late.
    clockStep = 16667;
    for (int i = 0; i < 10; i++)
        updatesOfACall();
    clockJump = 180000;
    std::vector<int> updates;
    for (int i = 0; i < 7; i++)
        updates.push_back(updatesOfACall());
    EXPECT_EQ(updates, std::vector<int>({2, 2, 2, 2, 2, 1, 1}));
}

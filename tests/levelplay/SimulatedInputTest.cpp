// The simulated input's descriptions: a random input's seed is 0 to
// 4294967295 in plain decimal digits and nothing else; a timed input holds
// each line's touches from its step on, and a line that is not "STEP X0 Y0
// X1 Y1" in step order is told by the file's name (escaped) and its number.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/Device.h"
#include "core/Joysticks.h"
#include "levelplay/SimulatedInput.h"
#include "script/LuaRuntime.h"
#include "support/StateGuards.h"

namespace {

// The touches of steps 0 to steps - 1: X0 Y0 X1 Y1 a step.
std::vector<std::array<int, 4>> touches(SimulatedInput* input, int steps) {
    Joysticks sticks;
    std::vector<std::array<int, 4>> out;
    for (int step = 0; step < steps; step++) {
        int x[2], y[2];
        input->touchesForStep(step, &sticks, x, y);
        out.push_back({x[0], y[0], x[1], y[1]});
    }
    return out;
}

std::vector<std::array<int, 4>> randomTouches(const std::string& spec) {
    SimulatedInput input;
    std::string error;
    EXPECT_TRUE(input.parse(spec, &error)) << spec << ": " << error;
    return touches(&input, 200);
}

TEST(SimulatedInputSpec, ARandomSeedIsAWholeNumberInPlainDecimalDigits) {
    for (const char* spec : {"random:", "random:-1", "random:+3", "random: 3", "random:3 ", "random:0x10", "random:1\r",
                             "random:4294967296", "random:99999999999999999999"}) {
        SCOPED_TRACE(spec);
        SimulatedInput input;
        std::string error;
        EXPECT_FALSE(input.parse(spec, &error));
        EXPECT_EQ(error, "bad random seed: expected 0 to 4294967295 in decimal digits");
    }
    // The bounds are seeds.
    randomTouches("random:0");
    randomTouches("random:4294967295");
    EXPECT_EQ(randomTouches("random:007"), randomTouches("random:7"));
    EXPECT_NE(randomTouches("random:7"), randomTouches("random:8"));
}

TEST(SimulatedInputSpec, ATimedLineHoldsItsTouchesFromItsStepOn) {
    SimulatedInput input;
    std::string error;
    ASSERT_TRUE(
        input.parseTimed("in.txt", "# both\n1 10 20 30 40\r\n\n 3 -1 -1 50 60 # one\n3 1 2 3 4\n6 5 6 7 8", &error))
        << error;
    // Before the first line no finger is down; of two lines for one step the later holds.
    std::vector<std::array<int, 4>> want = {{-1, -1, -1, -1}, {10, 20, 30, 40}, {10, 20, 30, 40}, {1, 2, 3, 4},
                                            {1, 2, 3, 4},     {1, 2, 3, 4},     {5, 6, 7, 8},     {5, 6, 7, 8}};
    EXPECT_EQ(touches(&input, 8), want);
}

TEST(SimulatedInputSpec, ABadTimedLineIsToldByTheFileAndItsNumber) {
    const std::string expected = ": expected STEP X0 Y0 X1 Y1 in step order";
    struct Case {
        std::string bytes, error;
    } cases[] = {
        {"0 1 1 1 1\n5 2 2\n", "in\\x1b.txt:2" + expected},
        {"9 1 1 1 1\n5 2 2 2 2\n", "in\\x1b.txt:2" + expected},
        {"-1 1 1 1 1\n", "in\\x1b.txt:1" + expected},
        {"0 1 1 1 1 extra\n", "in\\x1b.txt:1" + expected},
        {"\n# none\nstep 1 1 1 1\n", "in\\x1b.txt:3" + expected},
        {"0 1 1 1 1\n" + std::string(4096, 'x') + "\n", "in\\x1b.txt:2" + expected},
        {"0 1 1 1 1\n" + std::string(4097, 'x') + "\n", "cannot read in\\x1b.txt: line 2 is longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        SimulatedInput input;
        std::string error;
        EXPECT_FALSE(input.parseTimed("in\x1b.txt", c.bytes, &error));
        EXPECT_EQ(error, c.error);
    }
    SimulatedInput input;
    std::string error;
    EXPECT_FALSE(input.parse("no such\x1b.txt", &error));
    EXPECT_EQ(error, "cannot read no such\\x1b.txt: No such file or directory");
}

// The pilot holds a finger at its stick's centre plus the push, both as large
// as the stick: with the largest stick size the two add up past what an int
// holds, and the finger still lands on the screen's edge.
TEST(SimulatedInputPilot, AFullPushOfTheLargestSticksEndsOnTheScreensEdge) {
    DeviceGuard device;
    Device::joystickSize = 21474834.0f;  // the largest the placement takes
    SavedValue<Joysticks::Settings (*)()> settings(Joysticks::readSettings, [] {
        Joysticks::Settings bottom;
        bottom.position = 0;
        return bottom;
    });
    Joysticks sticks;
    sticks.setPositionsOfJoysticksAccordingToPreferences();
    ASSERT_EQ(sticks.lowStickCentre.x, 1717986688);
    lua_State* L = luaL_newstate();
    ASSERT_EQ(luaL_dostring(L, "levelTest = { pilot = function() return 0, 100, 90, 100 end }"), 0);
    SimulatedInput input;
    std::string error;
    ASSERT_TRUE(input.parse("pilot", &error)) << error;
    input.setPilotState(L);
    int x[2], y[2];
    input.touchesForStep(0, &sticks, x, y);
    lua_close(L);
    EXPECT_EQ(input.pilotError(), "");
    // The move stick (the high one) pushed along +x, the shoot stick along +y.
    int W = Device::screenWidth, H = Device::screenHeight;
    EXPECT_EQ(x[0], W - 1);
    EXPECT_EQ(y[0], 0);
    EXPECT_EQ(x[1], W - 1);
    EXPECT_EQ(y[1], H - 1);
}

}  // namespace

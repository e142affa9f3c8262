// The rolling cube: roll lengths as it speeds up, its direction, and hits.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "EnemyTestSupport.h"

using actortest::Arena;
using actortest::DrawCounter;
using enemytest::Weapon;

namespace {

// The number of turning steps of each roll, in order, over the given steps
// (the step that starts a roll only picks its direction).
std::vector<int> rollLengths(Arena& arena, RollingCube* c, int steps) {
    std::vector<int> lengths;
    int length = 0;
    for (int i = 0; i < steps && Entity::isLive(c); i++) {
        arena.step();
        if (!Entity::isLive(c))
            break;
        if (c->rolling || length > 0) {
            length++;
            if (!c->rolling) {
                lengths.push_back(length - 1);
                length = 0;
            }
        }
    }
    return lengths;
}

// The still steps before each roll after the first, over the given steps. A
// roll starts on the step that leaves the cube rolling at its resting angle.
std::vector<int> restsBetweenRolls(Arena& arena, RollingCube* c, int steps) {
    std::vector<int> rests;
    int still = -1;  // until the first roll starts
    for (int i = 0; i < steps && Entity::isLive(c); i++) {
        arena.step();
        if (!Entity::isLive(c))
            break;
        if (!c->rolling) {
            if (still >= 0)
                still++;
        } else if (c->rollAngle == 45.0f) {
            if (still >= 0)
                rests.push_back(still);
            still = 0;
        }
    }
    return rests;
}

}  // namespace

TEST(RollingCube, RollsShortenFrom26To5) {
    Arena arena(8192, 8192);
    new Player(Coord(100, 4000, 0));
    RollingCube* c = new RollingCube(Coord(8000, 4000, 0), 25, 6);
    std::vector<int> lengths = rollLengths(arena, c, 2000);
    ASSERT_TRUE(Entity::isLive(c));
    ASSERT_GT(lengths.size(), 20u);
    // The first roll starts 7 steps in; the rests shrink first (6 speed-ups).
    EXPECT_EQ(lengths.front(), 26);
    EXPECT_EQ(lengths.back(), 5);
    EXPECT_NE(std::find(lengths.begin(), lengths.end(), 30), lengths.end());
    EXPECT_EQ(c->rollSteps, 5);
    EXPECT_EQ(c->pause, 0);
    EXPECT_EQ(c->position.y, 4000.0f);
    EXPECT_LT(c->position.x, 8000.0f);
}

TEST(RollingCube, TieRollsAlongY) {
    Arena arena(2048, 2048);
    new Player(Coord(1100, 1100, 0));
    RollingCube* c = new RollingCube(Coord(1000, 1000, 0), 25, 6);
    arena.run(7);
    EXPECT_TRUE(c->rolling);
    EXPECT_EQ(c->direction[0], 0.0f);
    EXPECT_EQ(c->direction[1], 1.0f);
    EXPECT_EQ(c->axis[0], 1.0f);
}

// 0 steps a roll would divide by zero: such a cube rolls in one step. A
// negative count is taken: the cube turns backwards about its pivot edge,
// never ending its first roll, until the first speed-up makes the count 5.
TEST(RollingCube, ZeroRollStepsRollInOneStepNegativeOnesSpinUntilTheSpeedUp) {
    struct Case {
        int steps;
        int expectedSteps;
        float increment;
    };
    const Case cases[] = {
        {0, 1, 90.0f}, {-5, -5, -18.0f}, {-1, -1, -90.0f}, {INT_MIN, INT_MIN, (float)(90.0 / INT_MIN)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Arena arena(8192, 8192);
        new Player(Coord(100, 1000, 0));
        RollingCube* cube = new RollingCube(Coord(8000, 1000, 0), c.steps, 0);
        EXPECT_EQ(cube->rollSteps, c.expectedSteps);
        EXPECT_EQ(cube->rollIncrement, c.increment);
        // The first speed-up comes 101 steps after creation.
        for (int i = 0; i < 100; i++) {
            arena.step();
            if (c.steps < 0 && cube->rolling) {
                EXPECT_LE(cube->rollAngle, 45.0f);
                float dx = cube->position.x - cube->pivot[0];
                EXPECT_LE(std::fabs(dx), 28.2f + 1e-3f) << "about the pivot edge";
            }
        }
        if (c.steps < 0) {
            EXPECT_TRUE(cube->rolling);
            EXPECT_EQ(cube->pivot[0], 7980.0f) << "still the first roll";
        }
        EXPECT_EQ(cube->rollSteps, c.expectedSteps);
        arena.run(2);
        EXPECT_EQ(cube->rollSteps, 5);
        EXPECT_EQ(cube->rollIncrement, 18.0f);
        // The angle climbs back to 135 at 18 degrees a step, and the roll ends
        // a side length on.
        int steps = 0;
        while (cube->rolling && steps < 1000) {
            arena.step();
            steps++;
        }
        ASSERT_TRUE(Entity::isLive(cube));
        EXPECT_FALSE(cube->rolling);
        if (c.steps < 0) {
            EXPECT_NEAR(cube->position.x, 7960.0f, 3.0f);
        }
    }
}

TEST(RollingCube, ThreeBulletsOrOneOfAnythingElse) {
    Arena arena;
    Weapon bullet(1);
    RollingCube* c = new RollingCube(Coord(500, 500, 0), 25, 6);
    EXPECT_TRUE(c->reactToWeapon(&bullet));
    EXPECT_EQ(c->flashUntil, Entity::time + 4);
    EXPECT_TRUE(c->reactToWeapon(&bullet));
    EXPECT_FALSE(c->toBeDeleted);
    EXPECT_TRUE(c->reactToWeapon(&bullet));
    EXPECT_TRUE(c->toBeDeleted);
    EXPECT_FALSE(c->reactToWeapon(&bullet));
    for (int kind : {0, 2, 3, -1}) {
        Weapon w(kind);
        RollingCube* other = new RollingCube(Coord(500, 500, 0), 25, 6);
        EXPECT_TRUE(other->reactToWeapon(kind < 0 ? nullptr : &w));
        EXPECT_TRUE(other->toBeDeleted);
    }
}

// The cube aims through a flag: the ally's removal sends it after the player.
TEST(RollingCube, AimsAtThePlayerOnceTheAllyIsGone) {
    Arena arena(4096, 4096);
    new Player(Coord(2000, 1000, 0));
    Player::setAlly(Coord(1000, 2000, 0));
    DrawCounter draws;
    RollingCube* c = new RollingCube(Coord(2000, 2000, 0), 6, 0);
    EXPECT_EQ(draws.count(), 1u);
    c->aimAtAlly = true;
    arena.run(8);
    EXPECT_EQ(c->direction[0], -1.0f);
    Player::removeAlly();
    arena.run(20);
    EXPECT_EQ(c->direction[1], -1.0f);
}

// A roll ends and the next starts once the pause has passed: a negative pause
// has passed in the very step a roll ends, so the cube never stands still.
// (The first speed-up, at step 101, lies beyond these steps.)
TEST(RollingCube, RestsLastThePauseAndOneStepNoneWhenItIsNegative) {
    struct Case {
        int pause;
        int rest;
    } cases[] = {{-2, 0}, {-1, 0}, {0, 1}, {3, 4}};
    for (const Case& k : cases) {
        Arena arena(8192, 8192);
        new Player(Coord(100, 4000, 0));
        RollingCube* c = new RollingCube(Coord(8000, 4000, 0), 25, k.pause);
        std::vector<int> rests = restsBetweenRolls(arena, c, 95);
        ASSERT_TRUE(Entity::isLive(c)) << k.pause;
        ASSERT_GE(rests.size(), 2u) << k.pause;
        EXPECT_EQ(rests, std::vector<int>(rests.size(), k.rest)) << k.pause;
        // Each roll still carries it about one side toward the player.
        float rolled = 8000.0f - c->position.x;
        EXPECT_GT(rolled, 40.0f * (float)(rests.size() + (c->rolling ? 0 : 1)) - 1.0f) << k.pause;
    }
}

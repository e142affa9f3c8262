// The Brownian enemy: its runs, the colour rule and the knocks, appearing,
// the speed divisor and a type outside the table.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "BossRockAndDrifterTestSupport.h"
#include "actors/Brownian.h"
#include "script/LuaRuntime.h"

using actortest::Arena;
using actortest::DrawCounter;
using bossrocktest::at;
using enemytest::SoundRecorder;
using enemytest::Weapon;

namespace {

// This builds a power-1 weapon of the given colour type that is moving at v, so that knocks can
// follow its velocity.
Weapon bullet(int colourType, Coord v) {
    Weapon w(1, colourType);
    w.setV(v);
    return w;
}

}  // namespace

TEST(Brownian, AWrongColourKnocksItAndDelaysTheRun) {
    Arena arena;
    SoundRecorder sounds;
    // Type 1 takes colour type 1, so only a green shot kills it.
    Brownian* b = new Brownian(at(500, 500), 1);
    arena.run(41);
    ASSERT_FALSE(b->appearing);
    int next = b->nextChange;
    Weapon red = bullet(0, Coord(10, -5, 0));
    EXPECT_TRUE(b->reactToWeapon(&red));
    EXPECT_FALSE(b->toBeDeleted);
    // The red shot is used and knocks the enemy with a fifth of the shot's velocity: (10, -5)
    // becomes (2, -1).
    EXPECT_FLOAT_EQ(b->velocity.x, 2.0f);
    EXPECT_FLOAT_EQ(b->velocity.y, -1.0f);
    // Each knock pushes the next change of run back by 30 steps, so two knocks give 60.
    EXPECT_EQ(b->nextChange, next + 30);
    EXPECT_TRUE(b->reactToWeapon(&red));
    EXPECT_EQ(b->nextChange, next + 60);
    EXPECT_EQ(sounds.count("/data/sounds/cling.caf"), 2);
    Weapon green = bullet(1, Coord(10, 0, 0));
    EXPECT_TRUE(b->reactToWeapon(&green));
    EXPECT_TRUE(b->toBeDeleted);
    EXPECT_EQ(sounds.count("/data/sounds/cling_long.caf"), 1);
}

TEST(Brownian, TheRightColourWhileAppearingOnlyKnocks) {
    Arena arena;
    Brownian* b = new Brownian(at(500, 500), 2);
    Weapon blue = bullet(2, Coord(5, 0, 0));
    // The blue shot matches type 2, but while appearing it only knocks, at 5 / 5 = 1 along x.
    EXPECT_TRUE(b->reactToWeapon(&blue));
    EXPECT_FALSE(b->toBeDeleted);
    arena.step();
    EXPECT_FLOAT_EQ(b->position.x, 502.0f) << "twice the knocked velocity while appearing";
    // Other kinds destroy it even while appearing; a null weapon does nothing.
    EXPECT_FALSE(b->reactToWeapon(nullptr));
    Weapon ram(2);
    EXPECT_TRUE(b->reactToWeapon(&ram));
    EXPECT_TRUE(b->toBeDeleted);
}

// Forty steps are enough here for the enemy to stop appearing.
TEST(Brownian, FirstRunAfterAppearingAndFourDrawsPerRun) {
    Arena arena(2000, 2000);
    Brownian* b = new Brownian(at(1000, 1000), 3);
    arena.run(40);
    EXPECT_TRUE(b->appearing == false);
    DrawCounter draws;
    arena.step();
    // A single step while it is running draws it 4 times.
    EXPECT_EQ(draws.count(), 4u);
    // The first run is at most 50 / 30 along each axis, which is 50 divided by the default divisor
    // of 30.
    EXPECT_LE(std::fabs(b->velocity.x), 50.0f / 30.0f + 1e-5f);
    EXPECT_LE(std::fabs(b->velocity.y), 50.0f / 30.0f + 1e-5f);
    // The next change comes between 60 and 99 steps ahead.
    EXPECT_GE(b->nextChange, Entity::time + 60);
    EXPECT_LT(b->nextChange, Entity::time + 100);
}

TEST(Brownian, DivisorIs30AfterResetAndZeroIsIgnored) {
    // The 15 set here shows that the arena's reset brings the divisor back to 30.
    SavedValue<float> divisor(Brownian::speedDivisor, 15.0f);
    {
        Arena arena;
        EXPECT_EQ(Brownian::speedDivisor, 30.0f) << "the arena's reset";
        // A divisor of 0 is refused and the old 30 kept, while 5 is taken.
        Brownian::setSpeedDivisor(0.0f);
        EXPECT_EQ(Brownian::speedDivisor, 30.0f);
        Brownian::setSpeedDivisor(5.0f);
        EXPECT_EQ(Brownian::speedDivisor, 5.0f);
    }
    EXPECT_EQ(Brownian::speedDivisor, 30.0f);
}

// A negative divisor is taken, as a script sets it: the same draws give the
// opposite run.
TEST(Brownian, ANegativeDivisorReversesItsRuns) {
    SavedValue<float> divisor(Brownian::speedDivisor, 15.0f);
    // Each run sets the divisor through the script binding, then runs a fresh arena for 100 steps
    // and returns the final velocity and position.
    auto runWith = [](int d) {
        Arena arena(4000, 4000);
        lua_State* L = luaL_newstate();
        luaopen_zorbix(L);
        std::string call = "zorbix.setBrownianSpeedDivisor(" + std::to_string(d) + ")";
        EXPECT_EQ(luaL_dostring(L, call.c_str()), 0) << call;
        lua_close(L);
        Brownian* b = new Brownian(at(2000, 2000), 3);
        arena.run(100);
        return std::make_pair(b->velocity, b->position);
    };
    auto forward = runWith(30), backward = runWith(-30), slow = runWith(-60);
    ASSERT_NE(forward.first.x, 0.0f);
    EXPECT_EQ(backward.first.x, -forward.first.x);
    EXPECT_EQ(backward.first.y, -forward.first.y);
    // Doubling the negative divisor to -60 halves the reversed velocity.
    EXPECT_EQ(slow.first.x, -forward.first.x / 2);
    // The positions mirror each other about the start at 2000 on both axes.
    EXPECT_NEAR(backward.second.x - 2000.0f, 2000.0f - forward.second.x, 0.01);
    EXPECT_NEAR(backward.second.y - 2000.0f, 2000.0f - forward.second.y, 0.01);
}

TEST(Brownian, TypesAndTheirColourTypes) {
    Arena arena;
    // Types 0 to 3 take colour types 0 to 3, and type 4 takes colour 0 again.
    const int colourTypes[] = {0, 1, 2, 3, 0};
    for (int t = 0; t < 5; t++)
        EXPECT_EQ((new Brownian(at(500, 500), t))->colorType, colourTypes[t]);
    // A type outside the table takes colour type -1 with red and blue at 1.
    Brownian* odd = new Brownian(at(500, 500), 9);
    EXPECT_EQ(odd->colorType, -1);
    EXPECT_EQ(odd->color.r, 1.0f);
    EXPECT_EQ(odd->color.b, 1.0f);
    // The six enemies made in this test give a count of 6, and adding 2 returns the new total of
    // 8.
    EXPECT_EQ(Brownian::count, 6);
    EXPECT_EQ(Brownian::addValueToCounter(2), 8);
}

TEST(Brownian, ContactHurtsOnlyTheLeaningKindsAndNotWhileAppearing) {
    for (int type = 0; type < 5; type++) {
        Arena arena;
        Player* p = new Player(at(100, 100));
        Brownian* b = new Brownian(at(500, 500), type);
        // Contact while appearing leaves the enemy alive.
        b->reactToCollisionWithPlayerCallback(p);
        EXPECT_FALSE(b->toBeDeleted);
        arena.run(40);
        b->reactToCollisionWithPlayerCallback(p);
        EXPECT_TRUE(b->toBeDeleted);
        // After 40 steps contact destroys every type, but only types 0 to 2 cost the player a hit.
        EXPECT_EQ(Player::getHitNumber(), type < 3 ? 1 : 0);
    }
}

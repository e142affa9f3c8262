// Back-and-forth enemies, the multicolour kind and the lane enemy.
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyTestSupport.h"
#include "actors/MulticolorBAF.h"

using actortest::Arena;
using enemytest::SoundRecorder;
using enemytest::Weapon;

// A disk's normal points out of it: met from the left it is 180 degrees,
// and 180 + 180 - (0 - 180) = 540 (a quad gives its first side's inward
// normal, 0 here, and 180: the same direction).
TEST(BackAndForth, BouncesOffAWallWithoutWrapping) {
    {
        // A disk centred at x = 700 with radius 100 has its near edge at x = 600, so the enemy
        // starting at x = 500 and moving right at speed 2 reaches it within the steps below.
        Arena arena(2048, 2048);
        arena.disk(700, 1000, 100);
        BackAndForth* b = new BackAndForth(Coord(500, 1000, 0), 0, 0, 2);
        // ContactCostsOneOnceFlying shows that an enemy hurts nothing before these 41 steps, so
        // each test here runs them before it hits or bounces the enemy.
        arena.run(41);
        int steps = 0;
        // This steps until the first bounce changes the angle from 0, giving up after 100 steps so
        // that a missed bounce fails the checks instead of hanging.
        while (b->angle == 0.0f && steps++ < 100)
            arena.step();
        EXPECT_NEAR(b->angle, 540.0f, 1e-3);
        // Here the draw angle is 90 more than the 540 of the angle, and it is also left unwrapped.
        EXPECT_NEAR(b->drawAngle, 630.0f, 1e-3);
        // The bounce keeps the speed of 2 but reverses it along x, so the enemy heads back left.
        EXPECT_NEAR(b->velocity.x, -2.0f, 1e-5);
        EXPECT_NEAR(b->velocity.y, 0.0f, 1e-5);
        EXPECT_NEAR(b->position.x, 580.0f, 2.0f);
    }
    Arena second(2048, 2048);
    // A flat wall facing left replaces the disk, and after 100 steps the angle is exactly 180
    // rather than the 540 that the disk gives for the same direction.
    second.wallFacingLeft(600, 0, 2048);
    BackAndForth* q = new BackAndForth(Coord(500, 1000, 0), 0, 0, 2);
    second.run(100);
    EXPECT_EQ(q->angle, 180.0f);
}

namespace {

// Each case gives a kind for the constructor's third argument, the radius and half-size flag it
// must produce, and the number of power-1 bullets that kill it.
struct KindCase {
    int kind;
    int radius;
    int hitsToKill;
    bool halfSize;
};

}  // namespace

TEST(BackAndForth, Kinds) {
    // Kind 0 is the big, tough one, kind 2 is the half-size one, and kinds 5 and -3 fall back to
    // radius 30 with one hit. Kind 3 is checked on its own below.
    const KindCase cases[] = {{0, 30, 7, false}, {2, 15, 1, true}, {5, 30, 1, false}, {-3, 30, 1, false}};
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        Arena arena;
        BackAndForth* b = new BackAndForth(Coord(500, 500, 0), 0, c.kind, 2);
        EXPECT_EQ(b->radius, c.radius);
        EXPECT_EQ(b->halfSize, c.halfSize);
        arena.run(41);
        Weapon bullet(1);
        // Every hit before the last is used, flashes the enemy for 2 steps and leaves it alive.
        // For kind 0 that is 6 hits, and the seventh kills.
        for (int i = 1; i < c.hitsToKill; i++) {
            EXPECT_TRUE(b->reactToWeapon(&bullet));
            EXPECT_EQ(b->flashUntil, Entity::time + 2);
            EXPECT_FALSE(b->toBeDeleted);
        }
        EXPECT_TRUE(b->reactToWeapon(&bullet));
        EXPECT_TRUE(b->toBeDeleted);
        // Once an enemy is marked for deletion it refuses further shots, so a shot is not used up
        // on it.
        EXPECT_FALSE(b->reactToWeapon(&bullet));
    }
    Arena arena;
    BackAndForth* tough = new BackAndForth(Coord(500, 500, 0), 0, 3, 2);
    EXPECT_EQ(tough->life, 999999);
}

TEST(BackAndForth, ContactCostsOneOnceFlying) {
    Arena arena;
    Player* p = new Player(Coord(100, 100, 0));
    BackAndForth* b = new BackAndForth(Coord(500, 500, 0), 0, 0, 2);
    // This contact comes before the 41 steps, so it costs no hit.
    b->reactToCollisionWithPlayerCallback(p);
    EXPECT_EQ(Player::getHitNumber(), 0);
    arena.run(41);
    b->reactToCollisionWithPlayerCallback(p);
    // A second contact in the same step adds nothing to the hit count.
    b->reactToCollisionWithPlayerCallback(p);
    EXPECT_EQ(Player::getHitNumber(), 1);
}

TEST(MulticolorBAF, ColourShotsClearFlags) {
    Arena arena;
    // The flags here are red and green on and blue off, which gives the yellow colour (1, 1, 0)
    // checked below.
    MulticolorBAF* m = new MulticolorBAF(Coord(500, 500, 0), 0, true, true, false, 2);
    EXPECT_EQ(m->colour.r, 1.0f);
    EXPECT_EQ(m->colour.g, 1.0f);
    EXPECT_EQ(m->colour.b, 0.0f);
    arena.run(41);
    Weapon red(1, Color::COLOR_TYPE_RED), green(1, Color::COLOR_TYPE_GREEN), blue(3, Color::COLOR_TYPE_BLUE);
    Weapon white(1);
    // A blue shot at an enemy without blue, and a white shot, are both used, yet both flags stay
    // set.
    EXPECT_TRUE(m->reactToWeapon(&blue));
    EXPECT_TRUE(m->reactToWeapon(&white));
    EXPECT_TRUE(m->red && m->green);
    EXPECT_TRUE(m->reactToWeapon(&red));
    EXPECT_FALSE(m->red);
    EXPECT_EQ(m->colour.r, 2.0f / 255.0f);
    EXPECT_EQ(m->colour.g, 1.0f);
    EXPECT_EQ(m->colour.b, 40.0f / 255.0f);
    // A second red shot is still used, but with red already cleared it leaves green alone, so the
    // enemy lives on.
    EXPECT_TRUE(m->reactToWeapon(&red));
    EXPECT_FALSE(m->toBeDeleted);
    EXPECT_TRUE(m->reactToWeapon(&green));
    EXPECT_TRUE(m->toBeDeleted);
    EXPECT_FALSE(m->reactToWeapon(&green));
}

TEST(MulticolorBAF, SharesTheCountAndDiesWithoutFlags) {
    Arena arena;
    new BackAndForth(Coord(500, 500, 0), 0, 0, 2);
    MulticolorBAF* none = new MulticolorBAF(Coord(500, 500, 0), 0, false, false, false, 2);
    // The MulticolorBAF adds to the same counter as the plain BackAndForth. An enemy with no
    // colour flags is marked for deletion at once and leaves one explosion behind.
    EXPECT_EQ(BackAndForth::count, 2);
    EXPECT_TRUE(none->toBeDeleted);
    EXPECT_EQ(enemytest::countOf<Explosion>(), 1);
    // The counter drops only when a step removes the marked enemy, not when the enemy is marked.
    arena.step();
    EXPECT_EQ(BackAndForth::count, 1);
}

// Contact: the explosion, then the hit (whose defence shots join the world
// list), then the message, so the message comes after the shots.
TEST(MulticolorBAF, ContactExplodesThenHitsThenSaysOuch) {
    Arena arena(1024, 1024, 1, 1);  // ship model 1: four defence shots
    Player* p = new Player(Coord(100, 100, 0));
    MulticolorBAF* m = new MulticolorBAF(Coord(500, 500, 0), 0, false, true, false, 2);
    arena.run(41);
    size_t before = Entity::entityVector.size();
    m->reactToCollisionWithPlayerCallback(p);
    EXPECT_TRUE(m->toBeDeleted);
    EXPECT_EQ(Player::getHitNumber(), 1);
    // These are the entities added by the contact, in the order they joined the list.
    std::vector<Entity*> made(Entity::entityVector.begin() + (long)before, Entity::entityVector.end());
    // The six entities are one explosion, four defence shots and one message.
    ASSERT_EQ(made.size(), 6u);
    Explosion* burst = dynamic_cast<Explosion*>(made.front());
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->count, 80);
    FloatingMessage* ouch = dynamic_cast<FloatingMessage*>(made.back());
    ASSERT_NE(ouch, nullptr);
    EXPECT_EQ(ouch->text, "ouch");
    for (size_t i = 1; i + 1 < made.size(); i++)
        EXPECT_NE(dynamic_cast<PlayerWeapon*>(made[i]), nullptr) << i;
    // After that first contact the enemy is marked for deletion, so touching it again costs no
    // further hit.
    m->reactToCollisionWithPlayerCallback(p);
    EXPECT_EQ(Player::getHitNumber(), 1);
}

TEST(OptimizedBAF, LaneCounters) {
    Arena arena(8192, 8192);
    // This takes the row count as it is before creation, so the check compares by difference.
    int row = OptimizedBAF::countAtY(250);
    // A negative y counts in the lane of its magnitude, so -250 lands in row 250.
    OptimizedBAF* a = new OptimizedBAF(Coord(100, -250, 0), 8);
    EXPECT_EQ(OptimizedBAF::countAtY(250), row + 1);
    // x = 4321 lands in column 321, which is 4321 minus 4000.
    OptimizedBAF* b = new OptimizedBAF(Coord(4321, 77, 0), 2);
    EXPECT_EQ(OptimizedBAF::countAtX(321), 1);
    // count2 follows the live objects: 2 with a and b, then 1 once only far is left.
    EXPECT_EQ(OptimizedBAF::count2, 2);
    // Lanes outside 0..3999, such as -1 and 4000, report 0.
    EXPECT_EQ(OptimizedBAF::countAtX(-1), 0);
    EXPECT_EQ(OptimizedBAF::countAtY(4000), 0);
    // Coordinates far beyond int range keep a lane in 0..3999.
    OptimizedBAF* far = new OptimizedBAF(Coord(1.0e12f, -3.0e11f, 0), 1);
    EXPECT_GE(far->laneIndex, 0);
    EXPECT_LT(far->laneIndex, 4000);
    a->toBeDeleted = true;
    b->toBeDeleted = true;
    // A step removes a and b and takes them off their row, their column and count2.
    arena.step();
    EXPECT_EQ(OptimizedBAF::countAtY(250), row);
    EXPECT_EQ(OptimizedBAF::countAtX(321), 0);
    EXPECT_EQ(OptimizedBAF::count2, 1);
}

TEST(OptimizedBAF, CodesOutsideTheTableAreRefused) {
    // Codes 0 through 11 are accepted, and anything outside that range is refused.
    EXPECT_TRUE(OptimizedBAF::acceptsCode(0));
    EXPECT_TRUE(OptimizedBAF::acceptsCode(11));
    EXPECT_FALSE(OptimizedBAF::acceptsCode(12));
    EXPECT_FALSE(OptimizedBAF::acceptsCode(-1));
}

TEST(OptimizedBAF, SpeedsAppearAndTurnAtWalls) {
    const float speeds[3] = {2.4f, 4.0f, 3.2f};
    for (int type = 0; type < 3; type++) {
        SCOPED_TRACE(type);
        Arena arena(2048, 2048);
        arena.wallFacingLeft(1100, 0, 2048);
        // Codes 0, 4 and 8 select speed types 0, 1 and 2.
        OptimizedBAF* o = new OptimizedBAF(Coord(1000, 1000, 0), 4 * type);
        EXPECT_EQ(o->frameBase, 20);
        // The enemy stands still for 10 steps while frameBase counts down from 20 to 0, and only
        // then starts to move.
        arena.run(10);
        EXPECT_EQ(o->position.x, 1000.0f);
        EXPECT_FALSE(o->turning);
        EXPECT_EQ(o->frameBase, 0);
        arena.step();
        EXPECT_NEAR(o->position.x, 1000.0f + speeds[type], 1e-4);
        // The enemy turns only after crossing the wall at x = 1100.
        while (!o->turning)
            arena.step();
        float x = o->position.x;
        EXPECT_GE(x, 1100.0f);
        // While turning it holds its position for 20 steps with frameBase back at 20, then leaves
        // at the same speed in the opposite direction.
        arena.run(20);
        EXPECT_EQ(o->position.x, x);
        EXPECT_EQ(o->frameBase, 20);
        arena.step();
        EXPECT_NEAR(o->position.x, x - speeds[type], 1e-3);
    }
}

TEST(OptimizedBAF, HitsAndKills) {
    Arena arena;
    SoundRecorder sounds;
    Player* p = new Player(Coord(100, 100, 0));
    Weapon bullet(1), link(0);
    // Code 9 takes nine bullets without dying, and each of them plays the assault sound.
    OptimizedBAF* red = new OptimizedBAF(Coord(500, 500, 0), 9);
    for (int i = 0; i < 9; i++)
        EXPECT_TRUE(red->reactToWeapon(&bullet));
    EXPECT_EQ(Player::getNumberOfKilledEnnemies(), 0);
    EXPECT_EQ(sounds.count("/data/sounds/assault.caf"), 9);
    // A weapon of kind 0 kills it and plays the assault sound twice more, taking the count from 9
    // to 11. It also counts one kill.
    EXPECT_TRUE(red->reactToWeapon(&link));
    EXPECT_TRUE(red->toBeDeleted);
    EXPECT_EQ(sounds.count("/data/sounds/assault.caf"), 11);
    EXPECT_EQ(Player::getNumberOfKilledEnnemies(), 1);
    EXPECT_FALSE(red->reactToWeapon(&bullet));
    EXPECT_EQ(Player::getNumberOfKilledEnnemies(), 1);
    // A null weapon kills without the ally wall's sound.
    OptimizedBAF* blue = new OptimizedBAF(Coord(500, 500, 0), 1);
    EXPECT_TRUE(blue->reactToWeapon(nullptr));
    EXPECT_EQ(sounds.count("/data/sounds/assault.caf"), 11);
    EXPECT_EQ(Player::getNumberOfKilledEnnemies(), 2);
    // Contact is unguarded: a killed object still costs a hit.
    blue->reactToCollisionWithPlayerCallback(p);
    blue->reactToCollisionWithPlayerCallback(p);
    EXPECT_EQ(Player::getHitNumber(), 2);
}

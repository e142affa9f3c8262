// The module's enemies, devices and enemy bullets: variants by argument
// count, refused values, scaling, the class counters and the queries on
// actor handles, also with handles of the wrong kind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ModuleWorld.h"
#include "actors/Anathema.h"
#include "actors/Asteroid.h"
#include "actors/BackAndForth.h"
#include "actors/BadBulletLua.h"
#include "actors/Bizarro.h"
#include "actors/Bomb.h"
#include "actors/BossMirror.h"
#include "actors/Brownian.h"
#include "actors/CirculatingEnemy.h"
#include "actors/Dodger.h"
#include "actors/Fan.h"
#include "actors/HardDisk.h"
#include "actors/Helicopter.h"
#include "actors/MotherShip.h"
#include "actors/MulticolorBAF.h"
#include "actors/OptimizedBAF.h"
#include "actors/Planner.h"
#include "actors/RollingCube.h"
#include "actors/SnakeElement.h"
#include "actors/Spiny.h"
#include "actors/Splitter.h"
#include "actors/SplitterPart.h"
#include "actors/Spring.h"
#include "actors/Sucider.h"
#include "actors/Teleporter.h"
#include "actors/TeletransportingZone.h"
#include "actors/TutorialTarget.h"

namespace {

template <class T>
int countOf() {
    int n = 0;
    for (Entity* e : Entity::entityVector)
        if (dynamic_cast<T*>(e))
            n++;
    return n;
}

}  // namespace

// Fixture for the enemy tests; it runs scripts against the zorbix module through ModuleWorld's
// run, eval and object helpers.
class ZorbixEnemies : public ModuleWorld {
protected:
    // Treats the handle that newExplosion() returns with no arguments as the module's null handle.
    // The comparison runs in Lua, so eval yields the text "true" only when both handles are equal.
    bool isNull(const std::string& call) { return eval("zorbix." + call + " == zorbix.newExplosion()") == "true"; }
};

TEST_F(ZorbixEnemies, VariantsAndRefusals) {
    // Counts that select no variant, and values the actors refuse: the null
    // handle, nothing made.
    int before = entityCount();
    // Every call here is refused. The list covers counts with no variant (2 or 5 mothership
    // arguments, 1 or 5 spring arguments, 1 or 5 sucider arguments), a zero or negative mothership
    // spacing, a zero spring type with zero strength, and optimized codes 12 and -1.
    for (const char* call :
         {"newMotherShip(0, 0)", "newMotherShip(0, 0, 40, 1, 2)", "newMotherShip(0, 0, 0)",
          "newMotherShip(0, 0, -40, 5)", "newSpring(0, 0, 1, 2, 3)", "newSpring(0)", "newSpring(0, 0, 0, 0)",
          "newOptimizedBAF(0, 0, 12)", "newOptimizedBAF(0, 0, -1)", "newSucider(0)", "newSucider(0, 0, 1, 2, 3)"}) {
        EXPECT_TRUE(isNull(call)) << call;
        // A refusal must also create nothing, so the world's entity count is checked after each
        // call.
        EXPECT_EQ(entityCount(), before) << call;
    }
    // A refused call still returns a userdata, not nil, so a script cannot detect the refusal with
    // a plain truth test.
    EXPECT_EQ(eval("type(zorbix.newSpring(0, 0, 1, 2, 3))"), "userdata");

    MotherShip* ship = object<MotherShip>("zorbix.newMotherShip(10, 20, 40)");
    ASSERT_NE(ship, nullptr);
    // The spacing argument is stored as given: 40 becomes 40.0f.
    EXPECT_EQ(ship->spacing, 40.0f);
    // A fourth argument is accepted, unlike the five-argument form refused above.
    ASSERT_NE(object<MotherShip>("zorbix.newMotherShip(10, 20, 40, 90)"), nullptr);

    // Springs take a type from the third argument, where 1 selects ROPE and 0, -1 or 7 give BAND.
    // Strength is the fourth argument over 255, so 510 gives 2.0, 51 gives 0.2 and -255 gives
    // -1.0. When the fourth argument is absent the strength is 1.0.
    struct SpringRow {
        const char* call;
        int type;
        float strength;
    } springs[] = {{"newSpring(0, 0)", Spring::BAND, 1.0f},         {"newSpring(0, 0, 1)", Spring::ROPE, 1.0f},
                   {"newSpring(0, 0, 1, 510)", Spring::ROPE, 2.0f}, {"newSpring(0, 0, 7, 51)", Spring::BAND, 0.2f},
                   {"newSpring(0, 0, -1)", Spring::BAND, 1.0f},     {"newSpring(0, 0, 1, -255)", Spring::ROPE, -1.0f},
                   {"newSpring(0, 0, 0, -51)", Spring::BAND, -0.2f}};
    for (const SpringRow& r : springs) {
        Spring* s = object<Spring>("zorbix." + std::string(r.call));
        ASSERT_NE(s, nullptr) << r.call;
        EXPECT_EQ(s->type, r.type) << r.call;
        EXPECT_EQ(s->strength, r.strength) << r.call;
    }

    // Without its angle the back-and-forth raises the stock error and makes nothing.
    before = entityCount();
    // The message is Lua's standard argument-check wording, so the check happens before any object
    // is built.
    EXPECT_NE(run("zorbix.newBackAndForth(0, 0)")
                  .find("bad argument #3 to 'newBackAndForth' (number expected, got no value)"),
              std::string::npos);
    // A string where the seventh (colour) number belongs is rejected the same way.
    EXPECT_NE(run("zorbix.newBadBullet(0, 0, 0, 255, 1, 2, 'blue')").find("bad argument #7 to 'newBadBullet'"),
              std::string::npos);
    // Neither failed call may leave an entity behind.
    EXPECT_EQ(entityCount(), before);
    BackAndForth* baf = object<BackAndForth>("zorbix.newBackAndForth(0, 0, 45)");
    ASSERT_NE(baf, nullptr);
    EXPECT_EQ(baf->kind, 0);
    EXPECT_EQ(object<BackAndForth>("zorbix.newBackAndForth(0, 0, 45, 1)")->kind, 1);

    // The multicolour speed divides in single precision: find a numerator
    // where that differs from the double-precision division.
    int s = 1;
    while ((float)s / 255.0f == (float)(s / 255.0))
        s++;
    // The fourth argument 1 switches red on, while nil and false leave green and blue off. The
    // seventh argument is the speed numerator.
    MulticolorBAF* m =
        object<MulticolorBAF>("zorbix.newMultiColorBackAndForth(0, 0, 90, 1, nil, false, " + std::to_string(s) + ")");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->speed, (float)s / 255.0f);
    EXPECT_NE(m->speed, (float)(s / 255.0));
    EXPECT_TRUE(m->red);
    EXPECT_FALSE(m->green || m->blue);
    // With only six arguments the speed falls back to 2.0.
    EXPECT_EQ(object<MulticolorBAF>("zorbix.newMultiColorBackAndForth(0, 0, 90, 1, 1, 1)")->speed, 2.0f);

    // Angle is the third argument over 255, so 51 gives 0.2. A type of 1 gives MEDIUM with 300
    // life and 2 gives BIG with 400. Any other value, including 99 and INT_MIN, gives SMALL with 5
    // life.
    struct SuciderRow {
        const char* call;
        float angle;
        int type;
        int life;
    } suciders[] = {{"newSucider(0, 0)", 0.0f, Sucider::SMALL, 5},
                    {"newSucider(0, 0, 51)", 0.2f, Sucider::SMALL, 5},
                    {"newSucider(0, 0, 51, 1)", 0.2f, Sucider::MEDIUM, 300},
                    {"newSucider(0, 0, 0, 2)", 0.0f, Sucider::BIG, 400},
                    {"newSucider(0, 0, 0, 99)", 0.0f, Sucider::SMALL, 5},
                    {"newSucider(0, 0, 0, -2147483648)", 0.0f, Sucider::SMALL, 5}};
    for (const SuciderRow& r : suciders) {
        // The result is stored in the global x so that both the C++ object lookup and
        // getSuciderLifeLeft see the same handle. run returns "" on success.
        ASSERT_EQ(run("x = zorbix." + std::string(r.call)), "") << r.call;
        Sucider* su = object<Sucider>("x");
        ASSERT_NE(su, nullptr) << r.call;
        EXPECT_EQ(su->angle, r.angle) << r.call;
        EXPECT_EQ(su->type, r.type) << r.call;
        EXPECT_EQ(eval("zorbix.getSuciderLifeLeft(x)"), std::to_string(r.life)) << r.call;
    }

    // The defaults are 25 roll steps and 6 pause. A fifth argument is ignored rather than refused.
    struct CubeRow {
        const char* call;
        int roll, pause;
    } cubes[] = {{"newRollingCube(0, 0)", 25, 6},
                 {"newRollingCube(0, 0, 10)", 10, 6},
                 {"newRollingCube(0, 0, 10, 3)", 10, 3},
                 {"newRollingCube(0, 0, 10, 3, 99)", 10, 3}};
    for (const CubeRow& r : cubes) {
        RollingCube* c = object<RollingCube>("zorbix." + std::string(r.call));
        ASSERT_NE(c, nullptr) << r.call;
        EXPECT_EQ(c->rollSteps, r.roll) << r.call;
        EXPECT_EQ(c->pause, r.pause) << r.call;
    }

    // Attraction is the third argument over 255 (51 gives 0.2). It is 0 when omitted, and also 0
    // when a fourth argument is present.
    EXPECT_EQ(object<Spiny>("zorbix.newSpiny(0, 0, 51)")->attraction, 0.2f);
    EXPECT_EQ(object<Spiny>("zorbix.newSpiny(0, 0)")->attraction, 0.0f);
    EXPECT_EQ(object<Spiny>("zorbix.newSpiny(0, 0, 51, 1)")->attraction, 0.0f);
    // The snake's heading is given in degrees and stored in radians: 90 gives π/2. The float
    // comparison allows for rounding.
    EXPECT_FLOAT_EQ(object<SnakeElement>("zorbix.newSnake(0, 0, 90, 3)")->heading, (float)(M_PI / 2));
    // The code 11 is kept as is, while 12 and -1 were refused at the top of the test.
    EXPECT_EQ(object<OptimizedBAF>("zorbix.newOptimizedBAF(0, 0, 11)")->code, 11);

    // The eighth argument becomes the tag. The seventh, 51, becomes a blue of 51/255 = 0.2.
    BadBulletLua* bullet = object<BadBulletLua>("zorbix.newBadBullet(0, 0, 30, 510, 255, 0, 51, 4)");
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->tag, 4);
    EXPECT_EQ(bullet->colour.b, 0.2f);
    // Without the eighth argument the tag is 0.
    EXPECT_EQ(object<BadBulletLua>("zorbix.newBadBullet(0, 0, 30, 510, 255, 0, 51)")->tag, 0);

    // The teleporter: a third argument other than 1 is the ordinary one; 1
    // is the final boss, which counts as two teleporters.
    for (const char* call : {"newTeleporter(0, 0, 2)", "newTeleporter(0, 0)", "newTeleporter(0, 0, -1)"}) {
        // Each of these is an ordinary teleporter, so the cast to Anathema must fail.
        Teleporter* t = object<Teleporter>("zorbix." + std::string(call));
        ASSERT_NE(t, nullptr) << call;
        EXPECT_EQ(dynamic_cast<Anathema*>(t), nullptr) << call;
    }
    // The counter is read before the boss is made, so the difference shows how much the boss adds.
    int teleporters = Teleporter::count;
    Anathema* boss = object<Anathema>("zorbix.newTeleporter(30, 40, 1)");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->position.x, 30.0f);
    // One boss raises getTeleporterCount by two.
    EXPECT_EQ(eval("zorbix.getTeleporterCount()"), std::to_string(teleporters + 2));
    // The boss starts with no hits recorded.
    EXPECT_EQ(eval("zorbix.getEntityNumberOfHits(zorbix.newTeleporter(0, 0, 1))"), "0");

    // The actors with only a position, at (x, y, 0).
    struct PlainRow {
        // Each row pairs a call with a check of the dynamic type of the entity it returns.
        const char* call;
        // Captureless lambdas convert to this plain function pointer, which lets the rows sit in
        // an aggregate array.
        bool (*isKind)(Entity*);
    } plain[] = {
        {"newBossMirror(10, -20)", [](Entity* e) { return dynamic_cast<BossMirror*>(e) != nullptr; }},
        {"newTutorialTarget(10, -20)", [](Entity* e) { return dynamic_cast<TutorialTarget*>(e) != nullptr; }},
        {"newHelicopter(10, -20)", [](Entity* e) { return dynamic_cast<Helicopter*>(e) != nullptr; }},
        {"newBomb(10, -20)", [](Entity* e) { return dynamic_cast<Bomb*>(e) != nullptr; }},
        {"newUncommonEntity('bizarro', 10, -20)", [](Entity* e) { return dynamic_cast<Bizarro*>(e) != nullptr; }},
    };
    // Each plain actor must have the requested kind and stand exactly at (10, -20).
    for (const PlainRow& r : plain) {
        Entity* e = object<Entity>("zorbix." + std::string(r.call));
        ASSERT_NE(e, nullptr) << r.call;
        EXPECT_TRUE(r.isKind(e)) << r.call;
        EXPECT_EQ(e->position.x, 10.0f) << r.call;
        EXPECT_EQ(e->position.y, -20.0f) << r.call;
    }
    // Without x and y (at least three arguments) the mirror ship stands at (0, 0).
    Bizarro* bizarro = object<Bizarro>("zorbix.newUncommonEntity('bizarro', 5)");
    // With only the name and one number, x and y fall back to 0.
    ASSERT_NE(bizarro, nullptr);
    EXPECT_TRUE(bizarro->position.equals(Coord(0.0f, 0.0f, 0.0f)));
    // getUncommonValue reads this static directly, so setting it here shows up in Lua.
    Bizarro::hitCount = 7;
    EXPECT_EQ(eval("zorbix.getUncommonValue('bizarroHits')"), "7");
    // The Lua string carries an embedded NUL. The name is therefore compared at its full length,
    // and the lookup gives nil.
    EXPECT_EQ(eval("zorbix.getUncommonValue('bizarroHits\\0')"), "nil");

    // The dodger appears at size 1, the asteroid is of size 0 (the largest).
    Dodger* dodger = object<Dodger>("zorbix.newDodger(5, 6)");
    // A fresh dodger has size 1.0 and its appearing flag is set.
    ASSERT_NE(dodger, nullptr);
    EXPECT_EQ(dodger->size, 1.0f);
    EXPECT_TRUE(dodger->appearing);
    Asteroid* rock = object<Asteroid>("zorbix.newAsteroid(5, 6)");
    ASSERT_NE(rock, nullptr);
    // A new asteroid has size 0.
    EXPECT_EQ(rock->size, 0);

    // The circulating radius is a fraction of 255, its angle plain degrees;
    // a radius of 0 is the enemy's own case and is accepted.
    CirculatingEnemy* circling = object<CirculatingEnemy>("zorbix.newCirculatingEnemy(0, 0, 25500, 90, 1)");
    // The radius is 25500/255 = 100. The angle 90 passes in plain degrees.
    ASSERT_NE(circling, nullptr);
    EXPECT_EQ(circling->orbitRadius, 100.0f);
    // The fifth argument is stored as the mode.
    EXPECT_EQ(circling->mode, 1);
    // A zero radius and a zero angle still make an enemy.
    EXPECT_NE(object<CirculatingEnemy>("zorbix.newCirculatingEnemy(0, 0, 0, 0, 0)"), nullptr);

    // Brownian types outside 0..4 are made, with no colour that matches them.
    struct BrownianRow {
        // colorType mirrors types 0 and 3. Type 4 maps to 0, and types outside 0..4 (9, INT_MIN)
        // give -1.
        const char* call;
        int colorType;
    } brownians[] = {{"newBrownian(0, 0, 0)", 0},
                     {"newBrownian(0, 0, 3)", 3},
                     {"newBrownian(0, 0, 4)", 0},
                     {"newBrownian(0, 0, 9)", -1},
                     {"newBrownian(0, 0, -2147483648)", -1}};
    for (const BrownianRow& r : brownians) {
        Brownian* b = object<Brownian>("zorbix." + std::string(r.call));
        ASSERT_NE(b, nullptr) << r.call;
        EXPECT_EQ(b->colorType, r.colorType) << r.call;
    }

    // The Brownian divisor: any number but 0, which is ignored.
    struct DivisorRow {
        // The rows run in order and the divisor persists between them. Each "0" row expects the
        // value left by the row before: 60, then -30.
        const char* value;
        float expected;
    } divisors[] = {{"60", 60.0f},
                    {"0", 60.0f},
                    {"-30", -30.0f},
                    {"0", -30.0f},
                    {"7", 7.0f},
                    {"1", 1.0f},
                    {"-2147483648", -2147483648.0f}};
    for (const DivisorRow& r : divisors) {
        // select('#', ...) counts the returned values, and the setter must return none.
        EXPECT_EQ(eval("select('#', zorbix.setBrownianSpeedDivisor(" + std::string(r.value) + "))"), "0") << r.value;
        // The value is read straight from the static after each call. Even INT_MIN is taken, as
        // -2147483648.0f.
        EXPECT_EQ(Brownian::speedDivisor, r.expected) << r.value;
    }

    // The wrap-around zone returns nothing; other counts make nothing.
    before = entityCount();
    // Four arguments make exactly one zone, which countOf confirms, yet the call returns nothing.
    EXPECT_EQ(eval("select('#', zorbix.newTeleportingZone(0, 800, 0, 600))"), "0");
    EXPECT_EQ(countOf<TeletransportingZone>(), 1);
    EXPECT_EQ(eval("select('#', zorbix.newTeleportingZone(0, 800, 0))"), "0");
    // The three-argument call adds nothing, so the count is one above where it started.
    EXPECT_EQ(entityCount(), before + 1);
}

TEST_F(ZorbixEnemies, CountersFollowTheWorld) {
    // Whether a spiny falls in the 200 steps depends on the draws: a game's
    // seed, not what the tests before this one drew.
    Game::mtRand.seed(5489);
    // The secondary generator is reseeded along with mtRand, so both draw sequences start from the
    // same fixed state in every run.
    Game::seedSecondary(5489);
    // Nor the sticks an earlier game left deflected: the ship stands still.
    StatePlay::getJoysticks()->updateWithJoystickHardware(0, 0, 0, 0);
    // Builds a mixed world around a player at (500, 500). It includes two BAF variants, suciders
    // of two types, Brownians of an in-range and an out-of-range type, and an asteroid placed on
    // the player.
    ASSERT_EQ(run(R"(
        zorbix.newPlayer(500, 500)
        for i = 1, 3 do zorbix.newSpiny(i * 50, 40) end
        zorbix.newMotherShip(100, 100, 40)
        zorbix.newSnake(300, 300, 0, 4)
        zorbix.newBackAndForth(50, 50, 0)
        zorbix.newMultiColorBackAndForth(60, 60, 0, 1, 0, 0)
        for i = 1, 5 do zorbix.newOptimizedBAF(i * 20, 700, i % 12) end
        zorbix.newSplitter(200, 200)
        zorbix.newSucider(400, 100) zorbix.newSucider(420, 100, 0, 1)
        zorbix.newTeleporter(600, 600)
        zorbix.newRollingCube(700, 200)
        zorbix.newPlanner(800, 800)
        zorbix.newFan(900, 100)
        zorbix.newBrownian(100, 900, 1) zorbix.newBrownian(120, 900, 9)
        zorbix.newBossMirror(900, 900)
        zorbix.newHelicopter(50, 900)
        zorbix.newDodger(900, 300) zorbix.newDodger(900, 350)
        zorbix.newAsteroid(500, 500)
    )"),
              "");
    // Pairs each Lua counter getter with a C++ recount of the world. The lambda for destroyed
    // asteroids reads the static instead, since destroyed rocks no longer sit in the vector.
    struct Counter {
        const char* getter;
        int (*world)();
    } counters[] = {
        {"getSpinyCount", countOf<Spiny>},
        {"getMotherShipCount", countOf<MotherShip>},
        {"getSnakeCount", countOf<SnakeElement>},
        {"getBAFCount", countOf<BackAndForth>},
        {"getOBAFCount", countOf<OptimizedBAF>},
        {"getSplitterCount", countOf<Splitter>},
        {"getSplitterPartCount", countOf<SplitterPart>},
        {"getSuciderCount", countOf<Sucider>},
        {"getTeleporterCount", countOf<Teleporter>},
        {"getRollingCubeCount", countOf<RollingCube>},
        {"getPlannerCount", countOf<Planner>},
        {"getBrownianCount", countOf<Brownian>},
        {"getBossMirrorCount", countOf<BossMirror>},
        {"getHelicopterCount", countOf<Helicopter>},
        {"getDodgerCount", countOf<Dodger>},
        {"getAsteroidCount", countOf<Asteroid>},
        {"getAsteroidDestroyedCount", [] { return Asteroid::destroyed; }},
    };
    // The counters are compared at steps 0, 50, 100, 150 and 200, before that step's update. They
    // must match the world at each of these points.
    for (int step = 0; step <= 200; step++) {
        if (step % 50 == 0) {
            for (const Counter& c : counters)
                EXPECT_EQ(eval("zorbix." + std::string(c.getter) + "()"), std::to_string(c.world()))
                    << c.getter << " at step " << step;
        }
        Entity::updateAll();
    }
    // After 201 updates under the fixed seed, all three spinies remain.
    EXPECT_EQ(eval("zorbix.getSpinyCount()"), "3");
    // The multicolour back-and-forth is counted by getBAFCount along with the plain one, so the
    // count is 2.
    EXPECT_EQ(eval("zorbix.getBAFCount()"), "2");
    // The rock on the player broke up.
    EXPECT_GT(Asteroid::destroyed, 0);

    // The lane tables: indexes outside 0..3999 read 0.
    int lanes = 0;
    // Sums the lane table on the C++ side. The Lua sum over indexes 0..3999 must reach the same
    // total.
    for (int i = 0; i < OptimizedBAF::LANES; i++)
        lanes += OptimizedBAF::countAtX(i);
    ASSERT_EQ(run("total = 0 for i = 0, 3999 do total = total + zorbix.getOBAFCountAtX(i) end"), "");
    EXPECT_EQ(eval("total"), std::to_string(lanes));
    // Out-of-range indexes, including the int extremes, read 0 from both the X and the Y table.
    for (const char* i : {"-1", "4000", "2147483647", "-2147483648"})
        EXPECT_EQ(eval(std::string("zorbix.getOBAFCountAtX(") + i + ") + zorbix.getOBAFCountAtY(" + i + ")"), "0") << i;

    ASSERT_EQ(run("zorbix.setMotherShipPlayerHit(4) zorbix.setSnakePlayerHit(-2)"), "");
    // Lua's .. joins 4 and -2 as "4-2", which also shows that a negative value is kept.
    EXPECT_EQ(eval("zorbix.getMotherShipPlayerHit() .. zorbix.getSnakePlayerHit()"), "4-2");
    // The Brownian divisor lasts until the world's reset, which sets 30.
    ASSERT_EQ(run("zorbix.setBrownianSpeedDivisor(90)"), "");
    EXPECT_EQ(Brownian::speedDivisor, 90.0f);
    // The reset must zero every counter and bring the Brownian divisor back to 30.
    Entity::reset();
    for (const Counter& c : counters)
        EXPECT_EQ(eval("zorbix." + std::string(c.getter) + "()"), "0") << c.getter;
    EXPECT_EQ(Brownian::speedDivisor, 30.0f);
}

TEST_F(ZorbixEnemies, QueriesTakeOnlyTheirOwnKind) {
    ASSERT_EQ(run(R"(
        disk = zorbix.newHardDisk(100, 100, 30)
        sucider = zorbix.newSucider(300, 300, 0, 1)
        box = zorbix.newLuaEntity(0, 0)
        cube = zorbix.newRollingCube(500, 500)
        quad = zorbix.newCollisionQuad(0, 0, 10, 0, 10, 10, 0, 10)
        dead = zorbix.newHardDisk(700, 700, 10)
        zorbix.setEntityDestroy(dead)
    )"),
              "");
    Entity::updateAll();
    HardDisk* disk = object<HardDisk>("disk");
    Sucider* sucider = object<Sucider>("sucider");
    ASSERT_TRUE(disk && sucider);
    // Sets a hit count and a radius on a real disk, as the baseline the wrong-kind calls must not
    // disturb.
    ASSERT_EQ(run("zorbix.setHardDiskHitCount(disk, 12) zorbix.setHardDiskRadius(disk, 45)"), "");
    EXPECT_EQ(eval("zorbix.getHardDiskHitCount(disk)"), "12");
    EXPECT_EQ(disk->radius, 45);
    // The sucider's remaining life is recorded so that later calls can be shown to leave it
    // unchanged.
    int life = sucider->getLifeLeft();

    // Every non-disk value, whether another kind of entity, a shape, a stale handle, the null
    // handle or a plain Lua value, reads 0. The setters accept it silently.
    for (const char* h : {"sucider", "box", "cube", "quad", "dead", "nil", "5", "{}", "zorbix.newExplosion()"}) {
        std::string handle = h;
        EXPECT_EQ(eval("zorbix.getHardDiskHitCount(" + handle + ")"), "0") << h;
        ASSERT_EQ(run("zorbix.setHardDiskHitCount(" + handle + ", 99) zorbix.setHardDiskRadius(" + handle + ", 99)"),
                  "")
            << h;
    }
    // The sucider query likewise reads 0 for anything that is not a sucider.
    for (const char* h : {"disk", "box", "cube", "quad", "nil", "zorbix.newExplosion()"})
        EXPECT_EQ(eval(std::string("zorbix.getSuciderLifeLeft(") + h + ")"), "0") << h;
    EXPECT_EQ(disk->getHitCount(), 12);
    EXPECT_EQ(disk->radius, 45);
    EXPECT_EQ(sucider->getLifeLeft(), life);
    // The cube's radius still equals a fresh cube's default, so setHardDiskRadius(cube, 99) did
    // not reach it.
    EXPECT_EQ(object<RollingCube>("cube")->radius, object<RollingCube>("zorbix.newRollingCube(0, 0)")->radius);
}

// Values outside the actors' tables: each actor's own check, or the module's
// null handle, and then the world steps and draws as usual.
TEST_F(ZorbixEnemies, OutOfRangeValuesRunSafely) {
    // Every value here is out of range for some actor, yet the whole script must run without
    // error.
    ASSERT_EQ(run(R"(
        zorbix.newPlayer(500, 500)
        zorbix.setPlayerShip(99) zorbix.setPlayerShip(-1) zorbix.setPlayerShootMode(2147483647)
        zorbix.newSnake(100, 100, 0, -5)
        zorbix.newSnake(100, 100, 2147483647, 0)
        zorbix.newSpiny(0, 0, -2147483648)
        zorbix.newBackAndForth(0, 0, 0, 2147483647)
        zorbix.newMultiColorBackAndForth(0, 0, 0, 1, 1, 1, -255)
        zorbix.newRollingCube(0, 0, 0, -5)
        zorbix.newRollingCube(0, 0, -5, 0)
        zorbix.newHardDisk(0, 0, -30)
        zorbix.newHardDisk(0, 0, 2147483647)
        zorbix.newBadBullet(0, 0, 0, 0, 0, 0, 0, -1)
        zorbix.newTeleportingZone(100, 0, 100, 0)
        zorbix.newMotherShip(0, 0, 0.5)
        zorbix.newBrownian(0, 0, 2147483647) zorbix.newBrownian(0, 0, -1)
        zorbix.newCirculatingEnemy(200, 200, 0, 0, -1)
        zorbix.newCirculatingEnemy(200, 200, -2147483648, 2147483647, 2147483647)
        zorbix.setBrownianSpeedDivisor(-2147483648)
        zorbix.newTeleporter(300, 300, 1)
    )"),
              "");
    // A negative lane index reads 0 even with these actors present.
    EXPECT_EQ(eval("zorbix.getOBAFCountAtX(-1)"), "0");
    // Runs 100 steps and draws on every 20th, so the odd values pass through both update and draw.
    for (int step = 0; step < 100; step++) {
        Entity::updateAll();
        if (step % 20 == 0)
            Entity::drawAll(1.0f, 1.0f, 1.0f);
    }
    // The world still holds entities after the steps.
    EXPECT_GT(entityCount(), 0);
}

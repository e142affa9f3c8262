// The script module: its registration, argument counts, the scaling of
// script integers and the entity functions.
#include <AL/al.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ModuleWorld.h"
#include "actors/SnakeElement.h"
#include "core/Device.h"
#include "core/InnerDisk.h"
#include "core/LargeBlocks.h"
#include "core/Quad.h"
#include "graphics/Explosion.h"
#include "levelplay/LuaEntity.h"
#include "levelplay/lzorbixlib.h"
#include "support/StateGuards.h"

namespace {

// clang-format off
// Every script name in registration order; setPlayerNumberOfCollisions twice.
const char* const kAllNames[] = {
    "newPlayer", "newBossMirror", "newSpiny", "newMotherShip", "newOptimizedBAF",
    "newBackAndForth", "newPlayerExplosion", "newBrownian", "newExplosion",
    "newMultiColorBackAndForth", "newFloatingMessage", "newLuaEntity", "newTutorialTarget",
    "newCirculatingEnemy", "newTexturedExplosion", "newSnake", "newFan", "newSpring",
    "newHardDisk", "newBadBullet", "newHelicopter", "newSplitter", "newPlanner", "newRollingCube",
    "newPlayerBullet", "newSucider", "newDodger", "newBomb", "newTeleportingZone", "newAsteroid",
    "newUncommonEntity", "newTeleporter", "print", "getGraphic", "removeCollision",
    "newCollisionQuad", "newCollisionQuadWithFlag", "newCollisionQuadTeletransport",
    "newCollisionDisk", "newCollisionInnerDisk", "setQuadTeletransportOtherSide",
    "setMapBoundaries", "playSound", "vibrate", "destroyAllFriends", "getEntityX", "getEntityY",
    "getEntityDistanceFromPlayer", "getEntitySqrDistanceFromPlayer", "getEntityNumberOfHits",
    "getEntityTextWidth", "getHardDiskHitCount", "setHardDiskHitCount", "setHardDiskRadius",
    "getSuciderLifeLeft", "setLuaEntityVxVy", "setLuaEntityAngle", "setLuaEntityAngle2",
    "setLuaEntityRotation", "setLuaEntityFrame", "setLuaEntityScale", "setLuaEntityVectorModel",
    "setLuaEntityHidden", "setLuaEntityZoom", "setLuaEntityText", "setLuaEntityColor",
    "setEntityX", "setEntityY", "setEntityZ", "setEntityXY", "setEntityDestroy", "setPlayerColor",
    "setPlayerCanShoot", "setPlayerFriendsCanShoot", "setPlayerShootType", "setPlayerShootMode",
    "setPlayerNumberOfCollisions", "setPlayerCanMove", "setPlayerHasRam",
    "setPlayerRemoveCustomColor", "setPlayerNumberOfCollisions", "setPlayerAlly",
    "setPlayerIsInvincible", "setPlayerShip", "removePlayerAlly", "setFriendsRadius",
    "setFriendsRotation", "getPlayerNumberOfKills", "getPlayerNumberOfCollisions",
    "getPlayerAlly", "getPlayerShip", "setCameraXY", "setCameraZoom", "setCameraZoom2",
    "setCameraXAngle", "setCameraYAngle", "setCameraZAngle", "setHudString1", "setHudString2",
    "setButtonWasPressed", "setButtonIsVisible", "setQuickPauseEnabled", "setScore",
    "increaseScore", "setShootJoystickIsHidden", "setMoveJoystickIsHidden", "setBackgroundColor",
    "setGameIsFinished", "setBrownianSpeedDivisor", "setMotherShipPlayerHit", "setSnakePlayerHit",
    "getDifficultyLevel", "getCameraZoom", "getSnakePlayerHit", "getMotherShipPlayerHit",
    "getSpinyCount", "getBrownianCount", "getMotherShipCount", "getSnakeCount", "getBAFCount",
    "getButtonWasPressed", "getMusicAmplitude", "getOBAFCountAtX", "getOBAFCountAtY",
    "getOBAFCount", "getBossMirrorCount", "getSplitterCount", "getSplitterPartCount",
    "getHelicopterCount", "getSuciderCount", "getTeleporterCount", "getRollingCubeCount",
    "getPlannerCount", "getDodgerCount", "getAsteroidCount", "getAsteroidDestroyedCount",
    "getScore", "getUncommonValue",
};

// Functions whose actors are not in the game yet; each leaves this list
// when its actor and binding arrive.
const std::set<std::string> kWaiting = {};
// clang-format on

}  // namespace

// ZorbixModule adds nothing to ModuleWorld. Each test uses its helpers: run returns an empty
// string when the script succeeds and the error text otherwise, and eval returns the script's
// value as text.
class ZorbixModule : public ModuleWorld {};

// The expected order is kAllNames minus any name in kWaiting. It is compared with the names read
// from the C registration table, and each registered name must also resolve to a Lua function
// inside the zorbix table.
TEST_F(ZorbixModule, RegistrationFollowsTheFixedOrder) {
    std::vector<std::string> expected, registered;
    std::set<std::string> distinct;
    for (const char* name : kAllNames) {
        distinct.insert(name);
        if (!kWaiting.count(name))
            expected.push_back(name);
    }
    // There are 138 entries but only 137 distinct names, because setPlayerNumberOfCollisions
    // appears twice. The registration table must keep both entries for the order to match.
    ASSERT_EQ(sizeof kAllNames / sizeof kAllNames[0], 138u);
    ASSERT_EQ(distinct.size(), 137u);
    // A luaL_Reg array ends with an entry whose name is null, so the walk stops there and the
    // sentinel is never copied.
    for (const luaL_Reg* r = zorbixRegistrationTable(); r->name; r++)
        registered.push_back(r->name);
    // Whole vectors are compared, so a reordered, missing or extra entry fails. While kWaiting is
    // empty, all 138 names are expected.
    EXPECT_EQ(registered, expected);
    for (const std::string& name : registered)
        EXPECT_EQ(eval("type(zorbix." + name + ")"), "function") << name;
    // The zorbix global must be the very table cached under package.loaded, not a copy.
    EXPECT_EQ(eval("zorbix == package.loaded.zorbix"), "true");
}

// Each script function picks its variant by how many arguments it gets. A count that no variant
// takes returns zero values and changes nothing.
TEST_F(ZorbixModule, ArgumentCountsChooseTheVariant) {
    // setMapBoundaries wants exactly two numbers.
    SpacePartition::setBoundaries(Coord(300.0f, 200.0f, 0.0f));
    for (const char* call : {"setMapBoundaries(100)", "setMapBoundaries(100, 100, 100)"}) {
        // select('#', ...) counts the returned values, which tells "returned nothing" apart from
        // "returned nil"; printing the call alone could not show this.
        EXPECT_EQ(eval("select('#', zorbix." + std::string(call) + ")"), "0") << call;
        // The boundaries were preset to 300 x 200, so a rejected call shows up as those values
        // unchanged.
        EXPECT_EQ(SpacePartition::boundaries.x, 300.0f) << call;
        EXPECT_EQ(SpacePartition::boundaries.y, 200.0f) << call;
    }
    // 100000 is stored as given, with no clamping to a smaller size.
    ASSERT_EQ(run("zorbix.setMapBoundaries(100000, 40)"), "");
    EXPECT_EQ(SpacePartition::boundaries.x, 100000.0f);
    EXPECT_EQ(SpacePartition::boundaries.y, 40.0f);

    // Shapes: a wrong count makes and returns nothing.
    struct Row {
        const char* call;
        // This is how many values the call returns (0 or 1), and also how many shapes it must add
        // to the registry and to the grid.
        int results;
    } rows[] = {
        {"newCollisionQuad(0, 0, 10, 0, 10, 10, 0)", 0},
        {"newCollisionQuad(0, 0, 10, 0, 10, 10, 0, 10, 1)", 0},
        {"newCollisionQuadWithFlag(0, 0, 10, 0, 10, 10, 0, 10)", 0},
        {"newCollisionQuadTeletransport(0, 0, 10, 0, 10, 10, 0, 10, 0)", 0},
        {"newCollisionDisk(0, 0)", 0},
        {"newCollisionDisk(0, 0, 5, 5)", 0},
        {"newCollisionInnerDisk(0, 0)", 0},
        {"newCollisionInnerDisk(0, 0, 5, 0, 0)", 0},
        {"newCollisionQuad(0, 0, 10, 0, 10, 10, 0, 10)", 1},
        {"newCollisionQuadWithFlag(0, 0, 10, 0, 10, 10, 0, 10, 2)", 1},
        {"newCollisionQuadTeletransport(0, 0, 10, 0, 10, 10, 0, 10)", 1},
        {"newCollisionDisk(0, 0, 5)", 1},
        {"newCollisionInnerDisk(0, 0, 5)", 1},
        {"newCollisionInnerDisk(0, 0, 5, 3)", 1},
    };
    // Each valid row must raise all three counts by the same amount. A quad takes 8 numbers, a
    // flagged quad 9, a teletransport quad 8, a disk 3, and an inner disk 3 or 4.
    for (const Row& row : rows) {
        int before = ScriptHandles::shapeCount(), listed = listedShapes();
        EXPECT_EQ(eval("select('#', zorbix." + std::string(row.call) + ")"), std::to_string(row.results)) << row.call;
        EXPECT_EQ(ScriptHandles::shapeCount(), before + row.results) << row.call;
        EXPECT_EQ(listedShapes(), listed + row.results) << row.call;
    }

    // removeCollision takes an 8-number quad out of the grid; twice changes nothing more.
    ASSERT_EQ(run("q = zorbix.newCollisionQuad(0, 0, 10, 0, 10, 10, 0, 10)"), "");
    // This count is taken after the new quad is listed, so one removal must bring it to exactly
    // one less.
    int listed = listedShapes();
    ASSERT_EQ(run("zorbix.removeCollision(q)"), "");
    EXPECT_EQ(listedShapes(), listed - 1);
    // Removing the same handle a second time is accepted without an error, and the listed count
    // stays at listed - 1.
    ASSERT_EQ(run("zorbix.removeCollision(q)"), "");
    EXPECT_EQ(listedShapes(), listed - 1);

    // The flag word reaches the quad; an inner disk without n has n = 0.
    auto* flagged = static_cast<Quad*>(
        static_cast<CollisionShape*>(handle("zorbix.newCollisionQuadWithFlag(0, 0, 10, 0, 10, 10, 0, 10, 64)")));
    // The handle's pointer is viewed as a CollisionShape and then downcast to Quad. The ninth
    // argument, 64, must arrive unchanged in flags.
    ASSERT_NE(flagged, nullptr);
    EXPECT_EQ(flagged->flags, 64);
    auto* three =
        static_cast<InnerDisk*>(static_cast<CollisionShape*>(handle("zorbix.newCollisionInnerDisk(0, 0, 50)")));
    auto* four =
        static_cast<InnerDisk*>(static_cast<CollisionShape*>(handle("zorbix.newCollisionInnerDisk(0, 0, 50, 0)")));
    // A three-argument inner disk must match one given n = 0 explicitly, in its flags, radius and
    // centre.
    ASSERT_TRUE(three && four);
    EXPECT_EQ(three->flags, four->flags);
    EXPECT_EQ(three->radius, four->radius);
    EXPECT_TRUE(three->centre.equals(four->centre));

    // The wall flag of a script entity is read only as a third argument.
    struct Walls {
        const char* args;
        bool collides;
    } walls[] = {{"0, 0", false},      {"0, 0, nil", false}, {"0, 0, false", false},
                 {"0, 0, true", true}, {"0, 0, 0", true},    {"0, 0, true, 1", false}};
    // Only a third argument is read, using Lua truth. nil and false give false, 0 gives true, and
    // a fourth argument (four in all) gives false even when the third is true. Every script entity
    // has subclassFlag set.
    for (const Walls& w : walls) {
        LuaEntity* e = object<LuaEntity>("zorbix.newLuaEntity(" + std::string(w.args) + ")");
        ASSERT_NE(e, nullptr) << w.args;
        EXPECT_EQ(e->collidesWithWalls, w.collides) << w.args;
        EXPECT_TRUE(e->subclassFlag);
    }

    // Explosions: 4 to 7 arguments; 5 takes the speed, not a colour.
    Explosion* five = object<Explosion>("zorbix.newExplosion(10, 20, 1, 2, 3)");
    // With five arguments, the fourth (2) is the count and the fifth is a speed divided by 255, so
    // 3 becomes 3/255.
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->count, 2);
    EXPECT_EQ(five->scale, (float)(3 / 255.0));
    EXPECT_EQ(five->position.x, 10.0f);
    // With seven arguments, 255 in the third position gives colour1.r of 1.0, and the last value
    // is divided by 255, so 510 gives a scale of 2.0.
    Explosion* seven = object<Explosion>("zorbix.newExplosion(0, 0, 255, 0, 0, 40, 510)");
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->colour1.r, 1.0f);
    EXPECT_EQ(seven->colour2.g, 0.0f);
    EXPECT_EQ(seven->scale, 2.0f);
    // With four arguments no speed is given, so the scale stays at 1.0.
    EXPECT_EQ(object<Explosion>("zorbix.newExplosion(0, 0, 1, 9)")->scale, 1.0f);
    // Three and eight arguments are outside the range of 4 to 7, so no entity is made. Each call
    // still returns one value, the null handle checked below.
    int before = entityCount();
    ASSERT_EQ(run("n3 = zorbix.newExplosion(0, 0, 1) n8 = zorbix.newExplosion(0, 0, 1, 2, 3, 4, 5, 6)"), "");
    EXPECT_EQ(entityCount(), before);
    // The null handle: not nil, true, equal only to another null handle.
    EXPECT_EQ(eval("type(n3)"), "userdata");
    EXPECT_EQ(eval("n3 == n8"), "true");
    EXPECT_EQ(eval("n3 ~= nil and (n3 and true)"), "true");
    // A handle to a real entity never equals the null handle.
    EXPECT_EQ(eval("n3 == zorbix.newLuaEntity(0, 0)"), "false");

    // A textured explosion returns nothing, whichever variant.
    EXPECT_EQ(eval("select('#', zorbix.newTexturedExplosion(0, 0, 1, 255))"), "0");
    // The six-argument colour variant also returns zero values.
    EXPECT_EQ(eval("select('#', zorbix.newTexturedExplosion(0, 0, 255, 0, 0, 255))"), "0");

    // getGraphic wants exactly one string; a wrong count gives nil.
    EXPECT_EQ(eval("zorbix.getGraphic()"), "nil");
    EXPECT_EQ(eval("zorbix.getGraphic('/data/graphics/grid.lua', 2)"), "nil");
    // Loading the same path twice returns equal handles, so loaded models are shared per path.
    EXPECT_EQ(eval("zorbix.getGraphic('/data/graphics/grid.lua') == zorbix.getGraphic('/data/graphics/grid.lua')"),
              "true");
}

// Every level size is taken and its grids made, however large; a size that
// gives no row or column is ignored, and one whose grids cannot be allocated
// is a script error naming it.
TEST_F(ZorbixModule, LevelSizesAreTakenWithTheirGrids) {
    struct Row {
        const char* size;
        float width, height;  // what the level gets; NAN: the last size stays
        int columns, rows;    // of the wall grid
        // An empty string means the call must succeed. Otherwise this text must appear somewhere
        // in the error message.
        const char* error;
    } rows[] = {
        {"0, 0", 0, 0, 1, 1, ""},
        {"-19, 50", -19, 50, 1, 3, ""},
        {"-20, 100", NAN, NAN, 0, 0, ""},
        {"100, -25", NAN, NAN, 0, 0, ""},
        {"-2147483648, 100", NAN, NAN, 0, 0, ""},
        {"120000, 100", 120000, 100, 6001, 6, ""},
        {"90000, 90000", 90000, 90000, 4501, 4501, ""},
        {"1000000000, 1000000000", NAN, NAN, 0, 0,
         "setMapBoundaries: the grids of a level of 1000000000 x 1000000000 cannot be allocated"},
        {"2147483647, 0", NAN, NAN, 0, 0, "2147483647 x 0 cannot be allocated"},
    };
    // The boundaries are reset to 300 x 200 before each row, so an ignored size shows up as those
    // values.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.size);
        SpacePartition::setBoundaries(Coord(300.0f, 200.0f, 0.0f));
        std::string error = run(std::string("zorbix.setMapBoundaries(") + r.size + ")");
        if (*r.error)
            EXPECT_NE(error.find(r.error), std::string::npos) << error;
        else
            EXPECT_EQ(error, "");
        // NAN marks a row whose size must not be taken. std::isnan is needed because NAN never
        // compares equal to itself.
        bool taken = !std::isnan(r.width);
        EXPECT_EQ(SpacePartition::boundaries.x, taken ? r.width : 300.0f);
        EXPECT_EQ(SpacePartition::boundaries.y, taken ? r.height : 200.0f);
        if (!taken)
            continue;
        // The grids are built from the stored boundaries only here, so the column and row counts
        // are checked after this call.
        partition->initWithTheLoadedMap();
        EXPECT_EQ(partition->walls.getColumns(), r.columns);
        EXPECT_EQ(partition->walls.getRows(), r.rows);
        // The entity grid uses coarser cells of 128 units: a width of 120000 gives 120000 / 128 +
        // 1 = 938 columns.
        EXPECT_EQ(partition->entities.getColumns(), (int)r.width / 128 + 1);
    }

    // A wall far out in a large level holds what enters it, and a wall of a
    // level wide and low too.
    ASSERT_EQ(run("zorbix.setMapBoundaries(90000, 90000)"), "");
    partition->initWithTheLoadedMap();
    ASSERT_EQ(run("zorbix.newCollisionQuad(1000, 1000, 1000, 1200, 1200, 1200, 1200, 1000) "
                  "inQuad = zorbix.newLuaEntity(1100, 1050, true) "
                  "zorbix.newCollisionQuad(80000, 80000, 80000, 80200, 80200, 80200, 80200, 80000) "
                  "farOut = zorbix.newLuaEntity(80100, 80050, true)"),
              "");
    // One update moves both wall-colliding entities. The expected x values are the left edges of
    // their quads, 1000 and 80000, so the far wall is found as surely as the near one.
    Entity::updateAll();
    EXPECT_EQ(eval("zorbix.getEntityX(inQuad) .. ' ' .. zorbix.getEntityX(farOut)"), "1000 80000");
    ASSERT_EQ(run("zorbix.setMapBoundaries(120000, 100)"), "");
    partition->initWithTheLoadedMap();
    ASSERT_EQ(run("zorbix.newCollisionDisk(100000, 50, 10) "
                  "e = zorbix.newLuaEntity(99995, 50, true)"),
              "");
    Entity::updateAll();
    // The disk's rim lies at 100000 - 10 = 99990, where a float still holds whole numbers exactly.
    EXPECT_EQ(eval("zorbix.getEntityX(e)"), "99990") << "pushed out to the rim, in float";
}

// A call that runs out of memory ends with a script error naming it, and
// leaves nothing half made: a wall listed in init (the grid is made after
// it) or while the level runs, a level size that the walls listed cannot
// take, a snake too long. The injected limit refuses the blocks, which are
// never taken.
TEST_F(ZorbixModule, ACallThatRunsOutOfMemoryIsAScriptErrorNamingIt) {
    // The cap on large blocks is lowered to 1 << 20 = 1048576 bytes for this test.
    SavedValue<size_t> largest(LargeBlocks::largest, (size_t)1 << 20);
    // A snake of 20000 elements must need more than the cap, so that its single request up front
    // is refused.
    ASSERT_GT(20000 * sizeof(SnakeElement), LargeBlocks::largest);
    // The call's name is the text before '('. The error must contain that name followed by ": not
    // enough memory".
    auto fails = [this](const std::string& call) {
        std::string error = run("zorbix." + call);
        std::string name = call.substr(0, call.find('('));
        EXPECT_NE(error.find(name + ": not enough memory"), std::string::npos) << call << ": " << error;
    };
    // With the grid torn down, walls are listed the way init lists them, before any grid exists.
    partition->unInit();
    // Along the first row: 100,001 links in the first level, 51 in the second.
    const std::string alongTheRow = "newCollisionQuad(0, 0, 0, 10, 2000000, 10, 2000000, 0)";
    ASSERT_EQ(run("zorbix.setMapBoundaries(2000000, 100)"), "");
    fails(alongTheRow);
    // At a width of 2000000, the quad spanning the row needs more links than the cap allows, so
    // nothing stays listed.
    EXPECT_EQ(listedShapes(), 0);
    ASSERT_EQ(run("zorbix.setMapBoundaries(1000, 100)"), "");
    ASSERT_EQ(run("zorbix." + alongTheRow), "");
    // A width of 1000 lets the same quad fit. Growing back to 2000000 then fails because the wall
    // already listed cannot be re-linked, and the width stays 1000.
    fails("setMapBoundaries(2000000, 100)");
    EXPECT_EQ(SpacePartition::boundaries.x, 1000.0f);
    ASSERT_EQ(run("zorbix." + alongTheRow), "") << "the level kept its size";
    int shapes = listedShapes();
    // Two quads are listed: the one made before the failed resize and the one made after it.
    ASSERT_EQ(shapes, 2);

    partition->initWithTheLoadedMap();
    // A cap of 0 refuses every large block, so both disk calls fail and the listed count is
    // unchanged.
    LargeBlocks::largest = 0;
    fails("newCollisionDisk(50, 50, 10)");
    fails("newCollisionInnerDisk(500, 50, 400)");
    EXPECT_EQ(listedShapes(), shapes);

    // Each element of a snake is made on its own: the whole is asked for
    // first. Any length is taken that memory holds.
    int entities = entityCount();
    // The snake is refused as a whole before any element is made, so no entity is added and the
    // snake count stays 0.
    fails("newSnake(500, 50, 0, 20000)");
    EXPECT_EQ(entityCount(), entities);
    EXPECT_EQ(eval("zorbix.getSnakeCount()"), "0");
    // SIZE_MAX lifts the cap, and the same request then succeeds.
    LargeBlocks::largest = SIZE_MAX;
    EXPECT_EQ(eval("zorbix.getSnakeCount(zorbix.newSnake(500, 50, 0, 20000))"), "20001");
}

// A name plays the wave file of its last three characters made "wav",
// whatever they were; a name with ".." or a zero byte plays nothing. A name
// whose file is missing still takes its turn of the sources, silently.
TEST_F(ZorbixModule, PlaySoundIsPositionedOnlyWithThreeArguments) {
    SoundManager* sounds = SoundManager::getInstance();
    // Without an OpenAL device the test is skipped, not failed.
    if (!sounds->hasDevice)
        GTEST_SKIP() << "no audio device";
    sounds->enabled = true;
    Coord origin;
    sounds->setListenerPosition(origin);
    struct Row {
        const char* call;
        // The call advances nextSource to another slot.
        bool takesTurn;
        // The call leaves a non-zero buffer on the source.
        bool loads;
        // The call moves the source off the origin.
        bool positioned;
    } rows[] = {
        {"playSound('/data/sounds/pop.caf', 40, -30)", true, true, true},
        {"playSound('/data/sounds/pop.caf', 40)", true, true, false},
        {"playSound('/data/sounds/pop.caf')", true, true, false},
        {"playSound('/data/sounds/pop.caf', 40, -30, 5)", true, true, false},
        {"playSound('/data/sounds/blip1.wav', 40, -30)", true, true, true},
        {"playSound('/data/sounds/tik2.mp3')", true, true, false},
        {"playSound('/data/graphics/grid.lua')", true, false, false},
        {"playSound('/data/sounds/../sounds/pop.caf')", false, false, false},
        {"playSound('/data/sounds/pop.caf\\0.caf')", false, false, false},
    };
    for (const Row& row : rows) {
        // The slot is read before the call, so any advance can be seen afterwards.
        int slot = sounds->nextSource;
        ALuint source = sounds->sources[slot];
        // A source still playing an earlier sound keeps its buffer: stop it first.
        alSourceStop(source);
        // Each source starts at (7, 7) with no buffer. A loaded buffer therefore proves this call
        // set it, and an unpositioned call must reset the position to the origin.
        alSource3f(source, AL_POSITION, 7.0f, 7.0f, 0.0f);
        alSourcei(source, AL_BUFFER, 0);
        // stderr is captured to check that only failed loads print anything.
        testing::internal::CaptureStderr();
        std::string error = run("zorbix." + std::string(row.call));
        std::string said = testing::internal::GetCapturedStderr();
        ASSERT_EQ(error, "") << row.call;
        // A file that fails is told once, at its first load.
        if (row.loads || !row.takesTurn)
            EXPECT_EQ(said, "") << row.call;
        else
            EXPECT_THAT(said, testing::MatchesRegex("(alBufferData error: [0-9]+\n)?")) << row.call;
        EXPECT_EQ(sounds->nextSource != slot, row.takesTurn) << row.call;
        ALint buffer = 0;
        alGetSourcei(source, AL_BUFFER, &buffer);
        EXPECT_EQ(buffer != 0, row.loads) << row.call;
        if (!row.loads)
            continue;
        ALfloat x, y, z;
        alGetSource3f(source, AL_POSITION, &x, &y, &z);
        // A positioned call places the source at its arguments (40, -30). The other calls leave x
        // and y at 0.
        EXPECT_EQ(x != 0.0f || y != 0.0f, row.positioned) << row.call;
    }
    // A nil name is a Lua argument error, unlike a bad path, which plays nothing and raises no
    // error.
    EXPECT_NE(run("zorbix.playSound(nil)").find("bad argument #1 to 'playSound'"), std::string::npos);
}

TEST_F(ZorbixModule, ScriptIntegersScaleAsTheGameExpects) {
    ASSERT_EQ(run("e = zorbix.newLuaEntity(0, 0)"), "");
    LuaEntity* e = object<LuaEntity>("e");
    ASSERT_NE(e, nullptr);

    // Colour components are divided by 255, so 255 gives 1.0 and 51 gives an alpha of 0.2.
    ASSERT_EQ(run("zorbix.setLuaEntityColor(e, 255, 128, 0, 51)"), "");
    EXPECT_TRUE(e->hasCustomColor);
    EXPECT_EQ(e->customColor.r, 1.0f);
    EXPECT_EQ(e->customColor.g, (float)(128 / 255.0));
    EXPECT_EQ(e->customColor.b, 0.0f);
    EXPECT_EQ(e->customColor.a, 0.2f);

    // setLuaEntityAngle2 divides by 255, so 23078 = 255 * 90 + 128 gives 90 + 128/255 degrees.
    ASSERT_EQ(run("zorbix.setLuaEntityAngle2(e, 255 * 90 + 128)"), "");
    EXPECT_EQ(e->angle, (float)((255 * 90 + 128) / 255.0));
    // setLuaEntityRotation keeps its angle unscaled (45) but divides each axis component by 255.
    ASSERT_EQ(run("zorbix.setLuaEntityRotation(e, 45, 0, 255, 128)"), "");
    EXPECT_EQ(e->angle, 45.0f);
    EXPECT_EQ(e->axis[1], 1.0f);
    EXPECT_EQ(e->axis[2], (float)(128 / 255.0));
    // The plain angle setter resets the axis to z: y becomes 0 and z becomes 1.
    ASSERT_EQ(run("zorbix.setLuaEntityAngle(e, 30)"), "");
    EXPECT_EQ(e->axis[1], 0.0f);
    EXPECT_EQ(e->axis[2], 1.0f);
    // The zoom is divided by 255: 510 gives 2.0 on the z scale and sets scaleIsSet.
    ASSERT_EQ(run("zorbix.setLuaEntityZoom(e, 510)"), "");
    EXPECT_TRUE(e->scaleIsSet);
    EXPECT_EQ(e->scale[2], 2.0f);
    // Each scale component is divided by 255: 765 gives 3.0.
    ASSERT_EQ(run("zorbix.setLuaEntityScale(e, 255, 51, 765)"), "");
    EXPECT_EQ(e->scale[0], 1.0f);
    EXPECT_EQ(e->scale[1], 0.2f);
    EXPECT_EQ(e->scale[2], 3.0f);

    // The camera: 255 and 65025 are both 1.0; 0 is ignored, a negative zoom taken.
    ASSERT_EQ(run("zorbix.setCameraZoom(510)"), "");
    EXPECT_EQ(StatePlay::zoom, 2.0f);
    EXPECT_EQ(StatePlay::realZoom, 2.0f * Device::zoom);
    ASSERT_EQ(run("zorbix.setCameraZoom(255)"), "");
    EXPECT_EQ(StatePlay::zoom, 1.0f);
    ASSERT_EQ(run("zorbix.setCameraZoom(128) zorbix.setCameraZoom2(65025)"), "");
    EXPECT_EQ(StatePlay::zoom, 1.0f);
    // getCameraZoom returns zoom times 255, truncated: 1.0 gives 255, and 1/65025 gives 0.0039,
    // which truncates to 0.
    EXPECT_EQ(eval("zorbix.getCameraZoom()"), "255");
    ASSERT_EQ(run("zorbix.setCameraZoom2(1)"), "");
    EXPECT_EQ(StatePlay::zoom, (float)(1 / 65025.0));
    EXPECT_EQ(eval("zorbix.getCameraZoom()"), "0");
    // A 0 given to either setter is ignored, so the zoom stays 1.0.
    ASSERT_EQ(run("zorbix.setCameraZoom(255) zorbix.setCameraZoom(0) zorbix.setCameraZoom2(0)"), "");
    EXPECT_EQ(StatePlay::zoom, 1.0f);
    ASSERT_EQ(run("zorbix.setCameraZoom(-510)"), "");
    EXPECT_EQ(StatePlay::zoom, -2.0f);
    EXPECT_EQ(StatePlay::realZoom, -2.0f * Device::zoom);
    EXPECT_EQ(eval("zorbix.getCameraZoom()"), "-510");
    // setCameraZoom2(-65025) gives -1.0, and the following 0 is ignored.
    ASSERT_EQ(run("zorbix.setCameraZoom2(-65025) zorbix.setCameraZoom(0)"), "");
    EXPECT_EQ(StatePlay::zoom, -1.0f);
    ASSERT_EQ(run("zorbix.setCameraZoom(255)"), "");
    // Angle offsets are divided by 255: 7650 gives 30 and -255 gives -1.
    ASSERT_EQ(run("zorbix.setCameraXAngle(255 * 30) zorbix.setCameraYAngle(-255) zorbix.setCameraZAngle(128)"), "");
    EXPECT_EQ(StatePlay::cameraAngleOffsetX, 30.0f);
    EXPECT_EQ(StatePlay::cameraAngleOffsetY, -1.0f);
    EXPECT_EQ(StatePlay::cameraAngleOffsetZ, (float)(128 / 255.0));
    // Camera coordinates are taken unscaled.
    ASSERT_EQ(run("zorbix.setCameraXY(-40, 70)"), "");
    EXPECT_TRUE(StatePlay::camera.equals(Coord(-40.0f, 70.0f, 0.0f)));

    // Booleans: nil and false are false, 0 is true.
    struct Flag {
        const char* call;
        bool* target;
        bool expected;
    } flags[] = {
        {"setButtonIsVisible(0)", &StatePlay::drawOkButton, true},
        {"setButtonIsVisible(nil)", &StatePlay::drawOkButton, false},
        {"setButtonWasPressed('')", &StatePlay::buttonWasPressed, true},
        {"setButtonWasPressed(false)", &StatePlay::buttonWasPressed, false},
        {"setQuickPauseEnabled(0)", &StatePlay::quickPauseEnabled, true},
        {"setQuickPauseEnabled()", &StatePlay::quickPauseEnabled, false},
        {"setGameIsFinished(0)", &StatePlay::gameIsFinished, true},
        {"setGameIsFinished(nil)", &StatePlay::gameIsFinished, false},
        {"setMoveJoystickIsHidden(0)", &sticks->moveVisible, false},
        {"setMoveJoystickIsHidden(nil)", &sticks->moveVisible, true},
        {"setShootJoystickIsHidden(true)", &sticks->shootVisible, false},
        {"setShootJoystickIsHidden(false)", &sticks->shootVisible, true},
        {"setLuaEntityHidden(e, 0)", &e->hidden, true},
        {"setLuaEntityHidden(e)", &e->hidden, false},
    };
    for (const Flag& f : flags) {
        *f.target = !f.expected;
        ASSERT_EQ(run("zorbix." + std::string(f.call)), "") << f.call;
        EXPECT_EQ(*f.target, f.expected) << f.call;
    }
    StatePlay::buttonWasPressed = true;
    // The getter returns a Lua boolean, which prints as "true".
    EXPECT_EQ(eval("zorbix.getButtonWasPressed()"), "true");

    // The score, and texts with nil taken as "".
    ASSERT_EQ(run("zorbix.setScore(100) zorbix.increaseScore(-50)"), "");
    EXPECT_EQ(eval("zorbix.getScore()"), "50");
    ASSERT_EQ(run("zorbix.setScore(2147483647) zorbix.increaseScore(1)"), "");
    // The score saturates at the top: INT_MAX + 1 stays 2147483647.
    EXPECT_EQ(Game::getScore(), 2147483647);
    ASSERT_EQ(run("zorbix.setScore(-2147483647) zorbix.increaseScore(-10)"), "");
    // At the bottom, -2147483647 - 10 stops at INT_MIN, which is written this way because the
    // literal 2147483648 does not fit an int.
    EXPECT_EQ(Game::getScore(), -2147483647 - 1);
    // HUD strings take numbers as their text ("7"), while nil and a table both give "".
    ASSERT_EQ(run("zorbix.setHudString1('^1Score ' .. 12) zorbix.setHudString2(7)"), "");
    EXPECT_EQ(StatePlay::HUDString1, "^1Score 12");
    EXPECT_EQ(StatePlay::HUDString2, "7");
    ASSERT_EQ(run("zorbix.setHudString1(nil) zorbix.setHudString2({})"), "");
    EXPECT_EQ(StatePlay::HUDString1, "");
    EXPECT_EQ(StatePlay::HUDString2, "");

    // The comparison is made in Lua, so the way the number is formatted cannot matter.
    EXPECT_EQ(eval("zorbix.getDifficultyLevel() == " + std::to_string(StatePlay::getDifficulty())), "true");
    EXPECT_EQ(eval("zorbix.getMusicAmplitude() >= 0"), "true");
    // Each of these calls returns zero values.
    for (const char* call : {"print('x')", "print()", "setBackgroundColor(1, 2, 3)", "vibrate(1)", "vibrate(0)"})
        EXPECT_EQ(eval("select('#', zorbix." + std::string(call) + ")"), "0") << call;
}

TEST_F(ZorbixModule, EntityHandles) {
    ASSERT_EQ(run("e = zorbix.newLuaEntity(12, -7)"), "");
    LuaEntity* e = object<LuaEntity>("e");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->position.x, 12.0f);
    EXPECT_EQ(e->position.z, 0.0f);
    // The position getters return integers, so 12 and -7 print without a fraction.
    EXPECT_EQ(eval("zorbix.getEntityX(e) .. ' ' .. zorbix.getEntityY(e)"), "12 -7");

    // setEntityZ and setEntityX each change only their own coordinate, so y stays -7.
    ASSERT_EQ(run("zorbix.setEntityZ(e, 5) zorbix.setEntityX(e, 3)"), "");
    EXPECT_EQ(e->position.z, 5.0f);
    EXPECT_EQ(e->position.y, -7.0f);
    ASSERT_EQ(run("zorbix.setEntityXY(e, 10, 20)"), "");
    EXPECT_EQ(e->position.x, 10.0f);
    EXPECT_EQ(e->position.y, 20.0f);
    // setEntityXY resets z to 0.
    EXPECT_EQ(e->position.z, 0.0f);

    // Getters truncate toward zero and saturate.
    struct Value {
        float x;
        const char* expected;
    } values[] = {{-3.7f, "-3"},
                  {3.7f, "3"},
                  {-0.5f, "0"},
                  {3.0e9f, "2147483647"},
                  {-3.0e9f, "-2147483648"},
                  {NAN, "0"},
                  {INFINITY, "2147483647"}};
    for (const Value& v : values) {
        // The value is written straight into the entity, so NaN and out-of-range floats can be
        // tried. The results are: -3.7 gives -3, -0.5 gives 0, 3.0e9 and infinity give INT_MAX,
        // -3.0e9 gives INT_MIN, and NaN gives 0.
        e->position.x = v.x;
        EXPECT_EQ(eval("zorbix.getEntityX(e)"), v.expected) << v.x;
    }

    // No player: the distance functions give 99999.
    EXPECT_EQ(eval("zorbix.getEntityDistanceFromPlayer(e)"), "99999");
    EXPECT_EQ(eval("zorbix.getEntitySqrDistanceFromPlayer(e)"), "99999");

    // The hit count outlives the entity until the world resets.
    e->numberOfHits = 7;
    EXPECT_EQ(eval("zorbix.getEntityNumberOfHits(e)"), "7");
    ASSERT_EQ(run("zorbix.setEntityDestroy(e, 1)"), "");
    EXPECT_TRUE(e->toBeDeleted);
    // The update removes the flagged entity. Its handle still reports the hit count 7, while
    // getEntityX reads 0.
    Entity::updateAll();
    EXPECT_EQ(eval("zorbix.getEntityNumberOfHits(e)"), "7");
    EXPECT_EQ(eval("zorbix.getEntityX(e)"), "0");
    // Entity::reset clears the kept hit count to 0.
    Entity::reset();
    EXPECT_EQ(eval("zorbix.getEntityNumberOfHits(e)"), "0");
}

TEST_F(ZorbixModule, ScriptEntityState) {
    ASSERT_EQ(run("e = zorbix.newLuaEntity(0, 0)"), "");
    LuaEntity* e = object<LuaEntity>("e");
    ASSERT_NE(e, nullptr);

    // Two one-time moves before an update: one move, by the second.
    ASSERT_EQ(run("zorbix.setLuaEntityVxVy(e, 100, 100) zorbix.setLuaEntityVxVy(e, 3, -4)"), "");
    // Only the second pair of velocities applies, and only once: the next update leaves x at 3.
    Entity::updateAll();
    EXPECT_EQ(e->position.x, 3.0f);
    EXPECT_EQ(e->position.y, -4.0f);
    Entity::updateAll();
    EXPECT_EQ(e->position.x, 3.0f);

    // Text widths: 0 without a text, scaled by x when a scale is set.
    EXPECT_EQ(eval("zorbix.getEntityTextWidth(e)"), "0");
    ASSERT_EQ(run("zorbix.setLuaEntityText(e, 'ABC')"), "");
    int width = std::stoi(eval("zorbix.getEntityTextWidth(e)"));
    EXPECT_GT(width, 0);
    // An x scale of 510 / 255 = 2 doubles the reported text width.
    ASSERT_EQ(run("zorbix.setLuaEntityScale(e, 510, 255, 255)"), "");
    EXPECT_EQ(eval("zorbix.getEntityTextWidth(e)"), std::to_string(width * 2));
    // A zoom of exactly 255 clears scaleIsSet, so the width returns to its unscaled value.
    ASSERT_EQ(run("zorbix.setLuaEntityZoom(e, 255)"), "");
    EXPECT_FALSE(e->scaleIsSet);
    EXPECT_EQ(eval("zorbix.getEntityTextWidth(e)"), std::to_string(width));
    // An empty text clears hasText and gives a width of 0. A number is stored as its text, and nil
    // as "".
    ASSERT_EQ(run("zorbix.setLuaEntityText(e, '')"), "");
    EXPECT_FALSE(e->hasText);
    EXPECT_EQ(eval("zorbix.getEntityTextWidth(e)"), "0");
    ASSERT_EQ(run("zorbix.setLuaEntityText(e, 42)"), "");
    EXPECT_EQ(e->getText(), "42");
    ASSERT_EQ(run("zorbix.setLuaEntityText(e, nil)"), "");
    EXPECT_EQ(e->getText(), "");

    // Any frame is stored; the model handle must be one getGraphic gave.
    ASSERT_EQ(run("zorbix.setLuaEntityFrame(e, -5)"), "");
    // A negative frame is stored as given.
    EXPECT_EQ(e->frame, -5);
    ASSERT_EQ(run("m = zorbix.getGraphic('/data/graphics/grid.lua') zorbix.setLuaEntityVectorModel(e, m)"), "");
    EXPECT_EQ(e->model, static_cast<VectorModel*>(handle("m")));
    // An entity handle where a model handle is expected is ignored, so the model stays unchanged.
    ASSERT_EQ(run("zorbix.setLuaEntityVectorModel(e, e)"), "");
    EXPECT_EQ(e->model, static_cast<VectorModel*>(handle("m")));

    // The model stays in the cache after its entity is gone.
    ASSERT_EQ(run("zorbix.setEntityDestroy(e)"), "");
    // After the destroyed entity is removed, the model from getGraphic is still the cached handle
    // and still has frames.
    Entity::updateAll();
    EXPECT_EQ(eval("m == zorbix.getGraphic('/data/graphics/grid.lua')"), "true");
    EXPECT_GT(static_cast<VectorModel*>(handle("m"))->getNumberOfFrames(), 0);
}

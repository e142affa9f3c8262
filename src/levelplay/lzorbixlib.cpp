// The script module `zorbix`: its registration table, in the module's fixed order.
#include "levelplay/lzorbixlib.h"

#include <new>

// Declared ahead because guarded names the failing function through the table, while the table
// itself is built from guarded instantiations.
static const char* nameOf(lua_CFunction f);

// Every function is called through this guard: a call that runs out of memory
// (a wall, a grid, an entity) raises a script error naming it. The exception
// is caught here, before it can reach Lua's frames (compiled as C), and the
// error, which unwinds with longjmp, is raised once the handler has ended:
// no frame it crosses then holds an object with a destructor.
template <lua_CFunction F>
static int guarded(lua_State* L) {
    // Only the call sits inside the try. The catch block is left empty so that luaL_error runs
    // after the handler has finished and the exception object is gone.
    try {
        // On success, the callee's count of pushed results goes back to Lua unchanged.
        return F(L);
    } catch (const std::bad_alloc&) {
    }
    // luaL_error longjmps and does not return; the return only fits the lua_CFunction signature.
    // The name comes from a reverse lookup by this instantiation's address: a failure inside
    // guarded<zorbix_newSnake> matches the entry built by ZORBIX_FUNCTION(newSnake) and reports
    // "newSnake: not enough memory".
    return luaL_error(L, "%s: not enough memory", nameOf(guarded<F>));
}

// clang-format off
#define ZORBIX_FUNCTION(name) {#name, guarded<zorbix_##name>}

// One function a line, in the module's order.
static const luaL_Reg zorbixlib[] = {
    ZORBIX_FUNCTION(newPlayer),
    ZORBIX_FUNCTION(newBossMirror),
    ZORBIX_FUNCTION(newSpiny),
    ZORBIX_FUNCTION(newMotherShip),
    ZORBIX_FUNCTION(newOptimizedBAF),
    ZORBIX_FUNCTION(newBackAndForth),
    ZORBIX_FUNCTION(newPlayerExplosion),
    ZORBIX_FUNCTION(newBrownian),
    ZORBIX_FUNCTION(newExplosion),
    ZORBIX_FUNCTION(newMultiColorBackAndForth),
    ZORBIX_FUNCTION(newFloatingMessage),
    ZORBIX_FUNCTION(newLuaEntity),
    ZORBIX_FUNCTION(newTutorialTarget),
    ZORBIX_FUNCTION(newCirculatingEnemy),
    ZORBIX_FUNCTION(newTexturedExplosion),
    ZORBIX_FUNCTION(newSnake),
    ZORBIX_FUNCTION(newFan),
    ZORBIX_FUNCTION(newSpring),
    ZORBIX_FUNCTION(newHardDisk),
    ZORBIX_FUNCTION(newBadBullet),
    ZORBIX_FUNCTION(newHelicopter),
    ZORBIX_FUNCTION(newSplitter),
    ZORBIX_FUNCTION(newPlanner),
    ZORBIX_FUNCTION(newRollingCube),
    ZORBIX_FUNCTION(newPlayerBullet),
    ZORBIX_FUNCTION(newSucider),
    ZORBIX_FUNCTION(newDodger),
    ZORBIX_FUNCTION(newBomb),
    ZORBIX_FUNCTION(newTeleportingZone),
    ZORBIX_FUNCTION(newAsteroid),
    ZORBIX_FUNCTION(newUncommonEntity),
    ZORBIX_FUNCTION(newTeleporter),
    ZORBIX_FUNCTION(print),
    ZORBIX_FUNCTION(getGraphic),
    ZORBIX_FUNCTION(removeCollision),
    ZORBIX_FUNCTION(newCollisionQuad),
    ZORBIX_FUNCTION(newCollisionQuadWithFlag),
    ZORBIX_FUNCTION(newCollisionQuadTeletransport),
    ZORBIX_FUNCTION(newCollisionDisk),
    ZORBIX_FUNCTION(newCollisionInnerDisk),
    ZORBIX_FUNCTION(setQuadTeletransportOtherSide),
    ZORBIX_FUNCTION(setMapBoundaries),
    ZORBIX_FUNCTION(playSound),
    ZORBIX_FUNCTION(vibrate),
    ZORBIX_FUNCTION(destroyAllFriends),
    ZORBIX_FUNCTION(getEntityX),
    ZORBIX_FUNCTION(getEntityY),
    ZORBIX_FUNCTION(getEntityDistanceFromPlayer),
    ZORBIX_FUNCTION(getEntitySqrDistanceFromPlayer),
    ZORBIX_FUNCTION(getEntityNumberOfHits),
    ZORBIX_FUNCTION(getEntityTextWidth),
    ZORBIX_FUNCTION(getHardDiskHitCount),
    ZORBIX_FUNCTION(setHardDiskHitCount),
    ZORBIX_FUNCTION(setHardDiskRadius),
    ZORBIX_FUNCTION(getSuciderLifeLeft),
    ZORBIX_FUNCTION(setLuaEntityVxVy),
    ZORBIX_FUNCTION(setLuaEntityAngle),
    ZORBIX_FUNCTION(setLuaEntityAngle2),
    ZORBIX_FUNCTION(setLuaEntityRotation),
    ZORBIX_FUNCTION(setLuaEntityFrame),
    ZORBIX_FUNCTION(setLuaEntityScale),
    ZORBIX_FUNCTION(setLuaEntityVectorModel),
    ZORBIX_FUNCTION(setLuaEntityHidden),
    ZORBIX_FUNCTION(setLuaEntityZoom),
    ZORBIX_FUNCTION(setLuaEntityText),
    ZORBIX_FUNCTION(setLuaEntityColor),
    ZORBIX_FUNCTION(setEntityX),
    ZORBIX_FUNCTION(setEntityY),
    ZORBIX_FUNCTION(setEntityZ),
    ZORBIX_FUNCTION(setEntityXY),
    ZORBIX_FUNCTION(setEntityDestroy),
    ZORBIX_FUNCTION(setPlayerColor),
    ZORBIX_FUNCTION(setPlayerCanShoot),
    ZORBIX_FUNCTION(setPlayerFriendsCanShoot),
    ZORBIX_FUNCTION(setPlayerShootType),
    ZORBIX_FUNCTION(setPlayerShootMode),
    ZORBIX_FUNCTION(setPlayerNumberOfCollisions),
    ZORBIX_FUNCTION(setPlayerCanMove),
    ZORBIX_FUNCTION(setPlayerHasRam),
    ZORBIX_FUNCTION(setPlayerRemoveCustomColor),
    ZORBIX_FUNCTION(setPlayerNumberOfCollisions),
    ZORBIX_FUNCTION(setPlayerAlly),
    ZORBIX_FUNCTION(setPlayerIsInvincible),
    ZORBIX_FUNCTION(setPlayerShip),
    ZORBIX_FUNCTION(removePlayerAlly),
    ZORBIX_FUNCTION(setFriendsRadius),
    ZORBIX_FUNCTION(setFriendsRotation),
    ZORBIX_FUNCTION(getPlayerNumberOfKills),
    ZORBIX_FUNCTION(getPlayerNumberOfCollisions),
    ZORBIX_FUNCTION(getPlayerAlly),
    ZORBIX_FUNCTION(getPlayerShip),
    ZORBIX_FUNCTION(setCameraXY),
    ZORBIX_FUNCTION(setCameraZoom),
    ZORBIX_FUNCTION(setCameraZoom2),
    ZORBIX_FUNCTION(setCameraXAngle),
    ZORBIX_FUNCTION(setCameraYAngle),
    ZORBIX_FUNCTION(setCameraZAngle),
    ZORBIX_FUNCTION(setHudString1),
    ZORBIX_FUNCTION(setHudString2),
    ZORBIX_FUNCTION(setButtonWasPressed),
    ZORBIX_FUNCTION(setButtonIsVisible),
    ZORBIX_FUNCTION(setQuickPauseEnabled),
    ZORBIX_FUNCTION(setScore),
    ZORBIX_FUNCTION(increaseScore),
    ZORBIX_FUNCTION(setShootJoystickIsHidden),
    ZORBIX_FUNCTION(setMoveJoystickIsHidden),
    ZORBIX_FUNCTION(setBackgroundColor),
    ZORBIX_FUNCTION(setGameIsFinished),
    ZORBIX_FUNCTION(setBrownianSpeedDivisor),
    ZORBIX_FUNCTION(setMotherShipPlayerHit),
    ZORBIX_FUNCTION(setSnakePlayerHit),
    ZORBIX_FUNCTION(getDifficultyLevel),
    ZORBIX_FUNCTION(getCameraZoom),
    ZORBIX_FUNCTION(getSnakePlayerHit),
    ZORBIX_FUNCTION(getMotherShipPlayerHit),
    ZORBIX_FUNCTION(getSpinyCount),
    ZORBIX_FUNCTION(getBrownianCount),
    ZORBIX_FUNCTION(getMotherShipCount),
    ZORBIX_FUNCTION(getSnakeCount),
    ZORBIX_FUNCTION(getBAFCount),
    ZORBIX_FUNCTION(getButtonWasPressed),
    ZORBIX_FUNCTION(getMusicAmplitude),
    ZORBIX_FUNCTION(getOBAFCountAtX),
    ZORBIX_FUNCTION(getOBAFCountAtY),
    ZORBIX_FUNCTION(getOBAFCount),
    ZORBIX_FUNCTION(getBossMirrorCount),
    ZORBIX_FUNCTION(getSplitterCount),
    ZORBIX_FUNCTION(getSplitterPartCount),
    ZORBIX_FUNCTION(getHelicopterCount),
    ZORBIX_FUNCTION(getSuciderCount),
    ZORBIX_FUNCTION(getTeleporterCount),
    ZORBIX_FUNCTION(getRollingCubeCount),
    ZORBIX_FUNCTION(getPlannerCount),
    ZORBIX_FUNCTION(getDodgerCount),
    ZORBIX_FUNCTION(getAsteroidCount),
    ZORBIX_FUNCTION(getAsteroidDestroyedCount),
    ZORBIX_FUNCTION(getScore),
    ZORBIX_FUNCTION(getUncommonValue),
    {nullptr, nullptr}
};
// clang-format on

static const char* nameOf(lua_CFunction f) {
    // Linear scan up to the {nullptr, nullptr} sentinel, run only on the out-of-memory path. The
    // first entry holding the function wins, so a function listed on two lines reports the name
    // from the earlier one.
    for (const luaL_Reg* r = zorbixlib; r->name; r++)
        if (r->func == f)
            return r->name;
    // A function missing from the table is reported as "?" rather than with a null name, which the
    // %s in the error format must not receive.
    return "?";
}

// Hands out the same static array, in the same order and still ending with the sentinel, so a
// caller walks it until name is null; the array lives for the whole program.
const luaL_Reg* zorbixRegistrationTable() { return zorbixlib; }

// Loader in the luaopen_ form; it leaves the module table on the stack for its caller.
int luaopen_zorbix(lua_State* L) {
    // Lua 5.1's luaL_register finds or creates the table zorbix (the global and the package.loaded
    // entry) and stores each function under its name, in table order; a later entry with the same
    // name replaces the earlier one.
    luaL_register(L, "zorbix", zorbixlib);
    // One result: the module table that luaL_register leaves on top of the stack.
    return 1;
}

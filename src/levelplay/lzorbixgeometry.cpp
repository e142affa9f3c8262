// The module's level geometry, entity handles and script entities.
#include <string>

#include "core/Disk.h"
#include "core/Entity.h"
#include "core/InnerDisk.h"
#include "core/Quad.h"
#include "core/QuadTeletransport.h"
#include "core/SpacePartition.h"
#include "core/WallsSpacePartitioner.h"
#include "levelplay/LuaEntity.h"
#include "levelplay/ScriptHandles.h"
#include "levelplay/ScriptValues.h"
#include "levelplay/lzorbixlib.h"

// --- Level geometry ---

// The level's grids are reserved when its size is set, in the level being
// made (a probe is made and dropped when none is), so that a size too large
// for memory is told here; the play screen's grids take those cells.
static SpacePartition::Grids reserveGridsFor(Coord size) {
    // With a partition in place, its reservation result is returned directly.
    if (Entity::spacePartition)
        return Entity::spacePartition->reserveGrids(size);
    // Without one, a local partition is made only to try the reservation. It is destroyed on
    // return, and only the result is kept.
    SpacePartition probe;
    return probe.reserveGrids(size);
}

int zorbix_setMapBoundaries(lua_State* L) {
    // Any count but two does nothing and returns no value.
    if (lua_gettop(L) != 2)
        return 0;
    lua_Number width = luaL_checknumber(L, 1), height = luaL_checknumber(L, 2);
    Coord size((float)width, (float)height, 0.0f);
    // The grids are reserved before the size is set, so a failed reservation leaves the previous
    // boundaries in force.
    switch (reserveGridsFor(size)) {
    case SpacePartition::Grids::None:
        // No row or column: the level keeps the size it had.
        return 0;
    case SpacePartition::Grids::CannotAllocate:
        // luaL_error raises a script error and does not return normally, so the size is never set
        // in this case.
        return luaL_error(L, "setMapBoundaries: the grids of a level of %f x %f cannot be allocated", width, height);
    case SpacePartition::Grids::Reserved: break;
    }
    SpacePartition::setBoundaries(size);
    return 0;
}

// Reads arguments 1 to 8 as four x, y pairs, each with depth 0. Corner k takes arguments 2k+1 and
// 2k+2, so corner 3 comes from arguments 7 and 8.
static void readCorners(lua_State* L, Coord corners[4]) {
    for (int k = 0; k < 4; k++)
        corners[k] = Coord(floatArg(L, 2 * k + 1), floatArg(L, 2 * k + 2), 0.0f);
}

static int pushNewShape(lua_State* L, CollisionShape* shape) {
    // The shape is handed to ScriptHandles before its handle is pushed, so the handle refers to a
    // shape the module keeps.
    ScriptHandles::addShape(shape);
    ScriptHandles::pushShape(L, shape);
    return 1;
}

int zorbix_newCollisionQuad(lua_State* L) {
    // Exactly eight numbers are needed; any other count makes no quad and returns nothing. The
    // flag is 0.
    if (lua_gettop(L) != 8)
        return 0;
    Coord c[4];
    readCorners(L, c);
    return pushNewShape(L, new Quad(c[0], c[1], c[2], c[3], 0));
}

int zorbix_newCollisionQuadWithFlag(lua_State* L) {
    // Nine arguments are needed: the four corners, then the flag from argument 9.
    if (lua_gettop(L) != 9)
        return 0;
    Coord c[4];
    readCorners(L, c);
    int flag = intArg(L, 9);
    return pushNewShape(L, new Quad(c[0], c[1], c[2], c[3], flag));
}

int zorbix_newCollisionQuadTeletransport(lua_State* L) {
    if (lua_gettop(L) != 8)
        return 0;
    Coord c[4];
    readCorners(L, c);
    return pushNewShape(L, new QuadTeletransport(c[0], c[1], c[2], c[3], 0));
}

int zorbix_setQuadTeletransportOtherSide(lua_State* L) {
    if (lua_gettop(L) != 2)
        return 0;
    QuadTeletransport* q1 = handleArg<QuadTeletransport>(L, 1);
    QuadTeletransport* q2 = handleArg<QuadTeletransport>(L, 2);
    // Only q1 is given an other side. For q2 to point back, a second call with the handles swapped
    // is needed.
    if (q1 && q2)
        q1->setOtherSide(q2);
    return 0;
}

int zorbix_newCollisionDisk(lua_State* L) {
    if (lua_gettop(L) != 3)
        return 0;
    float x = floatArg(L, 1), y = floatArg(L, 2), r = floatArg(L, 3);
    return pushNewShape(L, new Disk(Coord(x, y, 0.0f), r));
}

int zorbix_newCollisionInnerDisk(lua_State* L) {
    int n = lua_gettop(L);
    // Three or four arguments are accepted, and the flags default to 0.
    if (n != 3 && n != 4)
        return 0;
    float x = floatArg(L, 1), y = floatArg(L, 2), r = floatArg(L, 3);
    int flags = n == 4 ? intArg(L, 4) : 0;
    return pushNewShape(L, new InnerDisk(Coord(x, y, 0.0f), r, flags));
}

int zorbix_removeCollision(lua_State* L) {
    // The shape stays the module's (and its handle valid) until the level ends.
    CollisionShape* shape = handleArg<CollisionShape>(L, 1);
    // Only a shape whose registeredIn records a partition is removed from it.
    if (shape && shape->registeredIn)
        shape->registeredIn->removeObject(shape);
    return 0;
}

// --- Entity handles ---

int zorbix_getEntityX(lua_State* L) {
    Entity* e = handleArg<Entity>(L, 1);
    // A handle that yields no Entity reads as 0, as in the other getters below.
    pushTruncated(L, e ? e->position.x : 0.0);
    return 1;
}

int zorbix_getEntityY(lua_State* L) {
    Entity* e = handleArg<Entity>(L, 1);
    pushTruncated(L, e ? e->position.y : 0.0);
    return 1;
}

int zorbix_getEntityDistanceFromPlayer(lua_State* L) {
    Entity* e = handleArg<Entity>(L, 1);
    pushTruncated(L, e ? e->getDistanceFromPlayer() : 0.0);
    return 1;
}

int zorbix_getEntitySqrDistanceFromPlayer(lua_State* L) {
    Entity* e = handleArg<Entity>(L, 1);
    pushTruncated(L, e ? e->getSquareDistanceFromPlayer() : 0.0);
    return 1;
}

int zorbix_getEntityNumberOfHits(lua_State* L) {
    Entity* e = handleArg<Entity>(L, 1);
    if (e)
        lua_pushinteger(L, e->getNumberOfHits());
    else if (lua_type(L, 1) == LUA_TLIGHTUSERDATA && !ScriptHandles::isShape(lua_touserdata(L, 1)) &&
             !ScriptHandles::isModel(lua_touserdata(L, 1)))
        // An entity destroyed since the level began keeps its last count.
        lua_pushinteger(L, Entity::lastHitsOf(lua_touserdata(L, 1)));
    else
        lua_pushinteger(L, 0);
    return 1;
}

int zorbix_getEntityTextWidth(lua_State* L) {
    LuaEntity* e = handleArg<LuaEntity>(L, 1);
    // Only a LuaEntity has a text width; other handles read as 0.
    lua_pushinteger(L, e ? e->getTextWidth() : 0);
    return 1;
}

int zorbix_setEntityX(lua_State* L) {
    // The value is read before the handle is checked. The field is written directly, and only x
    // changes.
    float x = floatArg(L, 2);
    if (Entity* e = handleArg<Entity>(L, 1))
        e->position.x = x;
    return 0;
}

int zorbix_setEntityY(lua_State* L) {
    float y = floatArg(L, 2);
    if (Entity* e = handleArg<Entity>(L, 1))
        e->position.y = y;
    return 0;
}

int zorbix_setEntityZ(lua_State* L) {
    float z = floatArg(L, 2);
    if (Entity* e = handleArg<Entity>(L, 1))
        e->position.z = z;
    return 0;
}

int zorbix_setEntityXY(lua_State* L) {
    float x = floatArg(L, 2), y = floatArg(L, 3);
    if (Entity* e = handleArg<Entity>(L, 1)) {
        Coord c(x, y, 0.0f);
        // Unlike the single-axis setters, this goes through setCoord with a depth of 0.
        e->setCoord(c);
    }
    return 0;
}

int zorbix_setEntityDestroy(lua_State* L) {
    if (Entity* e = handleArg<Entity>(L, 1))
        e->toBeDeleted = true;
    return 0;
}

// --- Script entities and their models ---

int zorbix_newLuaEntity(lua_State* L) {
    float x = floatArg(L, 1), y = floatArg(L, 2);
    // Collision is on only when exactly three arguments are given and the third is true.
    bool collides = lua_gettop(L) == 3 && boolArg(L, 3);
    ScriptHandles::pushEntity(L, new LuaEntity(Coord(x, y, 0.0f), collides));
    return 1;
}

int zorbix_getGraphic(lua_State* L) {
    // Any count but one returns nil, not the null handle the creators use.
    if (lua_gettop(L) != 1) {
        lua_pushnil(L);
        return 1;
    }
    StringArg path = checkedStringArg(L, 1);
    VectorModel* model = VectorModel::loadFromLuaScript(path.str());
    // The model is handed to ScriptHandles before its handle is pushed, as the shapes are.
    ScriptHandles::addModel(model);
    ScriptHandles::pushModel(L, model);
    return 1;
}

int zorbix_setLuaEntityVectorModel(lua_State* L) {
    LuaEntity* e = handleArg<LuaEntity>(L, 1);
    VectorModel* model = handleArg<VectorModel>(L, 2);
    // Both handles must resolve, the first to a LuaEntity and the second to a VectorModel, or
    // nothing is set.
    if (e && model)
        e->setVectorModel(model);
    return 0;
}

int zorbix_setLuaEntityFrame(lua_State* L) {
    int frame = intArg(L, 2);
    if (LuaEntity* e = handleArg<LuaEntity>(L, 1))
        e->setFrame(frame);
    return 0;
}

int zorbix_setLuaEntityHidden(lua_State* L) {
    bool hidden = boolArg(L, 2);
    if (LuaEntity* e = handleArg<LuaEntity>(L, 1))
        e->setHidden(hidden);
    return 0;
}

int zorbix_setLuaEntityAngle(lua_State* L) {
    float a = floatArg(L, 2);
    if (LuaEntity* e = handleArg<LuaEntity>(L, 1))
        e->setAngle(a);
    return 0;
}

int zorbix_setLuaEntityAngle2(lua_State* L) {
    // Uses the same setter as zorbix_setLuaEntityAngle, but reads the angle with fraction255Arg
    // instead of as a plain number.
    float a = fraction255Arg(L, 2);
    if (LuaEntity* e = handleArg<LuaEntity>(L, 1))
        e->setAngle(a);
    return 0;
}

int zorbix_setLuaEntityRotation(lua_State* L) {
    float a = floatArg(L, 2);
    // The angle is a plain number, while the three axis components are read with fraction255Arg.
    float x = fraction255Arg(L, 3), y = fraction255Arg(L, 4), z = fraction255Arg(L, 5);
    if (LuaEntity* e = handleArg<LuaEntity>(L, 1))
        e->setRotation(a, x, y, z);
    return 0;
}

int zorbix_setLuaEntityZoom(lua_State* L) {
    float z = fraction255Arg(L, 2);
    if (LuaEntity* e = handleArg<LuaEntity>(L, 1))
        e->setZoom(z);
    return 0;
}

int zorbix_setLuaEntityScale(lua_State* L) {
    float sx = fraction255Arg(L, 2), sy = fraction255Arg(L, 3), sz = fraction255Arg(L, 4);
    if (LuaEntity* e = handleArg<LuaEntity>(L, 1))
        e->setScale(sx, sy, sz);
    return 0;
}

int zorbix_setLuaEntityVxVy(lua_State* L) {
    float vx = floatArg(L, 2), vy = floatArg(L, 3);
    if (LuaEntity* e = handleArg<LuaEntity>(L, 1))
        e->setVCoord(Coord(vx, vy, 0.0f));
    return 0;
}

int zorbix_setLuaEntityColor(lua_State* L) {
    float r = fraction255Arg(L, 2), g = fraction255Arg(L, 3), b = fraction255Arg(L, 4);
    // Unlike the module's other colours, the alpha comes from the script, as argument 5.
    float a = fraction255Arg(L, 5);
    if (LuaEntity* e = handleArg<LuaEntity>(L, 1))
        e->setCustomColor(Color(r, g, b, a));
    return 0;
}

int zorbix_setLuaEntityText(lua_State* L) {
    // nil, a table or no text at all set the empty text.
    StringArg text = stringArg(L, 2);
    if (LuaEntity* e = handleArg<LuaEntity>(L, 1))
        e->setText(text.str());
    return 0;
}

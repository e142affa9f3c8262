// The module's player functions: the ship, its bullets, its ally and the
// friend ships, with and without a player.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ModuleWorld.h"
#include "actors/Bullet.h"
#include "actors/PlayerAlly.h"
#include "actors/PlayerFriends.h"
#include "core/MersenneTwister.h"

// ZorbixPlayer adds nothing to ModuleWorld; each test starts with no player unless it creates one.
class ZorbixPlayer : public ModuleWorld {};

TEST_F(ZorbixPlayer, WithoutAPlayerNothingHappens) {
    // With no player, every player and friend setter is accepted without a script error.
    ASSERT_EQ(run(R"(
        zorbix.setPlayerColor(1, 2, 3) zorbix.setPlayerRemoveCustomColor()
        zorbix.setPlayerCanShoot(true) zorbix.setPlayerCanMove(false) zorbix.setPlayerHasRam(true)
        zorbix.setPlayerIsInvincible(true) zorbix.setPlayerShootType(3) zorbix.setPlayerShootMode(2)
        zorbix.setPlayerShip(4) zorbix.setPlayerNumberOfCollisions(9) zorbix.setPlayerAlly(5, 5)
        zorbix.removePlayerAlly() zorbix.setFriendsRadius(128) zorbix.setFriendsRotation(90)
        zorbix.setPlayerFriendsCanShoot(false) zorbix.destroyAllFriends()
    )"),
              "");
    // No entity is made, not even the ally that setPlayerAlly(5, 5) would add.
    EXPECT_EQ(entityCount(), 0);
    EXPECT_EQ(eval("zorbix.getPlayerShip() + zorbix.getPlayerNumberOfCollisions() + zorbix.getPlayerNumberOfKills()"),
              "0");
    EXPECT_EQ(eval("type(zorbix.getPlayerAlly())"), "userdata");
    // newExplosion() with no arguments yields the null handle, so getPlayerAlly must return that
    // null handle too.
    EXPECT_EQ(eval("zorbix.getPlayerAlly() == zorbix.newExplosion()"), "true");
    EXPECT_EQ(eval("zorbix.getUncommonValue('friendsCount')"), "0");
}

TEST_F(ZorbixPlayer, PlayerSettings) {
    // newPlayer becomes Player::player and moves the camera to its own position.
    ASSERT_EQ(run("p = zorbix.newPlayer(100, 120)"), "");
    Player* p = object<Player>("p");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Player::player, p);
    EXPECT_TRUE(StatePlay::camera.equals(Coord(100.0f, 120.0f, 0.0f)));
    EXPECT_EQ(eval("zorbix.getEntityX(p)"), "100");

    // The player colour divides by 256: 255 is not quite 1.
    ASSERT_EQ(run("zorbix.setPlayerColor(255, 128, 0)"), "");
    EXPECT_TRUE(p->hasCustomColor);
    // 255 / 256 gives 0.99609375 and 128 / 256 gives 0.5. Alpha is set to 1.0.
    EXPECT_EQ(p->customColor.r, 0.99609375f);
    EXPECT_EQ(p->customColor.g, 0.5f);
    EXPECT_EQ(p->customColor.b, 0.0f);
    EXPECT_EQ(p->customColor.a, 1.0f);
    ASSERT_EQ(run("zorbix.setPlayerRemoveCustomColor()"), "");
    EXPECT_FALSE(p->hasCustomColor);

    // Every shoot type is taken: those outside -1..6 shoot red.
    for (int type : {3, 7, -2, 2147483647, -2147483647, -1, 6, 0}) {
        ASSERT_EQ(run("zorbix.setPlayerShootType(" + std::to_string(type) + ")"), "");
        // The type is stored unchanged, even INT_MAX and values below -1.
        EXPECT_EQ(p->bulletType, type);
    }

    ASSERT_EQ(run("zorbix.setPlayerShootMode(2) zorbix.setPlayerShip(3) zorbix.setPlayerNumberOfCollisions(5)"), "");
    EXPECT_EQ(p->shootMode, 2);
    EXPECT_EQ(eval("zorbix.getPlayerShip()"), "3");
    EXPECT_EQ(eval("zorbix.getPlayerNumberOfCollisions()"), "5");
    EXPECT_EQ(eval("zorbix.getPlayerNumberOfKills()"), "0");
    ASSERT_EQ(run("zorbix.setPlayerShootMode(-1) zorbix.setPlayerShootMode(99) zorbix.setPlayerShip(-7)"), "");
    // The shoot modes -1 and 99 are ignored, so the mode set earlier, 2, stays.
    EXPECT_EQ(p->shootMode, 2);

    // Booleans: nil is false, 0 is true.
    ASSERT_EQ(run("zorbix.setPlayerCanShoot(nil) zorbix.setPlayerCanMove(0) zorbix.setPlayerIsInvincible(1)"), "");
    // Lua truth again: nil gives false, while 0 and 1 give true.
    EXPECT_FALSE(p->canShoot);
    EXPECT_TRUE(p->canMove);
    EXPECT_TRUE(p->isInvincible);
    ASSERT_EQ(run("zorbix.setPlayerHasRam(true)"), "");
    EXPECT_TRUE(p->hasRam);
    for (int i = 0; i < 30; i++)
        Entity::updateAll();
    // After 30 updates the invincible player is still Player::player.
    EXPECT_EQ(Player::player, p);
}

TEST_F(ZorbixPlayer, PlayerBullets) {
    // The arguments are x, y, an angle times 255, a speed times 255 and a type. So 765 gives an
    // angle of 3.0, 510 gives a speed of 2.0, and the type is 2.
    Bullet* b = object<Bullet>("zorbix.newPlayerBullet(10, 20, 255 * 3, 510, 2)");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->speed, 2.0f);
    EXPECT_EQ(b->getType(), 2);
    EXPECT_EQ(b->angle, 3.0f);
    // The handle is the entity's, not the weapon part's.
    EXPECT_EQ(eval("zorbix.getEntityY(zorbix.newPlayerBullet(10, 20, 0, 255, -1))"), "20");
    // Any other type is a red bullet of colour type 0 that draws no random numbers.
    for (int type : {7, -2, 9, 2147483647, -2147483647}) {
        // The random draw count is read before and after each call, which shows that no random
        // number was taken.
        uint64_t draws = MersenneTwister::getDrawCount();
        Bullet* other = object<Bullet>("zorbix.newPlayerBullet(0, 0, 0, 255, " + std::to_string(type) + ")");
        ASSERT_NE(other, nullptr) << type;
        EXPECT_EQ(MersenneTwister::getDrawCount(), draws) << type;
        EXPECT_EQ(other->getType(), type);
        EXPECT_EQ(other->getColorType(), Color::COLOR_TYPE_RED) << type;
        EXPECT_EQ(other->colour.r, 1.0f) << type;
        // A red bullet has r of 1.0, with g and b both at 10/255.
        EXPECT_EQ(other->colour.g, 10 / 255.0f) << type;
        EXPECT_EQ(other->colour.b, 10 / 255.0f) << type;
    }
}

// The guns fire the type last set, whatever it is: after the random colours
// of type 5, type 9 shoots red and draws nothing.
TEST_F(ZorbixPlayer, AnyShootTypeReachesTheShipsBullets) {
    ASSERT_EQ(run("p = zorbix.newPlayer(500, 500) zorbix.setPlayerShip(1) zorbix.setPlayerShootType(5)"), "");
    // The burst is triggered by Player::increaseHitNumber(1). Its random draws are counted, and
    // the bullets are collected from the entities appended after the earlier count.
    auto defenceBurst = [this](uint64_t* draws) {
        int before = entityCount();
        uint64_t start = MersenneTwister::getDrawCount();
        Player::increaseHitNumber(1);
        *draws = MersenneTwister::getDrawCount() - start;
        std::vector<Bullet*> shots;
        for (int i = before; i < entityCount(); i++)
            if (Bullet* b = dynamic_cast<Bullet*>(Entity::entityVector[i]))
                shots.push_back(b);
        return shots;
    };
    uint64_t draws = 0;
    std::vector<Bullet*> shots = defenceBurst(&draws);
    ASSERT_FALSE(shots.empty());
    // Type 5 takes exactly three random draws for each bullet fired.
    EXPECT_EQ(draws, 3 * shots.size());
    ASSERT_EQ(run("zorbix.setPlayerShootType(9)"), "");
    shots = defenceBurst(&draws);
    ASSERT_FALSE(shots.empty());
    // After the switch to type 9, the same burst takes no random draws.
    EXPECT_EQ(draws, 0u);
    for (Bullet* b : shots) {
        EXPECT_EQ(b->getType(), 9);
        EXPECT_EQ(b->getColorType(), Color::COLOR_TYPE_RED);
        EXPECT_EQ(b->colour.g, 10 / 255.0f);
    }
}

TEST_F(ZorbixPlayer, AllyFollowsTheSticks) {
    ASSERT_EQ(run("p = zorbix.newPlayer(100, 100) zorbix.setPlayerAlly(150, 100)"), "");
    // Adding an ally turns on the blue-and-red sticks and sets the move stick to style 2. The same
    // ally is returned both by getPlayerAlly and by Player::getAlly.
    EXPECT_TRUE(sticks->blueAndRedActive);
    EXPECT_EQ(sticks->moveStick->style, 2);
    PlayerAlly* ally = object<PlayerAlly>("zorbix.getPlayerAlly()");
    ASSERT_NE(ally, nullptr);
    EXPECT_EQ(ally, Player::getAlly());
    int count = entityCount();
    ASSERT_EQ(run("zorbix.setPlayerAlly(300, 40)"), "");
    // A second setPlayerAlly moves the existing ally to x 300 instead of adding a new one.
    EXPECT_EQ(entityCount(), count);
    EXPECT_EQ(eval("zorbix.getEntityX(zorbix.getPlayerAlly())"), "300");
    ASSERT_EQ(run("a = zorbix.getPlayerAlly() zorbix.removePlayerAlly()"), "");
    // Removing the ally turns the sticks off and flags the ally for deletion. getPlayerAlly
    // returns the null handle at once, before any update.
    EXPECT_FALSE(sticks->blueAndRedActive);
    EXPECT_TRUE(ally->toBeDeleted);
    EXPECT_EQ(eval("zorbix.getPlayerAlly() == zorbix.newExplosion()"), "true");
    Entity::updateAll();
    // The old ally's handle is stale now.
    EXPECT_EQ(eval("zorbix.getEntityX(a)"), "0");
}

TEST_F(ZorbixPlayer, FriendShips) {
    ASSERT_EQ(run("p = zorbix.newPlayer(0, 0)"), "");
    // Without x and y (at least three arguments) the friend stands at (0, 0).
    PlayerFriends* f = object<PlayerFriends>("zorbix.newUncommonEntity('player friend', 5)");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->position.x, 0.0f);
    EXPECT_EQ(f->position.y, 0.0f);
    PlayerFriends* g = object<PlayerFriends>("zorbix.newUncommonEntity('player friend', 30, 20)");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->position.x, 30.0f);
    for (int i = 0; i < 20; i++)
        Entity::updateAll();
    // After the updates, both friends are counted.
    ASSERT_EQ(eval("zorbix.getUncommonValue('friendsCount')"), "2");

    // The radius divides by 256: 128 puts the ring 60 units out.
    ASSERT_EQ(run("zorbix.setFriendsRadius(128)"), "");
    // The ring's radius is checked to within 1e-4 of 60 units.
    EXPECT_NEAR(f->offset.length(), 60.0f, 1e-4);
    ASSERT_EQ(run("zorbix.setFriendsRotation(90)"), "");
    // The rotation is given in degrees and stored in radians: 90 gives pi / 2.
    EXPECT_FLOAT_EQ(f->rotation, (float)(M_PI / 2));
    ASSERT_EQ(run("zorbix.setPlayerFriendsCanShoot(nil)"), "");
    // canShoot is shared by all friends and follows Lua truth.
    EXPECT_FALSE(PlayerFriends::canShoot);
    ASSERT_EQ(run("zorbix.setPlayerFriendsCanShoot(0)"), "");
    EXPECT_TRUE(PlayerFriends::canShoot);
    ASSERT_EQ(run("zorbix.destroyAllFriends()"), "");
    EXPECT_EQ(eval("zorbix.getUncommonValue('friendsCount')"), "0");
    // destroyAllFriends sets the count to 0 and flags both friends for deletion.
    EXPECT_TRUE(f->toBeDeleted && g->toBeDeleted);

    // Unknown names make nothing and give nil.
    int before = entityCount();
    // A missing name, nil, a table, an unknown name or a name with a zero byte all return zero
    // values and make no entity.
    for (const char* call : {"newUncommonEntity()", "newUncommonEntity(nil, 1, 2)", "newUncommonEntity({}, 1, 2)",
                             "newUncommonEntity('dragon', 1, 2)", "newUncommonEntity('player friend\\0', 1, 2)"})
        EXPECT_EQ(eval("select('#', zorbix." + std::string(call) + ")"), "0") << call;
    EXPECT_EQ(entityCount(), before);
    // getUncommonValue returns nil for any key other than the exact 'friendsCount'.
    for (const char* call : {"getUncommonValue('dragon')", "getUncommonValue()", "getUncommonValue(nil)",
                             "getUncommonValue('friendsCount\\0')"})
        EXPECT_EQ(eval("zorbix." + std::string(call)), "nil") << call;
    // A non-number y is a Lua argument error rather than a silent (0, 0), and nothing is made.
    EXPECT_NE(run("zorbix.newUncommonEntity('player friend', 1, 'y')").find("bad argument #3 to 'newUncommonEntity'"),
              std::string::npos);
    EXPECT_EQ(entityCount(), before);
}

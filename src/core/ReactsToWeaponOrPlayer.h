// A target: an entity with a radius that the entity grid holds, which player
// weapons can hit and the player's ship can touch.
#pragma once

#include <cstdint>

#include "core/Entity.h"

class PlayerWeapon;

class ReactsToWeaponOrPlayer : public Entity {
public:
    // Index of a target that no entity grid lists (made when no level exists).
    static constexpr unsigned int NOT_LISTED = 0xFFFFFFFFu;

    ReactsToWeaponOrPlayer(Coord position, bool collidesWithWalls, int radius);
    ~ReactsToWeaponOrPlayer() override;

    bool isVisible() override { return calculateIfIsVisible(radiusF + 5.0f); }

    // True when the weapon is used up. The weapon may be null.
    virtual bool reactToWeapon(PlayerWeapon* weapon) = 0;
    virtual void reactToCollisionWithPlayerCallback(Entity* player) = 0;

    // The square is worked out in 64 bits: any int radius has one.
    void setRadius(int r) {
        radius = r;
        radiusF = (float)r;
        squareRadius = (int64_t)r * r;
    }
    void setIndexInSP(unsigned int i) { indexInSP = i; }
    unsigned int getIndexInSP() { return indexInSP; }
    void getRect(int& xMin, int& xMax, int& yMax, int& yMin);

    // Integer test after truncating the offsets: the rim is inside. Offsets,
    // squares and sums are 64-bit integers, where no radius overflows them.
    bool isPointInside(Coord& p) {
        int64_t dy = (int64_t)(p.y - position.y);
        if (dy > radius || dy < -(int64_t)radius)
            return false;
        int64_t dx = (int64_t)(p.x - position.x);
        if (dx > radius || dx < -(int64_t)radius)
            return false;
        return dx * dx + dy * dy <= squareRadius;
    }
    // The same with the radius widened by the margin. The sum of two ints
    // lies within 33 bits and, once the offsets are within it, the sum of
    // their squares and the square of the radius fit unsigned 64 bits.
    bool isPointInside(Coord& p, int margin) {
        int64_t r = (int64_t)radius + margin;
        int64_t dy = (int64_t)(p.y - position.y);
        if (dy > r || dy < -r)
            return false;
        int64_t dx = (int64_t)(p.x - position.x);
        if (dx > r || dx < -r)
            return false;
        return (uint64_t)(dx * dx) + (uint64_t)(dy * dy) <= (uint64_t)r * (uint64_t)r;
    }

    int radius;
    float radiusF;
    unsigned int indexInSP;
    int64_t squareRadius;

private:
    // The grid this target is listed in, so that removal goes to the right one.
    class EntitiesSpacePartitioner* listedIn;
};

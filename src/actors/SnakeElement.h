// One element of a snake: the head wanders and weaves, every other element
// replays the path of the element in front of it with a fixed delay.
#pragma once

#include "core/Color.h"
#include "core/ReactsToWeaponOrPlayer.h"

class VectorModel;

class SnakeElement : public ReactsToWeaponOrPlayer {
public:
    // Makes this element and the n behind it, registered head first; the
    // angle in radians. Throws std::bad_alloc, before anything is made, when
    // the memory of the n elements cannot be had in one block (LargeBlocks).
    SnakeElement(Coord position, float angle, int n, SnakeElement* previous);
    ~SnakeElement() override;

    void setFuturPosition(Coord& position, float angle);
    void setFirstElement();
    void signalPreviousElement();
    void signalNextElement();
    static void addValueToCounter(int v) { count += v; }

    void draw() override;
    void update() override;
    bool reactToWeapon(PlayerWeapon* weapon) override;
    void reactToCollisionWithPlayerCallback(Entity* player) override;

    int frame;
    bool isHead;
    SnakeElement* previous;
    SnakeElement* next;
    Coord trailPositions[12];
    float trailAngles[12];
    int readIndex;
    int writeIndex;
    float drawAngle;
    float heading;
    int nextTurnTime;
    float turnRate;
    float phase;
    int life;
    int flashUntil;
    Color colour;

    static VectorModel* vm;
    static int count;
    static int numberOfTimesThePlayerGotHit;

private:
    struct Single {};
    // One element without followers; n is what would follow it.
    SnakeElement(Coord position, float angle, int n, SnakeElement* previous, Single);
    // n, once the memory of n elements is known to be there.
    static int followersThatFit(int n);
};

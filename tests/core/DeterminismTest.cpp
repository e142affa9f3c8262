// The seeded test world repeats bit for bit, with or without drawn explosions.
#include <gtest/gtest.h>

#include "support/StateGuards.h"
#include "support/WorldTestScene.h"

static uint64_t run(unsigned int seed, int steps, bool explosions) {
    ExplosionActivationGuard activation(explosions);
    uint64_t h;
    {
        scene::World world(seed);
        for (int i = 0; i < steps; i++)
            world.step(i);
        h = scene::World::hash();
    }
    return h;
}

TEST(Determinism, SameSeedAndSticksGiveTheSameWorld) {
    uint64_t a = run(1234, 3000, true);
    uint64_t b = run(1234, 3000, true);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, run(1235, 3000, true));
}

TEST(Determinism, SwitchingExplosionsOffChangesNothingInTheSimulation) {
    EXPECT_EQ(run(99, 2000, true), run(99, 2000, false));
}

TEST(Determinism, PinnedHashOfTheSeededScene) {
    // Any change to the simulation's order, grids, shapes or draws of random
    // numbers moves this value; change it only on purpose.
    uint64_t h = run(2026, 3000, true);
    EXPECT_EQ(h, 0xeedc8f80f2641f50ull) << std::hex << h;
}

TEST(Determinism, TheSceneKeepsItsActorsBusy) {
    scene::World world(7);
    int blasts = 0;
    int explosions = 0;
    for (int i = 0; i < 3000; i++) {
        world.step(i);
        for (Entity* e : Entity::entityVector) {
            if (dynamic_cast<PlayerExplosion*>(e))
                blasts++;
            if (dynamic_cast<Explosion*>(e))
                explosions++;
        }
        if (scene::moverCount() != 120)
            ADD_FAILURE() << "movers: " << scene::moverCount();
    }
    EXPECT_GT(explosions, 0);
    EXPECT_GT(blasts, 0);
    // Every mover stays inside the arena's level rectangle.
    for (Entity* e : Entity::entityVector) {
        EXPECT_GE(e->position.x, 0.0f);
        EXPECT_LE(e->position.x, 2000.0f);
        EXPECT_GE(e->position.y, 0.0f);
        EXPECT_LE(e->position.y, 1500.0f);
    }
}

// Dodger: grows into view, rushes at the ship, sidesteps shots.
#include "actors/Dodger.h"

#include <GLES/gl.h>

#include <cmath>

#include "actors/EnemyKit.h"
#include "actors/Player.h"
#include "actors/PlayerWeapon.h"
#include "actors/TargetWalk.h"
#include "core/Game.h"
#include "graphics/VectorModel.h"

VectorModel* Dodger::vm = nullptr;
int Dodger::count = 0;

static void resetDodgerCount() { Dodger::count = 0; }

Dodger::Dodger(Coord p, float s, bool isAppearing)
    : ReactsToWeaponOrPlayer(p, true, 160), life(1), flashUntil(0), angle(0.0f), appearing(isAppearing),
      growScale(0.0f), size(s) {
    // The reset hook only sets the live count back to zero.
    Entity::addResetHook(resetDodgerCount);
    // A size of exactly 1.0 gives the small blue dodger on frame 0. Any other size gives the
    // orange one on frame 1.
    bool small = size == 1.0f;
    color = small ? Color(0.0f, 0.6f, 1.0f, 1.0f) : Color(1.0f, 0.4f, 0.0f, 1.0f);
    frame = small ? 0 : 1;
    // Appearing ends once growScale reaches this. For size 1 the scale is 0.6, and at 0.01 per
    // update that takes about 60 updates.
    scale = size * 0.6f;
    dodgeSkill = skillFrom(Game::secondaryRand());
    // The hit radius is 20 × size. It is kept squared so that checks need no square root: size 2
    // gives 40 units, so 1600.
    hitDistanceSquared = (20.0f * size) * (20.0f * size);
    VectorModel::loadFromLuaScriptInStaticVar("/data/graphics/dodgerGraphic.lua", &vm);
    count++;
}

Dodger::~Dodger() { count--; }

void Dodger::update() {
    if (appearing) {
        growScale += 0.01f;
        if (scale <= growScale)
            appearing = false;
        // While it grows it neither moves nor chases.
        return;
    }
    // About one update in four it steps 2 units straight away from each target at its position.
    if ((Game::rand() & 3) == 0) {
        // Tested at the dodger's position as it moves away from each neighbour.
        forEachTargetAt(position, 0, [this](ReactsToWeaponOrPlayer* t) {
            Coord d(position.x - t->position.x, position.y - t->position.y, 0.0f);
            // A neighbour at exactly the same spot gives no direction and would divide by zero, so
            // it is skipped.
            if (d.x != 0.0f || d.y != 0.0f) {
                float len = d.length();
                position.x += d.x * 2.0f / len;
                position.y += d.y * 2.0f / len;
            }
            return false;
        });
    }
    if (Game::rand() % 3 == 0) {
        Coord ship = Player::getCoord();
        Coord d(ship.x - position.x, ship.y - position.y, 0.0f);
        float len = d.length();
        // The chase speed depends on distance: 4 from 200 units out, 7 from 100 units, 10 when
        // closer, each times size. At 150 units and size 1 the drift is about 7 per update. The
        // 0.001 keeps a zero distance from dividing by zero.
        float k = len >= 200.0f ? 4.0f : (len >= 100.0f ? 7.0f : 10.0f);
        drift = Coord(d.x * k * size / (len + 0.001f), d.y * k * size / (len + 0.001f), 0.0f);
    }
    position.x += velocity.x + drift.x;
    position.y += velocity.y + drift.y;
    // Sidestep velocity fades by 7% each update. The drift stays until the next re-aim.
    velocity.x *= 0.93f;
    velocity.y *= 0.93f;
    angle += 10.0f;
}

bool Dodger::reactToWeapon(PlayerWeapon* weapon) {
    if (toBeDeleted)
        return false;
    int kind = kindOf(weapon);
    if (kind != PlayerWeapon::KIND_BULLET && kind != PlayerWeapon::KIND_FUSION)
        return false;
    // Without the shot's position the dodger neither moves nor can be hit.
    Entity* shot = projectileOf(weapon);
    if (!shot)
        return false;
    Coord r(position.x - shot->position.x, position.y - shot->position.y, 0.0f);
    // The sidestep needs the shot's direction: a still shot gives none, and
    // can only hit.
    Coord v = weapon->getV();
    if (v.x != 0.0f || v.y != 0.0f) {
        // The sidestep is the shot's turned, normalized direction, scaled by skill plus 0.01 and
        // by size. Its sign is flipped when needed so the dodger moves away from the shot.
        v.rotate();
        v.normalize();
        float k = (dodgeSkill + 0.01f) * size;
        Coord s(v.x * k, v.y * k, 0.0f);
        if (s.x * r.x + s.y * r.y > 0.0f) {
            velocity.x += s.x;
            velocity.y += s.y;
        } else {
            velocity.x -= s.x;
            velocity.y -= s.y;
        }
    }
    // The sidestep happens even when the shot misses. Only a shot inside the hit radius counts.
    if (!(r.x * r.x + r.y * r.y < hitDistanceSquared))
        return false;
    life--;
    flashUntil = time + 3;
    // Life starts at 1, so the first hit destroys it.
    if (life > 0)
        return true;
    EnemyKit::burst(position, color, color, 30, 1.0f);
    EnemyKit::flash(position, color, 2.0f);
    toBeDeleted = true;
    return true;
}

void Dodger::reactToCollisionWithPlayerCallback(Entity* player) {
    Coord body = player->getCoord();
    float dx = body.x - position.x, dy = body.y - position.y;
    if (!(dx * dx + dy * dy < hitDistanceSquared))
        return;
    toBeDeleted = true;
    EnemyKit::message(position, "YIKES", color);
    EnemyKit::burst(position, color, color, 30, 1.0f);
    EnemyKit::flash(position, color, 2.0f);
    EnemyKit::hitPlayer(1);
}

void Dodger::draw() {
    glPushMatrix();
    glTranslatef(position.x, position.y, 0.0f);
    if (appearing) {
        // Spin winds down to zero as the dodger reaches full size. With scale 0.6 and growScale
        // 0.1, it turns 250 degrees.
        glRotatef((scale - growScale) * 500.0f, 0.0f, 0.0f, 1.0f);
        glScalef(growScale, growScale, growScale);
        EnemyKit::drawFlat(vm, frame, Color(1.0f, 1.0f, 1.0f, 1.0f));
    } else {
        glScalef(scale, scale, scale);
        glRotatef(angle, 0.6f, -0.5f, 0.3f);
        bool flashing = EnemyKit::before(flashUntil);
        EnemyKit::drawFlat(vm, frame, flashing ? Color(1.0f, 0.1f, 0.0f, 1.0f) : color);
    }
    glPopMatrix();
}

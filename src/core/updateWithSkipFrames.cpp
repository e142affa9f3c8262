// The frame-skipping update over a ring of clock readings.
#include "core/updateWithSkipFrames.h"

#include "core/Game.h"

static void timeOfDay(timeval* now) { gettimeofday(now, nullptr); }
void (*skipFramesClock)(timeval* now) = timeOfDay;

static const int READINGS = 10;
// Nine rounds slower than this (microseconds) bring a second round.
static const long long SLOW_ROUNDS = 172413;
static timeval readings[READINGS];
static int current = 0;

// One update; the microseconds from the oldest reading of the ring to now.
static long long updateRound() {
    int next = (current + 1) % READINGS;
    Game::getInstance()->updateState();
    skipFramesClock(&readings[current]);
    long long elapsed = (long long)(readings[current].tv_sec - readings[next].tv_sec) * 1000000 +
                        (readings[current].tv_usec - readings[next].tv_usec);
    current = next;
    return elapsed;
}

void updateWithSkipFrames() {
    if (updateRound() > SLOW_ROUNDS)
        updateRound();
}

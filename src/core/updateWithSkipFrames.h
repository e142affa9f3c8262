// An update that runs twice when the frames come slowly. Nothing calls it: the
// main loop updates the game once a frame.
#pragma once

#include <sys/time.h>

// Runs Game::updateState once, and a second time when the last nine rounds
// took longer than 172413 microseconds (fewer than about 52 rounds a second).
// Each round reads the clock into a ring of ten readings and measures from the
// oldest one.
void updateWithSkipFrames();

// The clock the rounds read: the time of day. Tests put their own in.
extern void (*skipFramesClock)(timeval* now);

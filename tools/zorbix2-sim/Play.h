// Playing one run of zorbix2-sim once the game has started up: its files
// read, its level or replay stepped with its input, its hash chain written
// and compared, its results printed.
#pragma once

#include "Call.h"

// Plays the run and prints its end; the exit status it asks for.
int play(const char* program, const Run& r);

// Playing one run of zorbix2-sim once the game has started up: its files
// read, its level or replay stepped with its input, its hash chain written
// and compared, its results printed.
#pragma once

#include <functional>

#include "Call.h"

// Plays the run and prints its end; the exit status it asks for. A script
// error ends the program: atScriptErrorExit is called first, once the run has
// kept what it made.
int play(const char* program, const Run& r, const std::function<void()>& atScriptErrorExit);

// The headless back end's input script: timed events, one a line.
//
// A line is "<frame> <event>", frames counted from 1; "#" starts a comment.
// Events: "touch <id> <x> <y>", "move <id> <x> <y>", "release <id>" (window
// pixels, (0, 0) top left), the navigator's "exit", "swipedown",
// "windowstate", "active", "inactive", and "key <name> down|up" with any name
// SDL knows a key by ("Escape", "Return", "P", "Tab"); a key the game does not
// use does nothing. The script comes from a file the user names, so it is read
// as bytes that may be anything.
#pragma once

#include <string>
#include <vector>

#include "platform/KeyNames.h"

// One event of a script, delivered at the start of its frame.
struct ScriptEvent {
    long frame;
    bool isTouch;
    int touchType;  // a SCREEN_EVENT_MTOUCH_* type
    int id, x, y;
    unsigned navigatorCode;  // a NAVIGATOR_* code, for an event neither touch nor key
    bool isKey;
    KeyAction key;
    bool keyDown;
};

// Reads the whole text as a decimal number from low to high; a zero byte
// does not end it early.
bool parseInputNumber(const std::string& text, long low, long high, long* out);

// Reads one line (no comment, not blank): "" when it is good, else what is
// wrong in it, with the words at fault escaped.
std::string parseInputLine(const std::string& line, ScriptEvent* event);

// Reads the lines of a script file, each without its LF, into *events, sorted
// by frame and the events of one frame in the order of their lines. Comments
// and blank lines are skipped. False at the first line that cannot be read,
// with its number (from 1) in *faultLine and in *fault what is wrong with it,
// the line quoted and escaped.
bool parseInputScript(const std::vector<std::string>& lines, std::vector<ScriptEvent>* events, int* faultLine,
                      std::string* fault);

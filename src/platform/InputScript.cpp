// The headless back end's input script: reading its lines into timed events.
#include "platform/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

#include "platform/escaped.h"
#include "platform/navigator.h"
#include "platform/screen.h"

bool parseInputNumber(const std::string& text, long low, long high, long* out) {
    // An empty word would pass the end check below, because strtol leaves end at the start, which
    // is also the end of "", so it is refused here.
    if (text.empty())
        return false;
    // strtol sets errno only on overflow and never clears it, so it is zeroed first;
    // "99999999999999999999" then gives ERANGE and is refused.
    errno = 0;
    char* end = nullptr;
    // Base 10, so "010" is ten, not eight; strtol also takes a leading sign, so "+3" reads as 3
    // and "-0" as 0.
    long value = strtol(text.c_str(), &end, 10);
    // The whole word is the number: a zero byte does not end it early.
    if (errno != 0 || end != text.c_str() + text.size() || value < low || value > high)
        return false;
    *out = value;
    return true;
}

// A line in quotes for a message: a long one is cut to its start, and its
// length is told. The cut counts the line's own bytes, not its escapes, so
// that the length told and the part shown speak of the same bytes.
static std::string quoted(const std::string& line) {
    // A 200-byte line shows its first 80 bytes, escaped, then ..." (200 bytes); escaping can make
    // the shown part longer than 80 characters.
    const size_t shown = 80;
    if (line.size() <= shown)
        return "\"" + escaped(line) + "\"";
    return "\"" + escaped(line.substr(0, shown)) + "...\" (" + std::to_string(line.size()) + " bytes)";
}

std::string parseInputLine(const std::string& line, ScriptEvent* event) {
    // istringstream splits on runs of any whitespace, so several blanks or tabs between words
    // count as one break.
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    // x and y start at 0 because a release gives no position; frame is read only once
    // parseInputNumber has set it.
    long frame, id = 0, x = 0, y = 0;
    // Frames count from 1, so "0 exit" is refused; a line with no words quotes the empty word as
    // "".
    if (words.empty() || !parseInputNumber(words[0], 1, LONG_MAX, &frame))
        return "bad frame number " + quoted(words.empty() ? "" : words[0]) + " (frames count from 1)";
    if (words.size() < 2)
        return "no event after the frame number";
    *event = ScriptEvent{frame, false, 0, 0, 0, 0, 0, false, KeyAction(), false};
    const std::string& verb = words[1];
    if (verb == "key") {
        // A name may hold blanks ("Keypad Enter"): it runs up to the last word.
        if (words.size() < 4 || (words.back() != "down" && words.back() != "up"))
            return "expected \"key NAME down\" or \"key NAME up\"";
        std::string name = words[2];
        // Words are joined with single blanks, so "Keypad   Enter" in the script still matches
        // SDL's name.
        for (size_t i = 3; i + 1 < words.size(); i++)
            name += " " + words[i];
        event->isKey = true;
        event->keyDown = words.back() == "down";
        // A name SDL does not know fails; a known key that the game does not use still passes,
        // with bit 0 and no pause.
        if (!keyActionForName(name, &event->key))
            return "unknown key " + quoted(name) + " (keys are named as SDL names them: Return, Up, P, ...)";
        return "";
    }
    static const struct {
        const char* name;
        unsigned code;
    } navigatorVerbs[] = {{"exit", NAVIGATOR_EXIT},
                          {"windowstate", NAVIGATOR_WINDOW_STATE},
                          {"swipedown", NAVIGATOR_SWIPE_DOWN},
                          {"active", NAVIGATOR_WINDOW_ACTIVE},
                          {"inactive", NAVIGATOR_WINDOW_INACTIVE}};
    for (auto& v : navigatorVerbs)
        if (verb == v.name) {
            event->navigatorCode = v.code;
            // navigatorCode is already set when trailing words make the line fail.
            return words.size() == 2 ? "" : "expected nothing after \"" + verb + "\"";
        }
    // isTouch is set before the verb is checked; on an unknown verb the half-filled event is
    // dropped along with the error.
    event->isTouch = true;
    if (verb == "release")
        event->touchType = SCREEN_EVENT_MTOUCH_RELEASE;
    else if (verb == "touch")
        event->touchType = SCREEN_EVENT_MTOUCH_TOUCH;
    else if (verb == "move")
        event->touchType = SCREEN_EVENT_MTOUCH_MOVE;
    else
        return "unknown event " + quoted(verb) +
               " (touch, move, release, key, exit, swipedown, windowstate, active, inactive)";
    // A release is frame, verb and finger (3 words); touch and move add X and Y (5): "4 move 2 10
    // 20".
    if (words.size() != (verb == "release" ? 3u : 5u))
        return verb == "release" ? "expected \"release FINGER\"" : "expected \"" + verb + " FINGER X Y\"";
    // The finger number is kept within int's range, so the cast below keeps its value.
    if (!parseInputNumber(words[2], INT_MIN, INT_MAX, &id))
        return "bad finger number " + quoted(words[2]);
    // Word 3 is X and word 4 is Y; for a release the loop does not run.
    for (size_t i = 3; i < words.size(); i++)
        if (!parseInputNumber(words[i], -100000, 100000, i == 3 ? &x : &y))
            return "bad position " + quoted(words[i]) + " (from -100000 to 100000)";
    event->id = (int)id;
    event->x = (int)x;
    event->y = (int)y;
    return "";
}

bool parseInputScript(const std::vector<std::string>& lines, std::vector<ScriptEvent>* events, int* faultLine,
                      std::string* fault) {
    // Cleared first; on a failure it keeps the events of the lines before the bad one, in line
    // order and not sorted.
    events->clear();
    for (size_t i = 0; i < lines.size(); i++) {
        std::string line = lines[i];
        *faultLine = (int)i + 1;
        // Checked before the comment is cut, so a zero byte even inside a comment refuses the
        // line.
        if (line.find('\0') != std::string::npos) {
            *fault = "a zero byte in the line";
            return false;
        }
        // "#" starts a comment anywhere, even mid-word: "3 exit # done" reads as "3 exit ".
        size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        // A line of only spaces, tabs and CRs, such as a CRLF file's blank line, is skipped.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        ScriptEvent event;
        std::string why = parseInputLine(line, &event);
        if (!why.empty()) {
            *fault = "cannot read " + quoted(line) + ": " + why;
            return false;
        }
        events->push_back(event);
    }
    // A stable sort keeps one frame's events in line order: lines for frames 5, 2, 5 give 2, then
    // both 5s as written.
    std::stable_sort(events->begin(), events->end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    *faultLine = 0;
    fault->clear();
    return true;
}

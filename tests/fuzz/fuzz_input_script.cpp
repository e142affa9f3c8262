// Fuzzes the input script reader (ZORBIX_INPUT, the tests' queued lines): any
// bytes, split into lines as a script file is. A refusal names a line of the
// script and shows nothing that acts on a terminal; an accepted script is in
// frame order, and each touch and navigator event reads back the same from
// the line it would be written as.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzDocuments.h"
#include "platform/InputScript.h"
#include "platform/navigator.h"
#include "platform/readFileBytes.h"
#include "platform/screen.h"

static bool printable(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7e)
            return false;
    return true;
}

static const char* navigatorVerb(unsigned code) {
    switch (code) {
    case NAVIGATOR_EXIT: return "exit";
    case NAVIGATOR_WINDOW_STATE: return "windowstate";
    case NAVIGATOR_SWIPE_DOWN: return "swipedown";
    case NAVIGATOR_WINDOW_ACTIVE: return "active";
    case NAVIGATOR_WINDOW_INACTIVE: return "inactive";
    }
    return nullptr;
}

// The line an event is written as; "" for a key, whose name is not kept.
static std::string lineOf(const ScriptEvent& e) {
    std::string frame = std::to_string(e.frame) + " ";
    if (e.isKey)
        return "";
    if (!e.isTouch) {
        const char* verb = navigatorVerb(e.navigatorCode);
        FUZZ_CHECK(verb);
        return frame + verb;
    }
    if (e.touchType == SCREEN_EVENT_MTOUCH_RELEASE)
        return frame + "release " + std::to_string(e.id);
    FUZZ_CHECK(e.touchType == SCREEN_EVENT_MTOUCH_TOUCH || e.touchType == SCREEN_EVENT_MTOUCH_MOVE);
    return frame + (e.touchType == SCREEN_EVENT_MTOUCH_TOUCH ? "touch " : "move ") + std::to_string(e.id) + " " +
           std::to_string(e.x) + " " + std::to_string(e.y);
}

static bool sameEvent(const ScriptEvent& a, const ScriptEvent& b) {
    return a.frame == b.frame && a.isTouch == b.isTouch && a.touchType == b.touchType && a.id == b.id && a.x == b.x &&
           a.y == b.y && a.navigatorCode == b.navigatorCode && a.isKey == b.isKey && a.keyDown == b.keyDown &&
           a.key.bit == b.key.bit && a.key.pauses == b.key.pauses;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input((const char*)data, size);

    // The whole input as one queued line.
    ScriptEvent queued;
    std::string why = parseInputLine(input, &queued);
    FUZZ_CHECK(printable(why));

    // As a file: lines ended by LF; a file with a longer line is refused
    // before it is read as a script.
    std::vector<std::string> lines;
    size_t events = 0;
    for (size_t start = 0; start < input.size();) {
        size_t end = std::min(input.find('\n', start), input.size());
        if (end - start > maxNamedLineBytes)
            return 0;
        std::string line = input.substr(start, end - start);
        lines.push_back(line);
        line.erase(std::min(line.find('#'), line.size()));
        if (line.find_first_not_of(" \t\r") != std::string::npos)
            events++;
        start = end + 1;
    }
    std::vector<ScriptEvent> script;
    int faultLine = -1;
    std::string fault;
    if (!parseInputScript(lines, &script, &faultLine, &fault)) {
        FUZZ_CHECK(faultLine >= 1 && (size_t)faultLine <= lines.size());
        FUZZ_CHECK(!fault.empty() && printable(fault));
        return 0;
    }
    FUZZ_CHECK(faultLine == 0 && fault.empty());
    FUZZ_CHECK(script.size() == events);
    for (size_t i = 0; i < script.size(); i++) {
        const ScriptEvent& e = script[i];
        FUZZ_CHECK(e.frame >= 1);
        FUZZ_CHECK(i == 0 || script[i - 1].frame <= e.frame);
        FUZZ_CHECK(e.x >= -100000 && e.x <= 100000 && e.y >= -100000 && e.y <= 100000);
        std::string line = lineOf(e);
        if (line.empty())
            continue;
        ScriptEvent again;
        FUZZ_CHECK(parseInputLine(line, &again).empty());
        FUZZ_CHECK(sameEvent(again, e));
    }
    return 0;
}

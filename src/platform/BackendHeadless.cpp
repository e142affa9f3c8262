// Headless back end: no window, events from tests or from a timed input script.
//
// The input script (ZORBIX_INPUT, read as platform/InputScript.h says) is
// played frame by frame. A script with key lines reports a keyboard, as the
// window does, so that the menus take its keys. Tests add lines while the game
// runs (platformQueueInput). ZORBIX_FRAMES=N delivers the navigator's exit
// during frame N.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/InputScript.h"
#include "platform/KeyNames.h"
#include "platform/escaped.h"
#include "platform/navigator.h"
#include "platform/readFileBytes.h"
#include "platform/screen.h"

namespace {

class HeadlessBackend : public PlatformBackend {
public:
    bool start() override {
        frame = 0;
        next = 0;
        frameLimit = 0;
        script.clear();
        if (const char* frames = getenv("ZORBIX_FRAMES")) {
            if (!parseInputNumber(frames, 1, LONG_MAX, &frameLimit)) {
                fprintf(stderr, "ZORBIX_FRAMES must be a positive number of frames\n");
                return false;
            }
        }
        // An empty name is no file, as for every setting that names one.
        const char* input = getenv("ZORBIX_INPUT");
        if (input && *input) {
            if (!loadScript(input))
                return false;
            // A script that types is played on a keyboard: the menus take its
            // keys (highlight, arrows, Enter) as they do in the window.
            bool types = std::any_of(script.begin(), script.end(), [](const ScriptEvent& e) { return e.isKey; });
            if (types && keyboardFound)
                keyboardFound();
        }
        return true;
    }

    void stop() override {}

    void beginFrame() override {
        frame++;
        for (; next < script.size() && script[next].frame <= frame; next++) {
            const ScriptEvent& e = script[next];
            if (e.isKey) {
                if (e.key.pauses && e.keyDown)
                    navigator_inject_event(NAVIGATOR_SWIPE_DOWN);
                if (e.key.bit && keyBitChanged)
                    keyBitChanged(e.key.bit, e.keyDown);
            } else if (e.isTouch)
                screen_inject_touch(e.touchType, e.x, e.y, e.id);
            else
                navigator_inject_event(e.navigatorCode);
        }
        if (frameLimit > 0 && frame == frameLimit)
            navigator_inject_event(NAVIGATOR_EXIT);
    }

    bool queueInput(const std::string& line) override {
        ScriptEvent event;
        if (!parseInputLine(line, &event).empty())
            return false;
        // After every waiting event of the same frame, so lines keep their order.
        auto at = std::upper_bound(script.begin() + next, script.end(), event,
                                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
        script.insert(at, event);
        return true;
    }

    long currentFrame() override { return frame; }

    void pump() override {}
    bool openWindow(int, int) override { return true; }
    void closeWindow() override {}
    uintptr_t nativeWindow() override { return 0; }
    bool isOffscreen() override { return true; }
    void paceFrame() override {}

private:
    bool loadScript(const char* path) {
        std::vector<std::string> lines;
        std::string why;
        // The name comes from the environment and may hold any byte.
        std::string shownPath = escaped(path);
        if (!readFileLines(path, maxFileBytes, maxNamedLineBytes, &lines, &why)) {
            fprintf(stderr, "ZORBIX_INPUT: cannot read %s: %s\n", shownPath.c_str(), why.c_str());
            return false;
        }
        int faultLine = 0;
        if (!parseInputScript(lines, &script, &faultLine, &why)) {
            fprintf(stderr, "ZORBIX_INPUT %s:%d: %s\n", shownPath.c_str(), faultLine, why.c_str());
            return false;
        }
        return true;
    }

    long frame = 0;
    long frameLimit = 0;
    size_t next = 0;
    std::vector<ScriptEvent> script;
};

}  // namespace

PlatformBackend* makeHeadlessBackend() { return new HeadlessBackend(); }

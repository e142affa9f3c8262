// Level and replay start-up by name, for the environment and the tools.
#include "levelplay/LevelEntry.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "core/FileReader.h"
#include "levelplay/LevelList.h"
#include "levelplay/Replay.h"
#include "levelplay/StatePlay.h"
#include "platform/escaped.h"
#include "script/LuaScriptList.h"

static const char* tutorialPath = "/data/levels/campaign0/tutorial/tutorial.lua";

// Only plain digits, at most ten of them: a sign, a space or an empty text is not a number, and
// the value itself is left to FileReader::parseInt.
static bool isWholeNumber(const std::string& text, int* out) {
    if (text.empty() || text.size() > 10)
        return false;
    for (char c : text)
        if (!isdigit((unsigned char)c))
            return false;
    return FileReader::parseInt(text.c_str(), out);
}

// The store path of a level named by index or path; "" for an index no level has.
static std::string levelPathOf(const std::string& level) {
    int index = 0;
    // A name that is not a number is kept as the path: "3" becomes the path of level 3, while
    // "/data/levels/a.lua" stays as it is.
    return isWholeNumber(level, &index) ? LevelList::getInstance()->getLevelPathFromIndex(index) : level;
}

StatePlay* newPlayScreenForLevel(const std::string& level, std::string* error) {
    LevelList* list = LevelList::getInstance();
    std::string path = levelPathOf(level);
    // An empty path from a non-empty name is an index no level has; an empty name goes on to the
    // store check as "".
    if (path.empty() && !level.empty()) {
        *error = "no level has the index " + level;
        return nullptr;
    }
    if (!LuaScriptList::getInstance()->fileExist(path)) {
        *error = "no level script \"" + escaped(path) + "\" in the store";
        return nullptr;
    }
    if (list->getLevelInformation(path))
        return new StatePlay(path, false, false);
    if (path == tutorialPath)
        return new StatePlay(path, false, true);
    // 13 is the length of "/data/levels/", so any script under that folder passes even when the
    // level list does not know it.
    if (list->levelExists(path) || path.compare(0, 13, "/data/levels/") == 0)
        return new StatePlay(path, true, false);
    *error = "\"" + escaped(path) + "\" is not a level script";
    return nullptr;
}

StatePlay* newPlaybackScreen(int id, bool downloaded, std::string* error, const std::string& shownAs) {
    std::string refusal = Replay::whyNotPlayable(Replay::getPath(id, downloaded), shownAs);
    if (!refusal.empty()) {
        *error = refusal;
        return nullptr;
    }
    return new StatePlay(id, downloaded, "Replay " + std::to_string(id));
}

StatePlay* playScreenFromEnvironment(std::string* error) {
    error->clear();
    const char* replay = getenv("ZORBIX_REPLAY");
    const char* level = getenv("ZORBIX_LEVEL");
    // The replay wins when both variables are set, and an empty value counts as unset.
    if (replay && *replay) {
        int id = 0;
        if (!isWholeNumber(replay, &id)) {
            *error = "ZORBIX_REPLAY=" + escaped(replay) + ": expected a replay id";
            return nullptr;
        }
        const char* web = getenv("ZORBIX_REPLAY_WEB");
        // The replay counts as downloaded only when ZORBIX_REPLAY_WEB is exactly "1".
        StatePlay* play = newPlaybackScreen(id, web && std::string(web) == "1", error);
        if (!play)
            *error = "ZORBIX_REPLAY=" + escaped(replay) + ": " + *error;
        return play;
    }
    if (level && *level) {
        StatePlay* play = newPlayScreenForLevel(level, error);
        if (!play)
            *error = "ZORBIX_LEVEL=" + escaped(level) + ": " + *error;
        return play;
    }
    // Neither variable set: null with the message left empty.
    return nullptr;
}

// The store of embedded scripts: every script the game runs, by "/data/..." path.
#pragma once

#include <map>
#include <string>

class LuaScriptList {
public:
    static LuaScriptList* getInstance();
    ~LuaScriptList();

    // The script's text (not zero-terminated) and its byte size, or null when
    // the path is not stored (then *size is left alone).
    const char* getLuaScript(std::string path, unsigned int* size);
    bool fileExist(std::string path);

    // Tests and the simulation tool add a script, or shadow a stored one,
    // without a rebuild; the game never does. Removing it shows the stored one again.
    void addScriptForTests(std::string path, std::string text);
    void removeScriptForTests(std::string path);
    // Whether a script is added at path and nothing has loaded it
    // (getLuaScript; fileExist only looks) since it was added: the simulator
    // names an added script that its run never loaded.
    bool addedScriptUnloaded(const std::string& path) const;

    int getNumberOfScripts() { return count; }
    // The stored path at a position, 0 .. count - 1, for listings.
    std::string getPath(int position);

private:
    LuaScriptList();
    LuaScriptList(const LuaScriptList&) = delete;
    LuaScriptList& operator=(const LuaScriptList&) = delete;
    int find(std::string path);
    struct Added {
        std::string text;
        bool loaded;
    };
    // The added script at a path looked up as find does; null for none.
    Added* findAdded(std::string path);

    std::map<std::string, int> positions;  // path -> position + 1
    std::map<std::string, Added> added;
    int count = 0;
    unsigned int* sizes = nullptr;
    char** texts = nullptr;
};

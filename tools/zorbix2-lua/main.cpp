// zorbix2-lua FILE [ARGS...]: runs a Lua file from disk in the game's script
// runtime (integer numbers, the game's libraries, the embedded store, so that
// require of "/data/..." paths works) and prints what it prints. A script
// error, a file that cannot be read, or a standard output that loses what
// was printed, prints the message and exits with status 1. zorbix2-lua --help
// prints the usage; a wrong call (an option, no file, an empty name) prints a
// line saying what is wrong, then the usage, and exits with status 2.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/myfopen.h"
#include "platform/escaped.h"
#include "platform/flushStandardOutput.h"
#include "platform/readFileBytes.h"
#include "script/LuaRuntime.h"

// Runs the call; the exit status.
static int runCall(const std::string& program, int argc, char** argv) {
    // --help asks for the usage; any other option, no file or an empty file
    // name is a wrong call: one line saying what is wrong, then the usage.
    bool help = argc >= 2 && std::strcmp(argv[1], "--help") == 0;
    if (argc < 2 || !*argv[1] || std::strncmp(argv[1], "--", 2) == 0) {
        if (!help) {
            if (argc < 2)
                std::fprintf(stderr, "%s: no FILE given\n", program.c_str());
            else if (!*argv[1])
                std::fprintf(stderr, "%s: FILE \"\": an empty file name\n", program.c_str());
            else
                std::fprintf(stderr, "%s: \"%s\": no such option\n", program.c_str(), escaped(argv[1]).c_str());
        }
        std::fprintf(help ? stdout : stderr, "usage: %s FILE [ARGS...]\n", program.c_str());
        return help ? 0 : 2;
    }
    std::string text, why;
    if (!readFileBytes(argv[1], maxFileBytes, &text, &why)) {
        std::fprintf(stderr, "%s: cannot read %s: %s\n", program.c_str(), escaped(argv[1]).c_str(), why.c_str());
        return 1;
    }

    initMyStandardStreams();
    lua_State* L = luaL_newstate();
    if (!L) {
        std::fprintf(stderr, "%s: cannot create a script state\n", program.c_str());
        return 1;
    }
    luaL_openlibs(L);
    lua_createtable(L, argc - 2, 1);
    for (int i = 1; i < argc; i++) {
        lua_pushstring(L, argv[i]);
        lua_rawseti(L, -2, i - 1);
    }
    lua_setglobal(L, "arg");

    std::string chunkName = "@" + escaped(argv[1]);
    int status = luaL_loadbuffer(L, text.data(), text.size(), chunkName.c_str());
    if (status == 0)
        status = lua_pcall(L, 0, 0, 0);
    if (status != 0) {
        const char* message = lua_tostring(L, -1);
        flushStandardOutput(program.c_str());
        std::fprintf(stderr, "%s\n", message ? message : "(error object is not a string)");
        lua_close(L);
        return 1;
    }
    lua_close(L);
    return 0;
}

int main(int argc, char** argv) {
    // The program's name and the file's reach the messages escaped: they may
    // hold any byte. Lua's messages name the file by the chunk name.
    std::string program = escaped(argc > 0 ? argv[0] : "zorbix2-lua");
    int status = runCall(program, argc, argv);
    // What the script printed must have reached the standard output.
    if (!flushStandardOutput(program.c_str()) && status == 0)
        status = 1;
    return status;
}

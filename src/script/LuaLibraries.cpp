// The library list of every script state: the stock libraries, with the
// game's own math library, the store's loaders and io.open on the resource
// folder.
#include <cerrno>
#include <cstring>

#include "core/myfopen.h"
#include "script/LuaRuntime.h"

// Opens the resource named by argument 1 and pushes its handle, as the io
// library makes them: the handle's environment, which tells close how to
// close it, is the running function's, so io_open runs with the io
// library's environment. False (nothing pushed, errno set) on failure.
static bool openResource(lua_State* L, const char* mode) {
    size_t length = 0;
    const char* name = luaL_checklstring(L, 1, &length);
    std::string full = pathToRessource(std::string(name, length));
    FILE** handle = static_cast<FILE**>(lua_newuserdata(L, sizeof(FILE*)));
    *handle = nullptr;
    luaL_getmetatable(L, LUA_FILEHANDLE);
    lua_setmetatable(L, -2);
    if (full.empty())
        errno = EACCES;  // a name that would leave the folder
    else
        *handle = fopen(full.c_str(), mode);
    if (*handle)
        return true;
    int error = errno;
    lua_pop(L, 1);
    errno = error;
    return false;
}

// io.open(name [, mode]): names are relative to the resource folder.
static int io_open(lua_State* L) {
    const char* filename = luaL_checkstring(L, 1);
    const char* mode = luaL_optstring(L, 2, "r");
    if (openResource(L, mode))
        return 1;
    int error = errno;
    lua_pushnil(L);
    lua_pushfstring(L, "%s: %s", filename, std::strerror(error));
    lua_pushinteger(L, error);
    return 3;
}

static int openPackage(lua_State* L) {
    lua_pushcfunction(L, luaopen_package);
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    installStoreLoaders(L);
    return 1;
}

// The stock io library with io.open on the resource folder.
static int openIo(lua_State* L) {
    lua_pushcfunction(L, luaopen_io);
    lua_pushvalue(L, 1);
    lua_call(L, 1, 1);
    int io = lua_gettop(L);
    lua_getfield(L, io, "close");
    lua_getfenv(L, -1);
    lua_pushcfunction(L, io_open);
    lua_insert(L, -2);
    lua_setfenv(L, -2);
    lua_setfield(L, io, "open");
    lua_settop(L, io);
    return 1;
}

static const luaL_Reg libraries[] = {{"", luaopen_base},
                                     {"zorbix", luaopen_zorbix},
                                     {LUA_LOADLIBNAME, openPackage},
                                     {LUA_TABLIBNAME, luaopen_table},
                                     {LUA_IOLIBNAME, openIo},
                                     {LUA_OSLIBNAME, luaopen_os},
                                     {LUA_STRLIBNAME, luaopen_string},
                                     {LUA_MATHLIBNAME, luaopen_math},
                                     {LUA_DBLIBNAME, luaopen_debug},
                                     {nullptr, nullptr}};

LUALIB_API void luaL_openlibs(lua_State* L) {
    for (const luaL_Reg* lib = libraries; lib->func; lib++) {
        lua_pushcfunction(L, lib->func);
        lua_pushstring(L, lib->name);
        lua_call(L, 1, 0);
    }
}

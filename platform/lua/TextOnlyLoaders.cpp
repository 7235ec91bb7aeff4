#include "platform/lua/TextOnlyLoaders.h"

#include "platform/lua/FileSearch.h"

// These are plain C functions: a Lua error raised through them unwinds no
// C++ frame that holds state.

namespace lua::detail {
namespace {

// Calls the standard function in upvalue 1 with the mode argument at `modeIndex`
// set to text only, keeping the arguments after it where they were.
int CallWithTextMode(lua_State* L, int modeIndex) {
    if (lua_gettop(L) < modeIndex) lua_settop(L, modeIndex);
    lua_pushstring(L, kTextOnly);
    lua_replace(L, modeIndex);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// load(chunk [, chunkname [, mode [, env]]])
int Load(lua_State* L) { return CallWithTextMode(L, 3); }

// loadfile([filename [, mode [, env]]])
int LoadFile(lua_State* L) { return CallWithTextMode(L, 2); }

int DoFileContinue(lua_State* L, int, lua_KContext) { return lua_gettop(L) - 1; }

// dofile([filename]): runs the file's chunk, returning its results.
int DoFile(lua_State* L) {
    const char* name = luaL_optstring(L, 1, nullptr);
    lua_settop(L, 1);
    if (luaL_loadfilex(L, name, kTextOnly) != LUA_OK) return lua_error(L);
    lua_callk(L, 0, LUA_MULTRET, 0, DoFileContinue);
    return DoFileContinue(L, 0, 0);
}

// require's searcher of Lua files on package.path (upvalue 1: package).
int SearchLuaFile(lua_State* L) {
    const char* name = luaL_checkstring(L, 1);
    lua_getfield(L, lua_upvalueindex(1), "searchpath");
    lua_pushvalue(L, 1);
    lua_getfield(L, lua_upvalueindex(1), "path");
    if (!lua_isstring(L, -1)) return luaL_error(L, "'package.path' must be a string");
    lua_call(L, 2, 2);
    if (lua_isnil(L, -2)) return 1;  // the list of files tried
    lua_pop(L, 1);
    const char* file = lua_tostring(L, -1);
    if (luaL_loadfilex(L, file, kTextOnly) != LUA_OK)
        return luaL_error(L, "error loading module '%s' from file '%s':\n\t%s", name, file, lua_tostring(L, -1));
    lua_insert(L, -2);
    return 2;
}

// Registry key of the standard searchers of native modules (package.cpath and its
// all-in-one form), as package.searchers held them when the libraries opened.
constexpr const char* kNativeSearchers = "lua.NativeSearchers";

void Replace(lua_State* L, const char* name, lua_CFunction replacement) {
    lua_getglobal(L, name);
    lua_pushcclosure(L, replacement, 1);
    lua_setglobal(L, name);
}

}  // namespace

void InstallTextOnlyLoaders(lua_State* L) {
    Replace(L, "load", Load);
    Replace(L, "loadfile", LoadFile);
    lua_pushcfunction(L, DoFile);
    lua_setglobal(L, "dofile");

    lua_getglobal(L, "package");
    lua_getfield(L, -1, "searchers");
    lua_pushvalue(L, -2);
    lua_pushcclosure(L, SearchLuaFile, 1);
    lua_rawseti(L, -2, 2);  // the standard Lua-file searcher's place
    // The standard order after it: the C searcher, then the all-in-one searcher.
    lua_createtable(L, 2, 0);
    for (lua_Integer i = 1; i <= 2; ++i) {
        lua_rawgeti(L, -2, 2 + i);
        lua_rawseti(L, -2, i);
    }
    lua_setfield(L, LUA_REGISTRYINDEX, kNativeSearchers);
    lua_pop(L, 2);
}

void CloseFileSearch(lua_State* L) {
    lua_getglobal(L, "package");
    const int package = lua_gettop(L);
    lua_pushliteral(L, "");
    lua_setfield(L, package, "path");
    lua_pushliteral(L, "");
    lua_setfield(L, package, "cpath");
    lua_getfield(L, package, "searchers");
    const int searchers = lua_gettop(L);
    lua_getfield(L, LUA_REGISTRYINDEX, kNativeSearchers);
    const int native = lua_gettop(L);
    lua_Integer kept = 0;
    const auto count = static_cast<lua_Integer>(lua_rawlen(L, searchers));
    for (lua_Integer i = 1; i <= count; ++i) {
        lua_rawgeti(L, searchers, i);
        bool isNative = false;
        for (lua_Integer n = 1; n <= 2 && lua_istable(L, native); ++n) {
            lua_rawgeti(L, native, n);
            isNative = isNative || lua_rawequal(L, -1, -2);
            lua_pop(L, 1);
        }
        if (isNative) {
            lua_pop(L, 1);
        } else {
            lua_rawseti(L, searchers, ++kept);
        }
    }
    for (lua_Integer i = kept + 1; i <= count; ++i) {
        lua_pushnil(L);
        lua_rawseti(L, searchers, i);
    }
    lua_settop(L, package - 1);
}

}  // namespace lua::detail

namespace lua {

void CloseFileSearch(State& state) { detail::CloseFileSearch(state.L()); }

}  // namespace lua

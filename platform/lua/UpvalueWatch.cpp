#include "platform/lua/UpvalueWatch.h"

#include "platform/lua/Core.h"

// A plain C function: a Lua error raised through it unwinds no C++ frame.

namespace lua::detail {
namespace {

// debug.setupvalue(f, n, value): the upvalue's name, or nothing when f has no
// upvalue n. The state is marked before a C function's upvalue changes.
int SetUpvalue(lua_State* L) {
    luaL_checkany(L, 3);
    luaL_checktype(L, 1, LUA_TFUNCTION);
    const auto n = static_cast<int>(luaL_checkinteger(L, 2));
    if (lua_iscfunction(L, 1)) CoreOf(L)->upvaluesReplaced = true;
    lua_settop(L, 3);
    const char* name = lua_setupvalue(L, 1, n);
    if (!name) return 0;
    lua_pushstring(L, name);
    return 1;
}

}  // namespace

void InstallUpvalueWatch(lua_State* L) {
    lua_getglobal(L, "debug");
    lua_pushcfunction(L, SetUpvalue);
    lua_setfield(L, -2, "setupvalue");
    lua_pop(L, 1);
}

}  // namespace lua::detail

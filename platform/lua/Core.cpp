#include "platform/lua/Core.h"

#include "platform/lua/LuaException.h"

namespace lua::detail {
namespace {

// The message handler of every protected call: the message with the traceback
// of the place that raised it.
int Traceback(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    if (!message) {
        if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING)
            message = lua_tostring(L, -1);
        else
            message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
    luaL_traceback(L, L, message, 1);
    return 1;
}

}  // namespace

void ThrowCallError(lua_State* L) {
    std::size_t size = 0;
    const char* text = lua_tolstring(L, -1, &size);
    std::string message = text ? std::string(text, size) : std::string("(error object is not a string)");
    lua_pop(L, 1);
    throw LuaException(message);
}

void StateCore::QueueRelease(int ref) {
    std::lock_guard lock(releasedMutex);
    if (main) released.push_back(ref);
}

void PushTraceback(lua_State* L) { lua_pushcfunction(L, Traceback); }

void ProtectedCall(lua_State* L, int nargs, int nresults) {
    const int base = lua_gettop(L) - nargs;
    lua_pushcfunction(L, Traceback);
    lua_insert(L, base);
    try {
        ProtectedCallAt(L, base, nargs, nresults);
    } catch (...) {
        lua_remove(L, base);
        throw;
    }
    lua_remove(L, base);
}

std::string TypeNameAt(lua_State* L, int index) {
    const int type = lua_type(L, index);
    if (type == LUA_TNONE) return "no value";
    if (luaL_getmetafield(L, index, "__name") != LUA_TNIL) {
        std::string name = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : lua_typename(L, type);
        lua_pop(L, 1);
        return name;
    }
    return lua_typename(L, type);
}

}  // namespace lua::detail

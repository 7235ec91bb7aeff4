#include "platform/lua/Callable.h"

#include "platform/lua/LuaException.h"

#include <exception>
#include <new>

namespace lua::detail {
namespace {

const char kCallableMetatableKey = 0;

// Callable sits at the start of its userdata (constructed in place); once
// finalised the userdata holds a gone Callable.
int CollectCallable(lua_State* L) {
    void* memory = lua_touserdata(L, 1);
    static_cast<Callable*>(memory)->~Callable();
    new (memory) Callable(Callable::GoneTag{});
    return 0;
}

void PushMessage(lua_State* L, const char* text, bool withPosition) {
    if (withPosition) {
        luaL_where(L, 1);
        lua_pushstring(L, text);
        lua_concat(L, 2);
    } else {
        lua_pushstring(L, text);
    }
}

}  // namespace

int RaiseGone(lua_State* L) { return luaL_error(L, "attempt to call a bound function that is gone"); }

int PushCurrentException(lua_State* L) noexcept {
    try {
        throw;
    } catch (const LuaException& e) {
        PushMessage(L, e.Message().c_str(), false);
    } catch (const std::bad_alloc&) {
        PushMessage(L, "not enough memory", false);
    } catch (const std::exception& e) {
        PushMessage(L, e.what(), true);
    } catch (...) {
        PushMessage(L, "unknown C++ exception", true);
    }
    return -1;
}

void PushCallableMetatable(lua_State* L) {
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &kCallableMetatableKey) == LUA_TTABLE) return;
    lua_pop(L, 1);
    lua_createtable(L, 0, 2);
    lua_pushcfunction(L, CollectCallable);
    lua_setfield(L, -2, "__gc");
    lua_pushboolean(L, false);
    lua_setfield(L, -2, "__metatable");
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kCallableMetatableKey);
}

}  // namespace lua::detail

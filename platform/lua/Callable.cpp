#include "platform/lua/Callable.h"

#include "platform/lua/LuaException.h"

#include <exception>
#include <new>

namespace lua::detail {
namespace {

const char kHeldMetatableKey = 0;

// Held sits at the start of its userdata (constructed in place); once
// finalised the userdata holds a Held of no kind. The finaliser is reachable
// through the debug library, so it checks what it was given.
int CollectHeld(lua_State* L) {
    if (!IsHeld(L, 1)) return luaL_error(L, "bad argument #1 to '__gc' (a native function's userdata expected)");
    void* memory = lua_touserdata(L, 1);
    static_cast<Held*>(memory)->~Held();
    new (memory) Held(nullptr);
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

const char* ClosureName(lua_State* L) {
    return lua_type(L, lua_upvalueindex(1)) == LUA_TSTRING ? lua_tostring(L, lua_upvalueindex(1)) : "?";
}

int RaiseReplacedUpvalue(lua_State* L, const char* name) {
    return luaL_error(L, "bad native function '%s' (its upvalue was replaced)", name);
}

int RaiseMissingCallable(lua_State* L) {
    const int index = lua_upvalueindex(kCallableUpvalue);
    if (IsHeld(L, index) && static_cast<const Held*>(lua_touserdata(L, index))->Gone())
        return luaL_error(L, "attempt to call a bound function that is gone");
    return RaiseReplacedUpvalue(L, ClosureName(L));
}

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

int GetterTrampoline(lua_State* L) { return Trampoline<Getter>(L); }

void PushHeldMetatable(lua_State* L) {
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &kHeldMetatableKey) == LUA_TTABLE) return;
    lua_pop(L, 1);
    lua_createtable(L, 0, 2);
    lua_pushcfunction(L, CollectHeld);
    lua_setfield(L, -2, "__gc");
    lua_pushboolean(L, false);
    lua_setfield(L, -2, "__metatable");
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kHeldMetatableKey);
    CoreOf(L)->heldMetatable = lua_topointer(L, -1);
}

}  // namespace lua::detail

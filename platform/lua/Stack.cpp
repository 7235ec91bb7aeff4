#include "platform/lua/Stack.h"

namespace lua::detail {
namespace {

int GetField(lua_State* L) {
    lua_gettable(L, 1);
    return 1;
}

int SetField(lua_State* L) {
    lua_settable(L, 1);
    return 0;
}

}  // namespace

std::int64_t FloatToInteger(double value, std::int64_t min, std::int64_t max) {
    if (!(value >= static_cast<double>(min) && value <= static_cast<double>(max))) return min;
    return static_cast<std::int64_t>(value);
}

std::string CheckString(lua_State* L, int index) {
    const int type = lua_type(L, index);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) throw TypeError("string", TypeNameAt(L, index));
    // Converting a number in place would disturb a traversal: convert a copy.
    lua_pushvalue(L, index);
    std::size_t size = 0;
    const char* text = lua_tolstring(L, -1, &size);
    std::string result(text, size);
    lua_pop(L, 1);
    return result;
}

void PushTableOf(lua_State* L, const Ref& ref) {
    if (!ref.Valid()) throw LuaException("attempt to use an empty table reference", "");
    ref.Push(L);
    if (!lua_istable(L, -1)) {
        const std::string got = TypeNameAt(L, -1);
        lua_pop(L, 1);
        throw TypeError("table", got);
    }
}

void ProtectedGet(lua_State* L) {
    lua_pushcfunction(L, GetField);
    lua_insert(L, -3);
    ProtectedCall(L, 2, 1);
}

void ProtectedSet(lua_State* L) {
    lua_pushcfunction(L, SetField);
    lua_insert(L, -4);
    ProtectedCall(L, 3, 0);
}

}  // namespace lua::detail

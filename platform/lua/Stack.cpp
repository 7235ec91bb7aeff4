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

// The bounds are min - 1 and max + 1, exclusive: exact in double for the
// narrow types; for 64 bits they round to -2^63 and 2^63, so -2^63 itself is
// tested apart and 2^63 is excluded.
bool FloatInRange(double value, std::int64_t min, std::int64_t max) {
    const double lo = static_cast<double>(min);
    return (value > lo - 1.0 || value == lo) && value < static_cast<double>(max) + 1.0;
}

void ThrowOutOfRange(lua_State* L, int index, const char* name) {
    lua_pushvalue(L, index);
    const std::string shown = lua_tostring(L, -1);
    lua_pop(L, 1);
    throw TypeError(name, "out-of-range number " + shown);
}

void ThrowTypeError(lua_State* L, int index, const char* name) { throw TypeError(name, TypeNameAt(L, index)); }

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

void ThrowBadResult(int position, const TypeError& error) {
    throw LuaException("bad result #" + std::to_string(position) + " (" + error.what() + ")", "");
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

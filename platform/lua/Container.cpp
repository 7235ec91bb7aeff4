#include "platform/lua/Container.h"

#include <cstring>

namespace lua::detail {

bool IsCountKey(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TSTRING && std::strcmp(lua_tostring(L, index), "Count") == 0;
}

int MapPairsStep(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_pushvalue(L, lua_upvalueindex(3));
    lua_call(L, 3, 3);
    if (lua_isnil(L, -3)) return 0;
    lua_pushvalue(L, -3);
    lua_replace(L, lua_upvalueindex(3));
    return 2;
}

}  // namespace lua::detail

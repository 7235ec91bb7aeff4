#include "platform/lua/Columns.h"

namespace lua::detail {

void PushKeyTable(lua_State* L, const void* owner, std::initializer_list<const char*> keys) {
    lua_createtable(L, static_cast<int>(keys.size()), 0);
    lua_Integer index = 0;
    for (const char* key : keys) {
        lua_pushstring(L, key);
        lua_rawseti(L, -2, ++index);
    }
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, owner);
}

}  // namespace lua::detail

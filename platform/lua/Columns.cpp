#include "platform/lua/Columns.h"

namespace lua::detail {

void PushKeyArray(lua_State* L, std::initializer_list<const char*> keys) {
    lua_createtable(L, static_cast<int>(keys.size()), 0);
    lua_Integer index = 0;
    for (const char* key : keys) {
        lua_pushstring(L, key);
        lua_rawseti(L, -2, ++index);
    }
}

void ThrowNamingColumn(const TypeError& error, const char* key, const char* field) {
    throw TypeError(error.Expected(), error.Got() + " in column '" + key + "' of field '" + field + "'");
}

void LoadCells(lua_State* L, int row, int keys, const CellSlot* slots, std::size_t count, void* target) {
    if (!lua_checkstack(L, static_cast<int>(count) + LUA_MINSTACK)) throw LuaException("stack overflow", "");
    for (std::size_t i = 0; i < count; ++i) {
        const CellSlot& slot = slots[i];
        lua_rawgeti(L, keys, static_cast<lua_Integer>(i + 1));
        const int type = lua_rawget(L, row);
        try {
            slot.read(L, type, target, slot.column);
        } catch (const TypeError& e) {
            ThrowNamingColumn(e, slot.key, slot.field);
        }
    }
}

}  // namespace lua::detail

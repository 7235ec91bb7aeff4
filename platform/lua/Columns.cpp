#include "platform/lua/Columns.h"

namespace lua::detail {
namespace {

// The registry key of the cell tables' metatable; only KeepCells sets it.
const char kCellTableMetatable = 0;

// A cell table's userdata: the list it was made for, then its slots.
struct CellTable {
    const void* owner;
    CellSlot* Slots() { return reinterpret_cast<CellSlot*>(this + 1); }
};
static_assert(alignof(CellSlot) <= alignof(CellTable));

void PushCellTableMetatable(lua_State* L) {
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &kCellTableMetatable) == LUA_TTABLE) return;
    lua_pop(L, 1);
    lua_createtable(L, 0, 0);
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kCellTableMetatable);
}

}  // namespace

void PushKeyArray(lua_State* L, std::initializer_list<const char*> keys) {
    lua_createtable(L, static_cast<int>(keys.size()), 0);
    lua_Integer index = 0;
    for (const char* key : keys) {
        lua_pushstring(L, key);
        lua_rawseti(L, -2, ++index);
    }
}

const CellSlot* PushKeptCells(lua_State* L, const void* owner) {
    const int top = lua_gettop(L);
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, owner) == LUA_TUSERDATA && lua_getmetatable(L, -1)) {
        PushCellTableMetatable(L);
        const bool ours = lua_rawequal(L, -1, -2);
        lua_pop(L, 2);
        auto* table = ours ? static_cast<CellTable*>(lua_touserdata(L, -1)) : nullptr;
        if (table && table->owner == owner && lua_getiuservalue(L, -1, 1) == LUA_TTABLE) return table->Slots();
    }
    lua_settop(L, top);
    return nullptr;
}

CellSlot* PushNewCells(lua_State* L, const void* owner, std::size_t count) {
    void* memory = lua_newuserdatauv(L, sizeof(CellTable) + sizeof(CellSlot) * count, 1);
    return std::construct_at(static_cast<CellTable*>(memory), CellTable{owner})->Slots();
}

void KeepCells(lua_State* L, const void* owner) {
    lua_setiuservalue(L, -2, 1);
    PushCellTableMetatable(L);
    lua_setmetatable(L, -2);
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, owner);
    lua_getiuservalue(L, -1, 1);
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

/*
 * Walks a Lua table's rows in ascending key order for the config loader, and supplies the helpers
 * for its error texts and for the Lua class of Vector2. ForEachRow first gathers and sorts the
 * numeric keys, then fetches each row again by its key and hands it to the visitor, so a visitor
 * never runs inside the lua_next traversal.
 */
#include "config/ConfigTable.h"

#include "platform/engine/Debug.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"

#include <algorithm>

#include <fmt/format.h>

namespace game::CSV::detail {
namespace {

// One numeric Lua key in its original form; `isInteger` tells which of the two values counts, and
// the other is not used.
struct RowKey {
    bool isInteger;
    lua_Integer integer;
    lua_Number number;

    // Exact for every 64-bit integer and every double.
    long double Value() const {
        return isInteger ? static_cast<long double>(integer) : static_cast<long double>(number);
    }

    // The order of the values; two integers compare as they are, which is the same order.
    friend bool operator<(const RowKey& a, const RowKey& b) {
        if (a.isInteger && b.isInteger) return a.integer < b.integer;
        return a.Value() < b.Value();
    }
};

}  // namespace

void ForEachRow(const lua::Table& table, const char* tableName,
                const std::function<void(int32_t key, lua_State* L, int value)>& visit) {
    lua_State* L = table.Thread();
    lua::detail::StackGuard guard(L);
    lua::detail::PushTableOf(L, table);
    const int tableIndex = lua_gettop(L);

    std::vector<RowKey> keys;
    // Rows keyed 1..n (the usual table) are counted by the border.
    keys.reserve(static_cast<std::size_t>(lua_rawlen(L, tableIndex)));
    lua_pushnil(L);
    while (lua_next(L, tableIndex)) {
        // Drops the value but leaves the key on the stack, because lua_next needs it to find the
        // next pair.
        lua_pop(L, 1);
        // Tests the real type, since lua_tointegerx would also accept a string such as "12" as a
        // number.
        if (lua_type(L, -1) != LUA_TNUMBER) continue;
        int isInteger = 0;
        const lua_Integer integer = lua_tointegerx(L, -1, &isInteger);
        keys.push_back({isInteger != 0, integer, isInteger ? 0.0 : lua_tonumber(L, -1)});
    }
    // Lua walks a table's array part in key order: consecutive rows often need no sort.
    if (!std::is_sorted(keys.begin(), keys.end())) std::stable_sort(keys.begin(), keys.end());

    for (const RowKey& key : keys) {
        int type = LUA_TNIL;
        if (key.isInteger) {
            type = lua_rawgeti(L, tableIndex, key.integer);
        } else {
            lua_pushnumber(L, key.number);
            type = lua_rawget(L, tableIndex);
        }
        const int value = lua_gettop(L);
        // Sorting and fetching use the full key; only the visitor gets the 32-bit one. Keys 1.2
        // and 1.7 are thus separate rows that both arrive as 1.
        const int32_t rowKey =
            engine::Mathf::ToInt32Truncate(key.isInteger ? static_cast<double>(key.integer) : key.number);
        if (type != LUA_TTABLE) {
            throw lua::TypeError("table",
                                 lua::detail::TypeNameAt(L, value) + " as a row" + RowSuffix(tableName, rowKey));
        }
        visit(rowKey, L, value);
        // Removes the row and anything the visitor left above the table, so the stack doesn't grow
        // with the number of rows.
        lua_settop(L, tableIndex);
    }
}

std::string RowSuffix(const char* table, int32_t key) { return " in row " + std::to_string(key) + " of " + table; }

void LogNonFinite(const char* table, int32_t key, const char* column) {
    engine::Debug::LogError(
        fmt::format("{0}: column {1} of row {2} is not a finite number; it reads as 0", table, column, key));
}

void EnsureVector2Class(lua::State& state) {
    lua_State* L = state.L();
    // A metatable that was found has been pushed, so it is popped before returning; the existing
    // class is kept.
    if (lua::detail::PushMetatable(L, lua::detail::ClassOf<engine::Vector2>())) {
        lua_pop(L, 1);
        return;
    }
    lua::Class<engine::Vector2>(state, "Vector2").Field("x", &engine::Vector2::x).Field("y", &engine::Vector2::y);
}

}  // namespace game::CSV::detail

#pragma once

// One declaration of a row's columns serves both to load a row from a Lua
// table and to bind the row's fields:
//
//   inline constexpr auto kShipColumns = lua::MakeColumns(
//       lua::Col("iID", "ID", &ShipRow::iID),
//       lua::Col("sName", "Name", &ShipRow::sName));
//   kShipColumns.Load(rowTable, row);               // reads every column
//   lua::Class<ShipRow>(state, "CSV.ShipRow").Fields(kShipColumns);
//
// Columns are read raw, in declaration order, by their field's traits: an
// absent int, float or bool cell is a TypeError naming the kind; an absent
// optional (string or list) cell leaves the field empty. A list of columns
// must have static storage: the Lua state keeps its keys under its address.

#include "platform/lua/CellReader.h"
#include "platform/lua/Ref.h"

#include <initializer_list>
#include <string>
#include <tuple>

namespace lua {

namespace detail {
// Makes the array of `keys` as Lua strings, keeps it in the registry under
// `owner` and leaves it on the stack.
void PushKeyTable(lua_State* L, const void* owner, std::initializer_list<const char*> keys);
}  // namespace detail

template <class Row, class M>
struct Column {
    const char* field;
    const char* key;
    M Row::*member;
};

template <class Row, class M>
constexpr Column<Row, M> Col(const char* field, const char* key, M Row::*member) {
    return {field, key, member};
}

template <class Row, class... M>
class Columns {
public:
    constexpr explicit Columns(Column<Row, M>... columns) : m_columns(columns...) {}

    static constexpr std::size_t Count() { return sizeof...(M); }

    // Reads every column of the row table at `row` into `target`.
    // Each cell stays on the stack until the row is read (the guard drops them
    // all at once), so the stack must hold one slot per column.
    void Load(lua_State* L, int row, Row& target) const {
        row = lua_absindex(L, row);
        detail::StackGuard guard(L);
        if (!lua_checkstack(L, static_cast<int>(Count()) + LUA_MINSTACK)) throw LuaException("stack overflow", "");
        PushKeys(L);
        const int keys = lua_gettop(L);
        lua_Integer index = 0;
        std::apply([&](const auto&... column) { (LoadOne(L, row, keys, ++index, column, target), ...); }, m_columns);
    }

    void Load(const Table& row, Row& target) const {
        lua_State* L = row.Thread();
        detail::StackGuard guard(L);
        detail::PushTableOf(L, row);
        Load(L, -1, target);
    }

    template <class Binder>
    void BindTo(Binder& cls) const {
        std::apply([&](const auto&... column) { (cls.Field(column.field, column.member), ...); }, m_columns);
    }

    template <class F>
    void ForEach(F&& f) const {
        std::apply([&](const auto&... column) { (f(column), ...); }, m_columns);
    }

private:
    // The column keys as Lua strings, kept in the registry under this list's
    // address: reading a kept string is an array read, where pushing the text
    // hashes it and looks it up in the string table for every cell.
    void PushKeys(lua_State* L) const {
        if (lua_rawgetp(L, LUA_REGISTRYINDEX, this) == LUA_TTABLE) return;
        lua_pop(L, 1);
        std::apply([&](const auto&... column) { detail::PushKeyTable(L, this, {column.key...}); }, m_columns);
    }

    template <class C>
    static void LoadOne(lua_State* L, int row, int keys, lua_Integer index, const C& column, Row& target) {
        using Value = std::remove_cv_t<std::remove_reference_t<decltype(target.*(column.member))>>;
        lua_rawgeti(L, keys, index);
        const int type = lua_rawget(L, row);
        try {
            target.*(column.member) = ReadTop<Value>(L, type);
        } catch (const TypeError& e) {
            throw TypeError(e.Expected(), e.Got() + " in column '" + column.key + "' of field '" + column.field + "'");
        }
    }

    std::tuple<Column<Row, M>...> m_columns;
};

template <class Row, class... M>
constexpr Columns<Row, M...> MakeColumns(Column<Row, M>... columns) {
    return Columns<Row, M...>(columns...);
}

}  // namespace lua

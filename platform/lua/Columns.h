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
    void Load(lua_State* L, int row, Row& target) const {
        ForEachCell(L, row, [&](const auto& column, int type) { ReadCell(L, type, column, target); });
    }

    // Calls visit(column, type) for every column in declaration order, with the
    // column's cell of the row table at `row` on top of the stack and its Lua
    // type. Each cell stays on the stack until the walk ends (the guard drops
    // them all at once), so the stack must hold one slot per column.
    template <class Visit>
    void ForEachCell(lua_State* L, int row, Visit&& visit) const {
        row = lua_absindex(L, row);
        detail::StackGuard guard(L);
        if (!lua_checkstack(L, static_cast<int>(Count()) + LUA_MINSTACK)) throw LuaException("stack overflow", "");
        PushKeys(L);
        const int keys = lua_gettop(L);
        lua_Integer index = 0;
        std::apply(
            [&](const auto&... column) {
                ((lua_rawgeti(L, keys, ++index), visit(column, lua_rawget(L, row))), ...);
            },
            m_columns);
    }

    // Reads the cell on top of the stack, of Lua type `type`, into the column's
    // field; a bad cell is a TypeError naming the column and the field.
    template <class C>
    static void ReadCell(lua_State* L, int type, const C& column, Row& target) {
        using Value = std::remove_cv_t<std::remove_reference_t<decltype(target.*(column.member))>>;
        try {
            target.*(column.member) = ReadTop<Value>(L, type);
        } catch (const TypeError& e) {
            throw TypeError(e.Expected(), e.Got() + " in column '" + column.key + "' of field '" + column.field + "'");
        }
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

    std::tuple<Column<Row, M>...> m_columns;
};

template <class Row, class... M>
constexpr Columns<Row, M...> MakeColumns(Column<Row, M>... columns) {
    return Columns<Row, M...>(columns...);
}

}  // namespace lua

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
// must have static storage: the Lua state keeps its cell table (below) under
// its address.

#include "platform/lua/CellReader.h"
#include "platform/lua/Ref.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>

namespace lua {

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

namespace detail {

// One entry of a list's cell table: how to read one column's cell into a row.
// `read` stores the cell on top of the stack, of Lua type `type`, into the
// field of `row` that `column` (the list's Column<Row, M>) names.
struct CellSlot {
    void (*read)(lua_State* L, int type, void* row, const void* column);
    const void* column;
    const char* key;
    const char* field;
};

// The readers are shared: one per field type for every list, and a short
// one per row type and field type, so that loading a table runs one loop over
// its cell table and the same few readers, which stay in the processor's
// cache from one table to the next, instead of code of its own per column.
template <class T>
[[gnu::noinline]] void ReadCellInto(lua_State* L, int type, T& field) {
    field = ReadTop<T>(L, type);
}

template <class Row, class M>
void ReadMember(lua_State* L, int type, void* row, const void* column) {
    ReadCellInto(L, type, static_cast<Row*>(row)->*(static_cast<const Column<Row, M>*>(column)->member));
}

// Pushes the array of `keys` as Lua strings: reading a kept string is an array
// read, where pushing the text hashes it and looks it up in the string table.
void PushKeyArray(lua_State* L, std::initializer_list<const char*> keys);

// The cell table kept under `owner`, pushed with its key array on top, or null
// with nothing pushed. Only a userdata under the cell tables' own metatable,
// made for `owner`, with a table for its keys is one: a script that reached
// the registry through the debug library and put another value there (another
// list's table included) gets a new table instead of having its value read as
// slots.
const CellSlot* PushKeptCells(lua_State* L, const void* owner);

// Pushes the userdata of a new cell table of `count` slots for `owner` and
// returns its slots, to be filled.
CellSlot* PushNewCells(lua_State* L, const void* owner, std::size_t count);

// With a new cell table's userdata and its key array pushed, keeps the table
// under `owner` and leaves both pushed as PushKeptCells does.
void KeepCells(lua_State* L, const void* owner);

// Raises `error` again, naming the column's key and field.
[[noreturn]] void ThrowNamingColumn(const TypeError& error, const char* key, const char* field);

// Reads the cells of the row table at `row` into `target` by the `count` slots,
// with the list's key array at `keys`. Each cell stays on the stack until the
// caller's guard drops them all at once.
void LoadCells(lua_State* L, int row, int keys, const CellSlot* slots, std::size_t count, void* target);

}  // namespace detail

template <class Row, class... M>
class Columns {
public:
    constexpr explicit Columns(Column<Row, M>... columns) : m_columns(columns...) {}

    static constexpr std::size_t Count() { return sizeof...(M); }

    // Reads every column of the row table at `row` into `target`.
    void Load(lua_State* L, int row, Row& target) const {
        row = lua_absindex(L, row);
        detail::StackGuard guard(L);
        const detail::CellSlot* slots = PushCells(L);
        detail::LoadCells(L, row, lua_gettop(L), slots, Count(), &target);
    }

    // Calls visit(column, type) for every column in declaration order, with the
    // column's cell of the row table at `row` on top of the stack and its Lua
    // type. Each cell stays on the stack until the walk ends (the guard drops
    // them all at once), so the stack must hold one slot per column.
    template <class Visit>
    void ForEachCell(lua_State* L, int row, Visit&& visit) const {
        row = lua_absindex(L, row);
        detail::StackGuard guard(L);
        PushCells(L);
        const int keys = lua_gettop(L);
        if (!lua_checkstack(L, static_cast<int>(Count()) + LUA_MINSTACK)) throw LuaException("stack overflow", "");
        lua_Integer index = 0;
        std::apply(
            [&](const auto&... column) { ((lua_rawgeti(L, keys, ++index), visit(column, lua_rawget(L, row))), ...); },
            m_columns);
    }

    // Reads the cell on top of the stack, of Lua type `type`, into the column's
    // field; a bad cell is a TypeError naming the column and the field.
    template <class C>
    static void ReadCell(lua_State* L, int type, const C& column, Row& target) {
        try {
            detail::ReadCellInto(L, type, target.*(column.member));
        } catch (const TypeError& e) {
            detail::ThrowNamingColumn(e, column.key, column.field);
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
    // The list's cell table, kept in the registry under this list's address: a
    // userdata of its slots whose user value is its key array. Pushes both (the
    // key array on top) and returns the slots.
    const detail::CellSlot* PushCells(lua_State* L) const {
        if (const detail::CellSlot* slots = detail::PushKeptCells(L, this)) return slots;
        detail::CellSlot* slots = detail::PushNewCells(L, this, Count());
        std::apply(
            [&](const auto&... column) {
                std::size_t index = 0;
                (std::construct_at(slots + index++,
                                   detail::CellSlot{&detail::ReadMember<Row, M>, &column, column.key, column.field}),
                 ...);
                detail::PushKeyArray(L, {column.key...});
            },
            m_columns);
        detail::KeepCells(L, this);
        return slots;
    }

    std::tuple<Column<Row, M>...> m_columns;
};

template <class Row, class... M>
constexpr Columns<Row, M...> MakeColumns(Column<Row, M>... columns) {
    return Columns<Row, M...>(columns...);
}

}  // namespace lua

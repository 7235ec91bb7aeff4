#pragma once

// Row reading of the tables that read one column into two kinds (the sun's
// "Range", the item's "Source"). Each of the two reads takes the cell when its
// kind can hold it and leaves its field neutral (0, absent) when the cell has
// the other shape, so that a row loads whichever shape the cell has. An
// absent cell, and every other column, read as the scheme reads them.

#include "config/ConfigTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game::CSV::detail {

// True when reading a cell of Lua type `type` into `Field` is sure to raise a
// TypeError: the first check of the field's conversion refuses the type. The
// row then leaves the field neutral without raising (and catching) the error,
// which cost more than the rest of the row.
template <class Field>
bool SurelyRefuses(int type) {
    if constexpr (std::is_same_v<Field, int32_t> || std::is_same_v<Field, float>)
        return type != LUA_TNUMBER;
    else if constexpr (std::is_same_v<Field, std::optional<std::string>>)
        return type != LUA_TSTRING && type != LUA_TNUMBER;
    else if constexpr (std::is_same_v<Field, std::optional<std::vector<int32_t>>>)
        return type == LUA_TNUMBER || type == LUA_TSTRING || type == LUA_TBOOLEAN;
    else
        return false;
}

template <class T>
void LoadReadingTwice(lua_State* L, int rowIndex, T& row, std::string_view twiceKey) {
    rowIndex = lua_absindex(L, rowIndex);
    T::Columns().ForEach([&](const auto& column) {
        auto& field = row.*(column.member);
        using Field = std::remove_cvref_t<decltype(field)>;
        lua_pushstring(L, column.key);
        const int type = lua_rawget(L, rowIndex);
        // An absent cell is an error as in any column; only a cell of the other shape is skipped.
        if (type != LUA_TNIL && column.key == twiceKey && SurelyRefuses<Field>(type)) {
            lua_pop(L, 1);
            return;
        }
        try {
            field = lua::ReadTop<Field>(L, type);
        } catch (const lua::TypeError& e) {
            const bool otherShape = column.key == twiceKey && !lua_isnil(L, -1);
            lua_pop(L, 1);
            if (otherShape) return;
            throw lua::TypeError(e.Expected(),
                                 e.Got() + " in column '" + column.key + "' of field '" + column.field + "'");
        }
        lua_pop(L, 1);
    });
}

}  // namespace game::CSV::detail

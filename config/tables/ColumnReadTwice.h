#pragma once

// Row reading of the tables that read one column into two kinds (the sun's
// "Range", the item's "Source"). Each of the two reads takes the cell when its
// kind can hold it and leaves its field neutral (0, absent) when the cell has
// the other shape, so that a row loads whichever shape the cell has. An
// absent cell, and every other column, read as the scheme reads them.

#include "config/ConfigTable.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace game::CSV::detail {

template <class T>
void LoadReadingTwice(lua_State* L, int rowIndex, T& row, std::string_view twiceKey) {
    rowIndex = lua_absindex(L, rowIndex);
    T::Columns().ForEach([&](const auto& column) {
        auto& field = row.*(column.member);
        lua_pushstring(L, column.key);
        lua_rawget(L, rowIndex);
        try {
            field = lua::Traits<std::remove_cvref_t<decltype(field)>>::Get(L, -1);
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

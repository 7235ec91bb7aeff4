#pragma once

// Loading of the tables that read one column into two kinds (the sun's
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
std::shared_ptr<T> RowReadingTwice(lua_State* L, int rowIndex, std::string_view twiceKey) {
    rowIndex = lua_absindex(L, rowIndex);
    auto row = std::make_shared<T>();
    T::Columns().ForEach([&](const auto& column) {
        auto& field = (*row).*(column.member);
        lua_pushstring(L, column.key);
        lua_rawget(L, rowIndex);
        try {
            field = lua::Traits<std::remove_cvref_t<decltype(field)>>::Get(L, -1);
        } catch (const lua::TypeError& e) {
            const bool otherShape = column.key == twiceKey && !lua_isnil(L, -1);
            lua_pop(L, 1);
            if (otherShape) return;
            throw lua::TypeError(e.Expected(), e.Got() + " in column '" + column.key + "' of field '" + column.field + "'");
        }
        lua_pop(L, 1);
    });
    return row;
}

// InitConfig of such a table, which has no indices of its own.
template <class T>
void InitConfigReadingTwice(const lua::Table& table, Dictionary<int32_t, std::shared_ptr<T>>& configDic,
                            std::string_view twiceKey) {
    configDic.Clear();
    ForEachRow(table, [&](int32_t key, lua_State* L, int value) { configDic.Add(key, RowReadingTwice<T>(L, value, twiceKey)); });
}

template <class T>
std::shared_ptr<T> NewReadingTwice(const lua::Table& row, std::string_view twiceKey) {
    lua_State* L = row.Thread();
    lua::detail::StackGuard guard(L);
    lua::detail::PushTableOf(L, row);
    return RowReadingTwice<T>(L, -1, twiceKey);
}

}  // namespace game::CSV::detail

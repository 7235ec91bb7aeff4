#pragma once

// Reading the value on top of the stack when its Lua type is already known:
// lua_rawget and lua_rawgeti return it. Loops over many cells (a table's rows,
// a list's items) take the common shapes with one call each; every other value
// goes to Traits<T>::Get, which decides and reports as it always does. The
// shortcut only takes values that the traits would take to the same result.

#include "platform/lua/Stack.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace lua {

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Reads the top value of Lua type `type` into `out` and returns true, or
// returns false, leaving `out` as it was, for a value the traits must decide.
template <class T>
bool TryReadTop(lua_State* L, int type, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (type != LUA_TBOOLEAN) return false;
        out = lua_toboolean(L, -1) != 0;
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (type != LUA_TNUMBER) return false;
        // An integral float converts exactly, as the traits take it.
        int exact = 0;
        const lua_Integer value = lua_tointegerx(L, -1, &exact);
        if (!exact || !IntegerRange<T>::Holds(value)) return false;
        out = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (type != LUA_TNUMBER) return false;
        out = static_cast<T>(lua_tonumberx(L, -1, nullptr));
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (type != LUA_TSTRING) return false;
        std::size_t size = 0;
        const char* text = lua_tolstring(L, -1, &size);
        out.assign(text, size);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (type == LUA_TNIL || type == LUA_TNONE) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!TryReadTop(L, type, value)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsVector<T>::value && !std::is_same_v<typename T::value_type, std::uint8_t>) {
        if (type != LUA_TTABLE) return false;
        const int list = lua_gettop(L);
        const auto count = static_cast<lua_Integer>(lua_rawlen(L, list));
        T items;
        items.reserve(static_cast<std::size_t>(count));
        for (lua_Integer i = 1; i <= count; ++i) {
            typename T::value_type item{};
            const bool read = TryReadTop(L, lua_rawgeti(L, list, i), item);
            lua_settop(L, list);
            if (!read) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else {
        return false;
    }
}

}  // namespace detail

// The top value, of Lua type `type`, as Traits<T>::Get reads it (the same
// value, or the same TypeError).
template <class T>
T ReadTop(lua_State* L, int type) {
    T value{};
    if (detail::TryReadTop(L, type, value)) return value;
    return Traits<T>::Get(L, -1);
}

}  // namespace lua

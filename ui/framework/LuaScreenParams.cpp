/*
 * Converts a Lua sequence into a list of `std::any` values, one for each place.
 * `ReadLuaScreenParams` walks the table on the Lua stack and gives each value to the reader of its
 * place or else to `PlainValue`; either one reports an unreadable value by throwing, which costs
 * only that place.
 */
#include "ui/framework/LuaScreenParams.h"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/log/Log.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace game {
namespace {

std::any PlainValue(lua_State* L, int index) {
    switch (lua_type(L, index)) {
        case LUA_TNUMBER: {
            // The exact type matters, since `std::any_cast` does not convert: 5 becomes int32_t,
            // 3000000000 becomes int64_t, and 5.0, a float to Lua, becomes float.
            if (lua_isinteger(L, index)) {
                const lua_Integer value = lua_tointeger(L, index);
                if (value >= INT32_MIN && value <= INT32_MAX) return static_cast<int32_t>(value);
                return static_cast<int64_t>(value);
            }
            return static_cast<float>(lua_tonumber(L, index));
        }
        case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0;
        case LUA_TSTRING: return lua::Traits<std::string>::Get(L, index);
        case LUA_TFUNCTION: return lua::Traits<std::function<void()>>::Get(L, index);
        default: break;
    }
    if (lua::Traits<engine::Vector3>::Is(L, index)) return lua::Traits<engine::Vector3>::Get(L, index);
    if (lua::Traits<engine::Vector2>::Is(L, index)) return lua::Traits<engine::Vector2>::Get(L, index);
    throw std::runtime_error(std::string("no screen reads a ") + luaL_typename(L, index));
}

}  // namespace

ScreenParams ReadLuaScreenParams(const std::optional<lua::Table>& params, std::string_view opener,
                                 std::span<const LuaParamReader> readers) {
    ScreenParams data;
    if (!params || !params->Valid()) return data;
    lua_State* L = params->Thread();
    const int top = lua_gettop(L);
    params->Push(L);
    const int table = lua_gettop(L);
    const int64_t count = params->RawLen();
    for (int64_t place = 1; place <= count; ++place) {
        lua_rawgeti(L, table, place);
        const int value = lua_gettop(L);
        const size_t at = static_cast<size_t>(place - 1);
        const LuaParamReader reader = at < readers.size() ? readers[at] : nullptr;
        try {
            data.push_back(reader != nullptr ? reader(L, value) : PlainValue(L, value));
        } catch (const std::exception& e) {
            Log::err(fmt::format("{0}: parameter {1} is not read: {2}", opener, place, e.what()));
            // Keeps later values at their places: if the second of three fails, the result is
            // first, empty, third.
            data.emplace_back();
        }
        // Drops the value and whatever a reader left above it, so the table is on top again for
        // the next place.
        lua_settop(L, table);
    }
    lua_settop(L, top);
    return data;
}

}  // namespace game

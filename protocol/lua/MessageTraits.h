#pragma once
// Generated messages cross into Lua as the "pb" module's tables: a bound
// function that takes or returns a message takes or gives the table form
// (LuaMessage.h). Include this header wherever such a function is bound, so the
// binding sees the message's traits and not those of a bound class.
#include <concepts>
#include <stdexcept>
#include <string>

#include "platform/lua/Stack.h"
#include "protocol/MessageInfo.h"
#include "protocol/lua/LuaMessage.h"

namespace game::protocol {

template <class T>
concept GeneratedMessage = requires {
    { T::Info() } -> std::same_as<const MessageInfo&>;
};

}  // namespace game::protocol

namespace lua {

template <class T>
struct Traits<T, std::enable_if_t<game::protocol::GeneratedMessage<T>>> {
    static constexpr bool kBound = false;
    static const char* Name() { return T::Info().name; }
    static void Push(lua_State* L, const T& value) { game::protocol::PushMessageTable(L, T::Info(), &value); }
    static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TTABLE; }
    // A table that does not fit the message fails the call with the message's name and the
    // field's path.
    static T Get(lua_State* L, int index) {
        if (!Is(L, index)) throw TypeError(Name(), detail::TypeNameAt(L, index));
        T message;
        try {
            game::protocol::ReadMessageTable(L, index, T::Info(), &message);
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(std::string(Name()) + ": " + e.what());
        }
        return message;
    }
};

}  // namespace lua

#pragma once
// Generated messages cross into Lua as the "pb" module's tables: a bound
// function that takes or returns a message takes or gives the table form
// (LuaMessage.h). Include this header wherever such a function is bound, so the
// binding sees the message's traits and not those of a bound class.
#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/lua/Stack.h"
#include "protocol/MessageInfo.h"
#include "protocol/lua/LuaMessage.h"

namespace game::protocol {

template <class T>
concept GeneratedMessage = requires {
    { T::Info() } -> std::same_as<const MessageInfo&>;
};

// Messages that compiled code shares (a record by shared pointer, a list by shared
// pointer, an entry found by pointer) cross as a copy: a bound getter returns
// CopyOf(...), which Lua reads as the table, or nil when there is nothing. A script's
// change to the table stays in the table.
template <GeneratedMessage T>
std::optional<T> CopyOf(const T* message) {
    return message ? std::optional<T>(*message) : std::nullopt;
}
template <GeneratedMessage T>
std::optional<T> CopyOf(const std::shared_ptr<T>& message) {
    return CopyOf(message.get());
}
template <GeneratedMessage T>
std::optional<std::vector<T>> CopyOf(const std::shared_ptr<std::vector<T>>& list) {
    return list ? std::optional<std::vector<T>>(*list) : std::nullopt;
}

// A bound setter's side of a shared record: a table becomes a new record, nil none.
template <GeneratedMessage T>
std::shared_ptr<T> SharedOf(std::optional<T> message) {
    return message ? std::make_shared<T>(std::move(*message)) : nullptr;
}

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

#pragma once

// The parameters a Lua script opens a screen or starts a tip with, given as one sequence,
// made into the values the compiled screen reads at each place.

#include <any>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/lua/Lua.h"
#include "protocol/lua/LuaMessage.h"
#include "ui/framework/ScreenParams.h"

namespace game {

// Reads the script's value at stack `index` into what a screen reads at one place;
// throws std::runtime_error for a value it cannot read.
using LuaParamReader = std::any (*)(lua_State* L, int index);

// A table read as the message M (the form the scripts' "pb" module decodes to), held
// shared as MessageOf reads it.
template <class M>
std::any ReadLuaMessageParam(lua_State* L, int index) {
    auto message = std::make_shared<M>();
    protocol::ReadMessageTable(L, index, M::Info(), message.get());
    return message;
}

// Each value of the sequence `params` (none when absent), in order. Place i is read by
// `readers[i]` when there is one and it is not null; otherwise an integer becomes int32_t
// (int64_t outside its range), another number float, a boolean bool, a text std::string,
// a Vector2 or Vector3 its value, a function a std::function<void()> that calls it. A
// value that its place cannot read is logged with `opener` and the place and stays an
// empty value, which the screen takes as a missing parameter.
ScreenParams ReadLuaScreenParams(const std::optional<lua::Table>& params, std::string_view opener,
                                 std::span<const LuaParamReader> readers = {});

}  // namespace game

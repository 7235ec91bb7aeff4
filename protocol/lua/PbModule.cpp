/*
 * Builds the "pb" module, which encodes and decodes messages by class name and maps command ids to
 * names. Encode goes from table to message object to bytes, Decode the other way, with AnyMessage
 * holding an object whose class is known only at run time. Wrong arguments are thrown, while bytes
 * that fail to decode are returned to the script as nil and a reason.
 */
#include "protocol/lua/PbModule.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/lua/Bindings.h"
#include "platform/lua/Callable.h"
#include "platform/lua/State.h"
#include "protocol/AnyMessage.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"
#include "protocol/lua/LuaMessage.h"

namespace game::protocol {

namespace {

// The functions run inside the binding's trampoline: a failure is thrown and
// becomes a Lua error once these frames are gone. No luaL_check* here, since
// those raise Lua errors across C++ frames.

const MessageInfo& MessageNamed(lua_State* L, const char* function) {
    // A number would pass lua_tostring by being converted, so only a real string is let through.
    if (lua_type(L, 1) != LUA_TSTRING)
        throw std::runtime_error(std::string(function) + ": message name expected, got " + luaL_typename(L, 1));
    const char* name = lua_tostring(L, 1);
    const MessageInfo* info = FindMessage(name);
    if (!info) throw std::runtime_error(std::string(function) + ": no message named '" + name + "'");
    return *info;
}

int Encode(lua_State* L) {
    const MessageInfo& info = MessageNamed(L, "pb.encode");
    const std::string where = std::string("pb.encode(") + info.name + ")";
    if (lua_type(L, 2) != LUA_TTABLE) throw std::runtime_error(where + ": table expected, got " + luaL_typename(L, 2));
    AnyMessage message(info);
    try {
        ReadMessageTable(L, 2, info, message.Get());
    } catch (const std::runtime_error& e) {
        // Puts the call in front of the field's path, as in "pb.encode(Name): items[2].count:
        // ...".
        throw std::runtime_error(where + ": " + e.what());
    }
    std::vector<uint8_t> bytes;
    EncodeMessage(info, message.Get(), bytes);
    lua_pushlstring(L, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return 1;
}

int Decode(lua_State* L) {
    const MessageInfo& info = MessageNamed(L, "pb.decode");
    if (lua_type(L, 2) != LUA_TSTRING)
        throw std::runtime_error(std::string("pb.decode(") + info.name + "): bytes expected, got " +
                                 luaL_typename(L, 2));
    size_t size = 0;
    // Points into the Lua string, which argument 2 keeps alive on the stack while it is decoded.
    const char* bytes = lua_tolstring(L, 2, &size);
    DecodeError error;
    const AnyMessage message = DecodeAny(info, ByteView(reinterpret_cast<const uint8_t*>(bytes), size), &error);
    if (!message) {
        lua_pushnil(L);
        lua_pushstring(L, (std::string("pb.decode(") + info.name + "): " + error.message).c_str());
        return 2;
    }
    PushMessageTable(L, info, message.Get());
    return 1;
}

int MessageOf(lua_State* L) {
    int exact = 0;
    const lua_Integer id = lua_tointegerx(L, 1, &exact);
    // lua_tointegerx also converts numeric strings, hence the separate type test; a fraction
    // clears `exact`.
    if (lua_type(L, 1) != LUA_TNUMBER || !exact) throw std::runtime_error("pb.messageof: command id expected");
    // Checked before narrowing: 4294967297 would otherwise wrap to 1 and find another command. Ids
    // outside int32 give nil, like unknown ones.
    const MessageInfo* info =
        id >= INT32_MIN && id <= INT32_MAX ? FindMessageByCommand(static_cast<int32_t>(id)) : nullptr;
    if (info)
        lua_pushstring(L, info->name);
    else
        lua_pushnil(L);
    return 1;
}

// The function is a template argument, so the lambda captures nothing.
template <int (*F)(lua_State*)>
void SetFunction(lua_State* L, const char* name) {
    lua::detail::PushNative(L, std::string("pb.") + name, [](lua_State* state) { return F(state); });
    lua_setfield(L, -2, name);
}

// Exists for its initializer, which adds the module during static initialization.
[[maybe_unused]] const bool kBuiltIn = lua::Bindings::AddModule("pb", &OpenPbModule);

}  // namespace

int OpenPbModule(lua_State* L) {
    // Room for the three functions and PBCMD.
    lua_createtable(L, 0, 4);
    SetFunction<Encode>(L, "encode");
    SetFunction<Decode>(L, "decode");
    SetFunction<MessageOf>(L, "messageof");
    const auto commands = Commands();
    lua_createtable(L, 0, static_cast<int>(commands.size()));
    for (const CommandEntry& command : commands) {
        lua_pushinteger(L, command.id);
        lua_setfield(L, -2, command.name);
    }
    // Pops the finished command table into the module, which is left on top as the single result.
    lua_setfield(L, -2, "PBCMD");
    return 1;
}

void RegisterPbModule(lua::State& state) { state.Preload("pb", &OpenPbModule); }

}  // namespace game::protocol

#pragma once
// The Lua module "pb" (docs/protocol.md):
//   pb.encode(name, table) -> bytes
//   pb.decode(name, bytes) -> table, or nil and the reason on a decoding failure
//   pb.PBCMD               -> table of every command id by member name
//   pb.messageof(id)       -> the name of the message class of a command id, or nil
#include <lua.hpp>

namespace lua {
class State;
}

namespace game::protocol {

// Makes `require "pb"` return the module in `state`.
void RegisterPbModule(lua::State& state);

// The module's opener, a lua_CFunction for package.preload.
int OpenPbModule(lua_State* L);

}  // namespace game::protocol

#pragma once

namespace game {

// Registers the Lua bindings of the network (NetworkManager and its socket
// callbacks, EServerType, PingMgr, KestaPing.PingServer, Player.PlayerManager,
// C2SNet, ServerTimeUtil, ProtoBufSerializer, LuaSoketStub) with every Lua
// state made from now on, the patch interpreter's included. Call
// it before the script manager creates its state: a static library keeps a
// binding only when something names it.
void RegisterNetworkBindings();

}  // namespace game

#pragma once

namespace game {

// Registers the Lua bindings of the network (NetworkManager, EServerType,
// PingMgr, Player.PlayerManager) with every Lua state made from now on. Call
// it before the script manager creates its state: a static library keeps a
// binding only when something names it.
void RegisterNetworkBindings();

}  // namespace game

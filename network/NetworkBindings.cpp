#include "network/NetworkBindings.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "network/NetworkManager.h"
#include "network/PingMgr.h"
#include "network/PlayerManager.h"
#include "platform/lua/Lua.h"

LUA_BINDING(NetworkManager) {
  using game::EServerType;
  using game::NetworkManager;
  using Bytes = std::vector<uint8_t>;
  lua::Enum<EServerType>(state, "EServerType")
      .Value("None", EServerType::None)
      .Value("LogicServer", EServerType::LogicServer)
      .Value("BattleServer", EServerType::BattleServer)
      .Value("ChatServer", EServerType::ChatServer);
  lua::Class<NetworkManager, engine::Behaviour>(state, "NetworkManager")
      .StaticProperty("Instance", [] { return &NetworkManager::Instance(); })
      .Method("Connect", &NetworkManager::Connect)
      .Method("ConnetBattleServer", &NetworkManager::ConnetBattleServer)
      .Method("ConnetChatServer", &NetworkManager::ConnetChatServer)
      .Method("CloseGameServer", &NetworkManager::CloseGameServer)
      .Method("CloseBattleServer", &NetworkManager::CloseBattleServer)
      .Method("CloseChatServer", &NetworkManager::CloseChatServer)
      .Method("CleanUp", &NetworkManager::CleanUp)
      .Method("ReTryConnect", &NetworkManager::ReTryConnect)
      .Method("GetNetConnectState", &NetworkManager::GetNetConnectState)
      .Method("IsCanConnetChat", &NetworkManager::IsCanConnetChat)
      .Method("SetLuaCallBack", &NetworkManager::SetLuaCallBack)
      .Method("SetLuaCallBack_Battle", &NetworkManager::SetLuaCallBack_Battle)
      .Method("SetLuaCallBack_Chat", &NetworkManager::SetLuaCallBack_Chat)
      .Method("MainSend", [](NetworkManager& m, int32_t code, const Bytes& message) { m.MainSend(code, message); })
      .Method("BattleSend", [](NetworkManager& m, int32_t code, const Bytes& message) { m.BattleSend(code, message); })
      .Method("ChatSend", [](NetworkManager& m, int32_t code, const Bytes& message) { m.ChatSend(code, message); })
      .Method("SendPingByServerType", [](NetworkManager& m, EServerType type) { m.SendPingByServerType(type); })
      .Property("m_BattleToken", [](const NetworkManager& m) { return m.BattleToken(); })
      .Property("m_MatchRoomID", &NetworkManager::MatchRoomID)
      .Property("m_IsReConnect", &NetworkManager::IsReConnect);
}

LUA_BINDING(PingMgr) {
  using game::PingMgr;
  lua::Class<PingMgr, engine::Behaviour>(state, "PingMgr")
      .StaticProperty("Instance", [] { return &PingMgr::Instance(); })
      .Method("StartLogicPing", &PingMgr::StartLogicPing)
      .Method("StopLogicPing", &PingMgr::StopLogicPing)
      .Method("StartBattlePing", &PingMgr::StartBattlePing)
      .Method("StopBattlePing", &PingMgr::StopBattlePing)
      .Method("StartChatPing", &PingMgr::StartChatPing)
      .Method("StopChatPing", &PingMgr::StopChatPing)
      .Method("Clear", &PingMgr::Clear);
}

LUA_BINDING(PlayerManager) {
  using game::Player::PlayerManager;
  lua::Class<PlayerManager>(state, "Player.PlayerManager")
      .StaticProperty("Instance", [] { return &PlayerManager::Instance(); })
      .Method("CacheAccount", &PlayerManager::CacheAccount)
      .Method("GetAccountFromCache",
              [](const PlayerManager& m) {
                std::tuple<std::string, std::string> account;
                m.GetAccountFromCache(std::get<0>(account), std::get<1>(account));
                return account;
              })
      .Method("CacheServer", &PlayerManager::CacheServer)
      .Method("GetServerNameFromChache", &PlayerManager::GetServerNameFromChache)
      .Method("SetPlayerID", &PlayerManager::SetPlayerID)
      .Method("GetPlayerID", &PlayerManager::GetPlayerID)
      .Method("SetPlayerLv", &PlayerManager::SetPlayerLv)
      .Method("GetPlayerLv", &PlayerManager::GetPlayerLv)
      .Method("SetGensId", &PlayerManager::SetGensId)
      .Method("GetGensId", &PlayerManager::GetGensId)
      .Method("SetGalaxyPower", &PlayerManager::SetGalaxyPower)
      .Method("GetGalaxyPower", &PlayerManager::GetGalaxyPower)
      .Method("AddHexData", &PlayerManager::AddHexData)
      .Method("GetHexData", &PlayerManager::GetHexData)
      .Method("GetPrepare", &PlayerManager::GetPrepare);
}

namespace game {

void RegisterNetworkBindings() {
  lua::Bindings::Add("NetworkManager", &LuaBind_NetworkManager);
  lua::Bindings::Add("PingMgr", &LuaBind_PingMgr);
  lua::Bindings::Add("PlayerManager", &LuaBind_PlayerManager);
}

}  // namespace game

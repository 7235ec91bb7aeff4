#include "network/NetworkBindings.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "network/C2SNet.h"
#include "network/NetworkManager.h"
#include "network/PingMgr.h"
#include "network/PlayerManager.h"
#include "network/ProtoBufSerializer.h"
#include "network/ServerTimeUtil.h"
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
        .Method("BattleSend",
                [](NetworkManager& m, int32_t code, const Bytes& message) { m.BattleSend(code, message); })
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

// The owner callbacks of the connections, as method patches receive them.
LUA_BINDING(NetworkSocketCallbacks) {
    using game::NetworkManager;
    lua::Class<NetworkManager::SocketCallback>(state, "NetworkManager.SocketCallback")
        .Method("SetLuaCallBack", &NetworkManager::SocketCallback::SetLuaCallBack);
    lua::Class<NetworkManager::LuaSocketCallback, NetworkManager::SocketCallback>(state,
                                                                                  "NetworkManager.LuaSocketCallback");
    lua::Class<NetworkManager::BattleSocketCallback, NetworkManager::SocketCallback>(
        state, "NetworkManager.BattleSocketCallback");
    lua::Class<NetworkManager::ChatSocketCallback, NetworkManager::SocketCallback>(state,
                                                                                   "NetworkManager.ChatSocketCallback");
}

LUA_BINDING(LuaSoketStub) {
    lua::Class<game::IInPacket>(state, "IInPacket").Method("DecodeINT", &game::IInPacket::DecodeINT);
    lua::Class<game::LuaSoketStub>(state, "LuaSoketStub")
        .Method("SetReceivedCallBack", &game::LuaSoketStub::SetReceivedCallBack)
        .Method("CanProcessPacket", &game::LuaSoketStub::CanProcessPacket);
}

LUA_BINDING(C2SNet) {
    using game::C2SNet;
    lua::Class<C2SNet, engine::Behaviour>(state, "C2SNet")
        .StaticProperty("Instance", [] { return &C2SNet::Instance(); })
        .Method("C2SGetAllGalaxyInfo", &C2SNet::C2SGetAllGalaxyInfo)
        .Method("C2SGetAllGalaxyDoors", &C2SNet::C2SGetAllGalaxyDoors)
        .Method("C2SGetGensGalaxyPorts", &C2SNet::C2SGetGensGalaxyPorts)
        .Method("C2SGalaxyMark", &C2SNet::C2SGalaxyMark)
        .Method("C2SGetMarkGalaxy", &C2SNet::C2SGetMarkGalaxy)
        .Method("C2SCostShipPrepare", &C2SNet::C2SCostShipPrepare)
        .Method("C2SRecoveryAllEnergy", &C2SNet::C2SRecoveryAllEnergy)
        .Method("C2SRecoveryEnergy", &C2SNet::C2SRecoveryEnergy)
        .Method("C2SPlanetPullBack", &C2SNet::C2SPlanetPullBack)
        .Method("C2SGensGalaxyPortSkip", &C2SNet::C2SGensGalaxyPortSkip)
        .Method("C2SChallengeMonsterMine", &C2SNet::C2SChallengeMonsterMine)
        .Method("C2SChallengeMonsterMineResult", &C2SNet::C2SChallengeMonsterMineResult)
        .Method("C2SGetSelfPlayerStarPort", &C2SNet::C2SGetSelfPlayerStarPort);
}

LUA_BINDING(PingServer) {
    using game::KestaPing::PingServer;
    lua::Class<PingServer>(state, "KestaPing.PingServer")
        .Property("IsActive", &PingServer::IsActive)
        .Property("TickTime", &PingServer::TickTime)
        .Property("PingLoseCount", &PingServer::PingLoseCount)
        .Property("PingDelayCount", &PingServer::PingDelayCount)
        .Property("IsThreadBack", &PingServer::IsThreadBack)
        .Property("IsCanSend", &PingServer::IsCanSend);
}

LUA_BINDING(ServerTimeUtil) {
    using game::ServerTimeUtil;
    lua::Class<ServerTimeUtil>(state, "ServerTimeUtil")
        .StaticProperty("Instance", [] { return &ServerTimeUtil::Instance(); })
        .Method("GetLocalTime", &ServerTimeUtil::GetLocalTime)
        .Method("GetServerTime", &ServerTimeUtil::GetServerTime)
        .Method("GetBattleServerTime", &ServerTimeUtil::GetBattleServerTime)
        .Method("SyncServerIntervalTime", &ServerTimeUtil::SyncServerIntervalTime)
        .Method("SyncBattleServerIntervalTime", &ServerTimeUtil::SyncBattleServerIntervalTime)
        .Method("Clear", &ServerTimeUtil::Clear);
}

LUA_BINDING(ProtoBufSerializer) {
    using game::ProtoBufSerializer;
    lua::Class<ProtoBufSerializer>(state, "ProtoBufSerializer")
        .StaticProperty("Instance", [] { return &ProtoBufSerializer::Instance(); })
        .Method("Init", &ProtoBufSerializer::Init)
        .Method("Clear", &ProtoBufSerializer::Clear);
}

namespace game {

void RegisterNetworkBindings() {
    lua::Bindings::Add("NetworkManager", &LuaBind_NetworkManager);
    lua::Bindings::Add("PingMgr", &LuaBind_PingMgr);
    lua::Bindings::Add("PlayerManager", &LuaBind_PlayerManager);
    lua::Bindings::Add("NetworkSocketCallbacks", &LuaBind_NetworkSocketCallbacks);
    lua::Bindings::Add("LuaSoketStub", &LuaBind_LuaSoketStub);
    lua::Bindings::Add("C2SNet", &LuaBind_C2SNet);
    lua::Bindings::Add("PingServer", &LuaBind_PingServer);
    lua::Bindings::Add("ServerTimeUtil", &LuaBind_ServerTimeUtil);
    lua::Bindings::Add("ProtoBufSerializer", &LuaBind_ProtoBufSerializer);
}

}  // namespace game

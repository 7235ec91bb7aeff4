/*
 * Describes the network classes to Lua. Each LUA_BINDING block defines a LuaBind_ function that
 * declares one group of types on `state`, and RegisterNetworkBindings at the end hands those
 * functions to lua::Bindings under a name. The quoted strings are the names scripts use, so they
 * must keep their spelling, odd ones such as "ConnetChatServer" included, even when the C++ side
 * is renamed. Singletons are offered through an Instance property that returns the object's
 * address, not a copy.
 */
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
    // The values are listed by hand, so an enumerator added to EServerType has no name in Lua
    // until it gets a line here. Scripts need them for SendPingByServerType below.
    lua::Enum<EServerType>(state, "EServerType")
        .Value("None", EServerType::None)
        .Value("LogicServer", EServerType::LogicServer)
        .Value("BattleServer", EServerType::BattleServer)
        .Value("ChatServer", EServerType::ChatServer);
    // Most methods are bound by address, so their C++ signature is what a script has to match. The
    // three sends and SendPingByServerType go through lambdas, which pin down the argument list: a
    // send takes an int32_t id and the message as a byte vector, and nothing more. A pointer to a
    // member could not do that for an overloaded method, nor carry default arguments.
    // m_BattleToken is given a getter alone.
    lua::Class<NetworkManager, engine::Behaviour>(state, "NetworkManager")
        .StaticProperty("Instance", [] { return &NetworkManager::Instance(); })
        .Method<&NetworkManager::Connect>("Connect")
        .Method<&NetworkManager::ConnetBattleServer>("ConnetBattleServer")
        .Method<&NetworkManager::ConnetChatServer>("ConnetChatServer")
        .Method<&NetworkManager::CloseGameServer>("CloseGameServer")
        .Method<&NetworkManager::CloseBattleServer>("CloseBattleServer")
        .Method<&NetworkManager::CloseChatServer>("CloseChatServer")
        .Method<&NetworkManager::CleanUp>("CleanUp")
        .Method<&NetworkManager::ReTryConnect>("ReTryConnect")
        .Method<&NetworkManager::GetNetConnectState>("GetNetConnectState")
        .Method<&NetworkManager::IsCanConnetChat>("IsCanConnetChat")
        .Method<&NetworkManager::SetLuaCallBack>("SetLuaCallBack")
        .Method<&NetworkManager::SetLuaCallBack_Battle>("SetLuaCallBack_Battle")
        .Method<&NetworkManager::SetLuaCallBack_Chat>("SetLuaCallBack_Chat")
        .Method<[](NetworkManager& m, int32_t code, const Bytes& message) { m.MainSend(code, message); }>("MainSend")
        .Method<[](NetworkManager& m, int32_t code, const Bytes& message) { m.BattleSend(code, message); }>(
            "BattleSend")
        .Method<[](NetworkManager& m, int32_t code, const Bytes& message) { m.ChatSend(code, message); }>("ChatSend")
        .Method<[](NetworkManager& m, EServerType type) { m.SendPingByServerType(type); }>("SendPingByServerType")
        .Property("m_BattleToken", [](const NetworkManager& m) { return m.BattleToken(); })
        .Property("m_MatchRoomID", &NetworkManager::MatchRoomID)
        .Property("m_IsReConnect", &NetworkManager::IsReConnect);
}

LUA_BINDING(PingMgr) {
    using game::PingMgr;
    // The second template argument names the C++ base, as for NetworkManager and C2SNet; the plain
    // classes further down, such as PlayerManager, leave it out.
    lua::Class<PingMgr, engine::Behaviour>(state, "PingMgr")
        .StaticProperty("Instance", [] { return &PingMgr::Instance(); })
        .Method<&PingMgr::StartLogicPing>("StartLogicPing")
        .Method<&PingMgr::StopLogicPing>("StopLogicPing")
        .Method<&PingMgr::StartBattlePing>("StartBattlePing")
        .Method<&PingMgr::StopBattlePing>("StopBattlePing")
        .Method<&PingMgr::StartChatPing>("StartChatPing")
        .Method<&PingMgr::StopChatPing>("StopChatPing")
        .Method<&PingMgr::Clear>("Clear");
}

LUA_BINDING(PlayerManager) {
    using game::Player::PlayerManager;
    // The type name carries the prefix "Player.", after the C++ namespace, while the key it is
    // registered under at the end is plain "PlayerManager". The two strings are independent, and
    // changing one does not change the other.
    lua::Class<PlayerManager>(state, "Player.PlayerManager")
        .StaticProperty("Instance", [] { return &PlayerManager::Instance(); })
        .Method<&PlayerManager::CacheAccount>("CacheAccount")
        .Method<([](const PlayerManager& m) {
            // The C++ method returns its two strings through reference parameters, so this wrapper
            // supplies the storage and returns both as one tuple. They start out empty, so
            // whatever the call does not fill comes back as an empty string.
            std::tuple<std::string, std::string> account;
            m.GetAccountFromCache(std::get<0>(account), std::get<1>(account));
            return account;
        })>("GetAccountFromCache")
        .Method<&PlayerManager::CacheServer>("CacheServer")
        .Method<&PlayerManager::GetServerNameFromChache>("GetServerNameFromChache")
        .Method<&PlayerManager::SetPlayerID>("SetPlayerID")
        .Method<&PlayerManager::GetPlayerID>("GetPlayerID")
        .Method<&PlayerManager::SetPlayerLv>("SetPlayerLv")
        .Method<&PlayerManager::GetPlayerLv>("GetPlayerLv")
        .Method<&PlayerManager::SetGensId>("SetGensId")
        .Method<&PlayerManager::GetGensId>("GetGensId")
        .Method<&PlayerManager::SetGalaxyPower>("SetGalaxyPower")
        .Method<&PlayerManager::GetGalaxyPower>("GetGalaxyPower")
        .Method<&PlayerManager::AddHexData>("AddHexData")
        .Method<&PlayerManager::GetHexData>("GetHexData")
        .Method<&PlayerManager::GetPrepare>("GetPrepare");
}

// The owner callbacks of the connections, as method patches receive them.
LUA_BINDING(NetworkSocketCallbacks) {
    using game::NetworkManager;
    // SetLuaCallBack is bound once, on the base. The three classes after it name this one as their
    // base and list nothing of their own, so a method meant for all of them belongs here.
    lua::Class<NetworkManager::SocketCallback>(state, "NetworkManager.SocketCallback")
        .Method<&NetworkManager::SocketCallback::SetLuaCallBack>("SetLuaCallBack");
    lua::Class<NetworkManager::LuaSocketCallback, NetworkManager::SocketCallback>(state,
                                                                                  "NetworkManager.LuaSocketCallback");
    lua::Class<NetworkManager::BattleSocketCallback, NetworkManager::SocketCallback>(
        state, "NetworkManager.BattleSocketCallback");
    lua::Class<NetworkManager::ChatSocketCallback, NetworkManager::SocketCallback>(state,
                                                                                   "NetworkManager.ChatSocketCallback");
}

LUA_BINDING(LuaSoketStub) {
    // LuaSoketStub::ProcessPacket hands its hook a pointer to the packet, which is where a patch
    // meets this type. DecodeINT is bound but DecodeToStream is not, so a script can read integers
    // such as the id, but not fetch the body through this type.
    lua::Class<game::IInPacket>(state, "IInPacket").Method<&game::IInPacket::DecodeINT>("DecodeINT");
    // A script can set the callback and ask whether an id goes to Lua. ProcessPacket is not bound,
    // so it cannot push a packet through the stub from here.
    lua::Class<game::LuaSoketStub>(state, "LuaSoketStub")
        .Method<&game::LuaSoketStub::SetReceivedCallBack>("SetReceivedCallBack")
        .Method<&game::LuaSoketStub::CanProcessPacket>("CanProcessPacket");
}

LUA_BINDING(C2SNet) {
    using game::C2SNet;
    // Binding by address takes each request's parameters straight from its C++ declaration:
    // changing a signature changes what scripts must pass, with no edit here to show it. If one of
    // these names gains an overload, `&C2SNet::name` becomes ambiguous and needs a lambda like the
    // sends of NetworkManager.
    lua::Class<C2SNet, engine::Behaviour>(state, "C2SNet")
        .StaticProperty("Instance", [] { return &C2SNet::Instance(); })
        .Method<&C2SNet::C2SGetAllGalaxyInfo>("C2SGetAllGalaxyInfo")
        .Method<&C2SNet::C2SGetAllGalaxyDoors>("C2SGetAllGalaxyDoors")
        .Method<&C2SNet::C2SGetGensGalaxyPorts>("C2SGetGensGalaxyPorts")
        .Method<&C2SNet::C2SGalaxyMark>("C2SGalaxyMark")
        .Method<&C2SNet::C2SGetMarkGalaxy>("C2SGetMarkGalaxy")
        .Method<&C2SNet::C2SCostShipPrepare>("C2SCostShipPrepare")
        .Method<&C2SNet::C2SRecoveryAllEnergy>("C2SRecoveryAllEnergy")
        .Method<&C2SNet::C2SRecoveryEnergy>("C2SRecoveryEnergy")
        .Method<&C2SNet::C2SPlanetPullBack>("C2SPlanetPullBack")
        .Method<&C2SNet::C2SGensGalaxyPortSkip>("C2SGensGalaxyPortSkip")
        .Method<&C2SNet::C2SChallengeMonsterMine>("C2SChallengeMonsterMine")
        .Method<&C2SNet::C2SChallengeMonsterMineResult>("C2SChallengeMonsterMineResult")
        .Method<&C2SNet::C2SGetSelfPlayerStarPort>("C2SGetSelfPlayerStarPort");
}

LUA_BINDING(PingServer) {
    using game::KestaPing::PingServer;
    // Has neither an Instance nor methods, just properties, so a script can inspect a PingServer
    // it has been handed but cannot get hold of one through this type.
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
    // The battle server has its own getter and sync method beside the general pair, so scripts
    // must not mix them: a value synced through one pair is meant to be read through the same
    // pair.
    lua::Class<ServerTimeUtil>(state, "ServerTimeUtil")
        .StaticProperty("Instance", [] { return &ServerTimeUtil::Instance(); })
        .Method<&ServerTimeUtil::GetLocalTime>("GetLocalTime")
        .Method<&ServerTimeUtil::GetServerTime>("GetServerTime")
        .Method<&ServerTimeUtil::GetBattleServerTime>("GetBattleServerTime")
        .Method<&ServerTimeUtil::SyncServerIntervalTime>("SyncServerIntervalTime")
        .Method<&ServerTimeUtil::SyncBattleServerIntervalTime>("SyncBattleServerIntervalTime")
        .Method<&ServerTimeUtil::Clear>("Clear");
}

LUA_BINDING(ProtoBufSerializer) {
    using game::ProtoBufSerializer;
    // Offers no encoding or decoding to scripts, which fits the sends of NetworkManager: those
    // take a message as finished bytes.
    lua::Class<ProtoBufSerializer>(state, "ProtoBufSerializer")
        .StaticProperty("Instance", [] { return &ProtoBufSerializer::Instance(); })
        .Method<&ProtoBufSerializer::Init>("Init")
        .Method<&ProtoBufSerializer::Clear>("Clear");
}

namespace game {

// Every LUA_BINDING block above needs its line here. A block without one still compiles, but this
// function does not register it, and its types stay missing from Lua.
void RegisterNetworkBindings() {
    lua::Bindings::Add("NetworkManager", &LuaBind_NetworkManager);
    lua::Bindings::Add("PingMgr", &LuaBind_PingMgr);
    lua::Bindings::Add("PlayerManager", &LuaBind_PlayerManager);
    // One key can cover several types: this one brings in the callback base and its three derived
    // classes.
    lua::Bindings::Add("NetworkSocketCallbacks", &LuaBind_NetworkSocketCallbacks);
    // Brings in IInPacket as well, which has no key of its own.
    lua::Bindings::Add("LuaSoketStub", &LuaBind_LuaSoketStub);
    lua::Bindings::Add("C2SNet", &LuaBind_C2SNet);
    lua::Bindings::Add("PingServer", &LuaBind_PingServer);
    lua::Bindings::Add("ServerTimeUtil", &LuaBind_ServerTimeUtil);
    lua::Bindings::Add("ProtoBufSerializer", &LuaBind_ProtoBufSerializer);
}

}  // namespace game

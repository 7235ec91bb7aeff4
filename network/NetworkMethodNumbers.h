#pragma once

// Method numbers of the patch hooks in network/ (docs/hotfix.md): a block of 100
// per class, appended, never reused. Templates, operations that take a message
// (messages have no Lua form), operations that the heartbeat thread runs (a
// patch runs in the patch interpreter, which is the main thread's), the clock
// reads that pools and threads make, the socket and its frame helpers (their
// work runs on the io thread too) and the proxies carry none.

#include <cstdint>

namespace game::methods {

enum class NetworkManager : std::int32_t {
    Connect = 403001,
    ConnetBattleServer,
    ConnetChatServer,
    CloseGameServer,
    CloseBattleServer,
    CloseChatServer,
    CleanUp,
    ReTryConnect,
    GetNetConnectState,
    IsCanConnetChat,
    SetLuaCallBack,
    SetLuaCallBack_Battle,
    SetLuaCallBack_Chat,
    MainSend,
    BattleSend,
    ChatSend,
    Update,
    Clear,
    SendGm,
    SendVoice,
};

enum class LuaSocketCallback : std::int32_t {
    OnConnectSuccess = 403101,
    OnConnectError,
    OnClose,
};

enum class BattleSocketCallback : std::int32_t {
    OnConnectSuccess = 403201,
    OnConnectError,
    OnClose,
};

enum class ChatSocketCallback : std::int32_t {
    OnConnectSuccess = 403301,
    OnConnectError,
    OnClose,
};

enum class SocketCallback : std::int32_t {
    SetLuaCallBack = 403401,
};

enum class C2SNet : std::int32_t {
    C2SGetAllGalaxyInfo = 403501,
    C2SGetAllGalaxyDoors,
    C2SGetGensGalaxyPorts,
    C2SGalaxyMark,
    C2SGetMarkGalaxy,
    C2SCostShipPrepare,
    C2SRecoveryAllEnergy,
    C2SRecoveryEnergy,
    C2SPlanetPullBack,
    C2SGensGalaxyPortSkip,
    C2SChallengeMonsterMine,
    C2SChallengeMonsterMineResult,
    C2SGetSelfPlayerStarPort,
    Clear,
};

enum class LuaSoketStub : std::int32_t {
    SetReceivedCallBack = 404001,
    CanProcessPacket,
    ProcessPacket,
};

enum class PingMgr : std::int32_t {
    StartLogicPing = 405001,
    StopLogicPing,
    StartBattlePing,
    StopBattlePing,
    StartChatPing,
    StopChatPing,
    OnS2CPing,
    OnS2CFightPing,
    CtrlNetWorkTip,
    Clear,
    Update,
    OnApplicationPause,
    QueuePing,
    OnPingTimeout,
};

enum class PingServer : std::int32_t {
    SetIsActive = 405101,
    SendPing,
    ReceivePing,
    Reset,
};

enum class ServerTimeUtil : std::int32_t {
    SyncServerIntervalTime = 405201,
    SyncBattleServerIntervalTime,
    Clear,
};

enum class PlayerManager : std::int32_t {
    CacheAccount = 408001,
    GetAccountFromCache,
    CacheServer,
    GetServerNameFromChache,
    SetPlayerID,
    GetPlayerID,
    SetPlayerLv,
    GetPlayerLv,
    SetGensId,
    GetGensId,
    SetGalaxyPower,
    GetGalaxyPower,
    AddHexData,
    GetHexData,
    GetPrepare,
    Clear,
};

enum class ProtoBufSerializer : std::int32_t {
    Init = 409001,
    Clear,
};

enum class ProtoFactory : std::int32_t {
    ClearProtoPool = 409101,
};

enum class LogicServerStub_Base : std::int32_t {
    CanProcessPacket = 403601,
    ProcessPacket,
};

enum class BattleServerStub_Base : std::int32_t {
    CanProcessPacket = 403701,
    ProcessPacket,
};

}  // namespace game::methods

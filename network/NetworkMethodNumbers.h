#pragma once

// Method numbers of the patch hooks in network/ (docs/hotfix.md): a block of 100
// per class, appended, never reused. Templates, operations that take a message
// (messages have no Lua form), operations that the heartbeat thread runs (a
// patch runs in the patch interpreter, which is the main thread's), the clock
// reads that pools and threads make and the proxies carry none. The socket and
// its frame helpers carry hooks, which take effect on the main thread only
// (PatchRegistry.h); those of their operations that return a value with no Lua
// form (a packet, a byte span, a taken frame, an append result) carry none.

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

enum class DisarmableTimer : std::int32_t {
    Arm = 403801,
    Disarm,
};

enum class BattleServerStub_Base : std::int32_t {
    CanProcessPacket = 403701,
    ProcessPacket,
};

enum class CSClientSocket : std::int32_t {
    SetCallback = 409201,
    AddStub,
    ClearStubs,
    HasSocket,
    Generation,
    IsValid,
    Start,
    ResetContext,
    ShutdownSocket,
    SetLatch,
    LatchedErrorPending,
    TakeLatchedError,
    OnConnectCompleted,
    StartGreetingRead,
    PollGreeting,
    OnGreetingReceived,
    OnPollRead,
    ArmReadableWait,
    WatchReadable,
    OnReadable,
    OnDataRead,
    Send,
    DirectlySend,
    SocketSend,
    WriteOrHold,
    HoldQueuedPieces,
    OnHoldEnded,
    GatherQueuedPieces,
    DropWritten,
    WriteQueuedPieces,
    // 409231 was the completion of an asio write, replaced by OnWritable; numbers are not reused.
    HandleSendError = 409232,
    OnPollWrite,
    TakeFrames,
    Deliver,
    PeekAllPackets,
    Close,
    CloseOnFailure,
    DeadlinePassed,
    Update,
    HasFramesToDeliver,
    OnWritable,
    Park,
    Unpark,
    Handle,
};

enum class CSInPacket : std::int32_t {
    Clear = 409301,
    DecodeBYTE,
    DecodeINT,
    SetOffset,
    MakeRoom,
    RawAppendBuffer,
    CompleteHeader,
    AppendWholeFrame,
    Decrypt,
};

enum class CSOutPacket : std::int32_t {
    EnlargeBuffer = 409401,
    EncodeINT,
    EncodeBuffer,
    MakeBufferList,
    CutFrame,
};

enum class FrameReceiver : std::int32_t {
    Reset = 409501,
    Discard,
    Consume,
    Complete,
    Trim,
    Describe,
    TakeAll,
};

}  // namespace game::methods

/*
 * Carries out the logic server's messages. Battle and galaxy messages pass through
 * WithBattleHandlers and WithGalaxyHandlers to interfaces that upper layers install, while pings,
 * ship updates and picture records go straight to their managers. Messages that name a battle room
 * share helpers which tell Lua the room and open the connection. A room may be absent from its
 * message, so the pointer is tested before use. Handlers return nothing: a message that cannot be
 * carried out ends here, in most cases with an error line.
 */
#include "network/LogicServerStub.h"

#include <fmt/format.h>

#include <string>

#include "core/lua/GetDataFromLua.h"
#include "core/lua/LuaScriptManager.h"
#include "core/stores/PictureRecordData.h"
#include "network/NetLog.h"
#include "network/NetworkManager.h"
#include "network/PingMgr.h"
#include "network/PlayerManager.h"
#include "network/ServerTimeUtil.h"

namespace game {
namespace {

// Goes through the ships one by one in message order. An empty list changes nothing, and a ship
// missing from the list is not removed here.
void UpdateShipInfos(const std::vector<pb::ProtoShipInfo>& shipInfos) {
    for (const pb::ProtoShipInfo& info : shipInfos) Player::PlayerManager::Instance().UpdateShipInfo(info);
}

// The address and port only: the room's token never reaches the log.
void LogRoom(std::string_view tag, const pb::ProtoBattleRoomInfo& room) {
    netlog::Debug(tag, fmt::format("Ip={0}  Port={1}", room.ip().value_or(""), room.port()));
}

// An absent address or token is passed on as an empty string. `reconnect` is true for
// OnS2CPullFightInfo and false for the handlers that enter a new room.
void ConnectRoom(const pb::ProtoBattleRoomInfo& room, bool reconnect) {
    NetworkManager::Instance().ConnetBattleServer(room.fightRoomId(), room.ip().value_or(""), room.port(),
                                                  room.token().value_or(""), reconnect);
}

// Passes the same four values as ConnectRoom, so that the scripts and the connection work with one
// room. A reconnect does not call it.
void TellLuaTheRoom(const pb::ProtoBattleRoomInfo& room) {
    LuaScriptManager::Instance().SetBattleServerData(room.fightRoomId(), room.ip().value_or(""), room.port(),
                                                     room.token().value_or(""));
}

// The new galaxy room's battle connection asks to enter the room once it is up.
void ListenToTheGalaxyRoom(const pb::ProtoBattleRoomInfo& room) {
    // Room id and token are read out of `room` when the callback is built, not when the connection
    // reports its outcome.
    NetworkManager::Instance().SetLuaCallBack_Battle(
        [roomId = room.fightRoomId(), token = room.token().value_or("")](bool connected) {
            // A failed attempt sends no request.
            if (!connected) return;
            netlog::Debug("LogicServerStub", "战斗服链接成功");
            pb::C2SEnterFightRoom enter;
            enter.SetRoomId(roomId);
            enter.SetToken(token);
            enter.SetReconnect(false);
            // The proxy is looked up when the connection is up instead of being captured
            // beforehand; if there is none, the request is skipped.
            if (BattleServerProxy* proxy = NetworkManager::Instance().BattleServerProxy())
                proxy->C2SEnterFightRoom(enter);
        },
        [](int32_t closeCode) {
            netlog::Debug("LogicServerStub", fmt::format("战斗服链接失败 errcode={0}", closeCode));
        });
}

}  // namespace

// Runs `handle` on the installed battle handlers. Without them the message is logged under its
// name and dropped, not kept for a later installation. `handle` gets a reference, so the callers
// need no null test of their own.
template <class Handle>
void LogicServerStub::WithBattleHandlers(const char* message, Handle&& handle) {
    if (!s_BattleHandlers) {
        netlog::Error(fmt::format("{0} dropped: no battle handlers are installed", message));
        return;
    }
    handle(*s_BattleHandlers);
}

// The same rule for the galaxy world, which is installed separately: one of the two may be present
// without the other.
template <class Handle>
void LogicServerStub::WithGalaxyHandlers(const char* message, Handle&& handle) {
    if (!s_GalaxyHandlers) {
        netlog::Error(fmt::format("{0} dropped: no galaxy handlers are installed", message));
        return;
    }
    handle(*s_GalaxyHandlers);
}

void LogicServerStub::OnS2CEnterFight(int32_t, pb::S2CEnterFight& message) {
    const pb::ProtoMatchServerInfo* result = message.result();
    // A missing result and a missing room both end as null, so the single test below covers the
    // two cases.
    const pb::ProtoBattleRoomInfo* room = result ? result->battleRoom() : nullptr;
    if (!room) {
        netlog::Error("OnS2CEnterFight without a battle room");
        return;
    }
    LogRoom("OnS2CEnterFight匹配成功连接PVP战斗服务器", *room);
    // The room is logged whatever its arena type, but with a type other than 3 Lua is not told and
    // no connection is opened from here.
    if (room->ArenaType() != 3) return;
    TellLuaTheRoom(*room);
    ConnectRoom(*room, false);
}

// Unlike OnS2CEnterFight it has no arena type to test: a room that is present is connected.
void LogicServerStub::OnS2CEnterDungeon(int32_t, pb::S2CEnterDungeon& message) {
    const pb::ProtoBattleRoomInfo* room = message.battleRoom();
    if (!room) {
        netlog::Error("OnS2CEnterDungeon without a battle room");
        return;
    }
    LogRoom("OnS2CEnterDungeon匹配成功连接PVE战斗服务器", *room);
    TellLuaTheRoom(*room);
    ConnectRoom(*room, false);
    // Kept for dungeon rooms alone; the fight and galaxy handlers leave this id as it was.
    Gameplay::GetDataFromLua::SetDungeonRoomId(room->fightRoomId());
}

// Rejoins a battle already under way. A message without a room returns with no error line, unlike
// in the handlers that enter a room. Lua's room data and the dungeon room id stay as they are.
void LogicServerStub::OnS2CPullFightInfo(int32_t, pb::S2CPullFightInfo& message) {
    const pb::ProtoBattleRoomInfo* room = message.roomInfo();
    if (!room) return;
    LogRoom("OnS2CPullFightInfo 收到重连战场信息", *room);
    ConnectRoom(*room, true);
}

// Does no more than log the arrival; the result's content is not read. The tower result below is
// treated alike.
void LogicServerStub::OnS2CDungeonFightResult(int32_t, pb::S2CDungeonFightResult&) {
    netlog::Debug("LogicServerStub", "******************OnS2CDungeonFightResult**************");
}

void LogicServerStub::OnS2CTowerFightResult(int32_t, pb::S2CTowerFightResult&) {
    netlog::Debug("LogicServerStub", "******************OnS2CTowerFightResult**************");
}

void LogicServerStub::OnS2CBeginCompareData(int32_t, pb::S2CBeginCompareData& message) {
    // Result 1 is success; 0 or another value is logged as a failure.
    netlog::Debug("LogicServerStub",
                  message.result() == 1 ? "OnS2CBeginCompareData Success!!!" : "OnS2CBeginCompareData Failed!!!");
}

// One reply serves two users: the time service gets the server's clock value, while the ping
// manager learns just that an answer came.
void LogicServerStub::OnS2CPing(int32_t, pb::S2CPing& message) {
    ServerTimeUtil::Instance().SyncServerIntervalTime(message.serverTime());
    PingMgr::Instance().OnS2CPing();
}

void LogicServerStub::OnS2CPictureRecordInfo(int32_t, pb::S2CPictureRecordInfo& message) {
    PictureRecordData::Instance().OnS2CPictureRecordInfo(message);
}

void LogicServerStub::OnS2CPictureRecordChange(int32_t, pb::S2CPictureRecordChange& message) {
    PictureRecordData::Instance().OnS2CPictureRecordChange(message);
}

// The handler gets a pointer to the caller's message, so it has to copy what it wants to keep
// after the call. A non-null pointer also tells it that the chapter's virtual wave follows.
void LogicServerStub::OnS2CNotifyBattleResult(int32_t, pb::S2CNotifyBattleResult& message) {
    WithBattleHandlers("OnS2CNotifyBattleResult",
                       [&](ILogicBattleHandlers& handlers) { handlers.BattleResult(&message); });
}

// Ends the battle through the same operation as above, but with null: the screen is disposed of
// and no virtual wave follows.
void LogicServerStub::OnS2CNotifyDoubleChallengeResult(int32_t, pb::S2CNotifyDoubleChallengeResult&) {
    WithBattleHandlers("OnS2CNotifyDoubleChallengeResult",
                       [&](ILogicBattleHandlers& handlers) { handlers.BattleResult(nullptr); });
}

// The first of six battle starts that differ in the operation they choose. The message is passed
// whole and by reference, and reading it is left to the battle layer.
void LogicServerStub::OnS2CChallengeChapter(int32_t, pb::S2CChallengeChapter& message) {
    WithBattleHandlers("OnS2CChallengeChapter",
                       [&](ILogicBattleHandlers& handlers) { handlers.StartChapter(message); });
}

void LogicServerStub::OnS2CJJCFight(int32_t, pb::S2CJJCFight& message) {
    WithBattleHandlers("OnS2CJJCFight", [&](ILogicBattleHandlers& handlers) { handlers.StartArena(message); });
}

void LogicServerStub::OnS2CFriendBattle(int32_t, pb::S2CFriendBattle& message) {
    WithBattleHandlers("OnS2CFriendBattle",
                       [&](ILogicBattleHandlers& handlers) { handlers.StartFriendBattle(message); });
}

void LogicServerStub::OnS2CChallengeGensBoss(int32_t, pb::S2CChallengeGensBoss& message) {
    WithBattleHandlers("OnS2CChallengeGensBoss",
                       [&](ILogicBattleHandlers& handlers) { handlers.StartGensBoss(message); });
}

void LogicServerStub::OnS2CChallengeFreeBattleChapter(int32_t, pb::S2CChallengeFreeBattleChapter& message) {
    WithBattleHandlers("OnS2CChallengeFreeBattleChapter",
                       [&](ILogicBattleHandlers& handlers) { handlers.StartFreeBattle(message); });
}

// Starts a battle for several players without opening a battle server connection here, as the
// messages with a battle room do.
void LogicServerStub::OnS2CRoomStart(int32_t, pb::S2CRoomStart& message) {
    WithBattleHandlers("OnS2CRoomStart", [&](ILogicBattleHandlers& handlers) { handlers.StartMultiPerson(message); });
}

void LogicServerStub::OnS2CPickFlotsam(int32_t, pb::S2CPickFlotsam& message) {
    WithBattleHandlers("OnS2CPickFlotsam", [&](ILogicBattleHandlers& handlers) { handlers.PickFlotsam(message); });
}

// Hands on the server's figure for the drops left instead of counting down locally: a message with
// 3 passes 3, whatever the count was before.
void LogicServerStub::OnS2CMonsterDead(int32_t, pb::S2CMonsterDead& message) {
    WithBattleHandlers("OnS2CMonsterDead", [&](ILogicBattleHandlers& handlers) {
        handlers.SetLeftMonsterDropCnt(message.leftMonsterDropCnt());
    });
}

// Uses the same operation as OnS2CMonsterDead, so chapter info also sets the count. The rest of
// the message is not used here.
void LogicServerStub::OnS2CGetChapterInfo(int32_t, pb::S2CGetChapterInfo& message) {
    WithBattleHandlers("OnS2CGetChapterInfo", [&](ILogicBattleHandlers& handlers) {
        handlers.SetLeftMonsterDropCnt(message.leftMonsterDropCnt());
    });
}

// The galaxy lists are passed on unread; what an empty or repeated list means is for the galaxy
// world to decide.
void LogicServerStub::OnS2CGetAllGalaxyInfo(int32_t, pb::S2CGetAllGalaxyInfo& message) {
    WithGalaxyHandlers("OnS2CGetAllGalaxyInfo",
                       [&](ILogicGalaxyHandlers& handlers) { handlers.OnS2CGetAllGalaxyInfo(message); });
}

// Moves the player from one galaxy room to another in a fixed order: leave the old room, prepare
// the new one, connect, then hand the new room to the galaxy world.
void LogicServerStub::OnS2CNotifyEnterGalaxyRoom(int32_t, pb::S2CNotifyEnterGalaxyRoom& message) {
    const pb::ProtoBattleRoomInfo* room = message.battleRoom();
    if (!room) {
        netlog::Error("OnS2CNotifyEnterGalaxyRoom without a battle room");
        return;
    }
    // Tested by hand because missing handlers are no reason to stop: there is then no old room to
    // leave, and the connection below is still made.
    if (s_GalaxyHandlers && s_GalaxyHandlers->RoomIsOn()) {
        // Pings stop before the connection they use is closed. The old room is left before
        // SetGalalxyRoom below stores the new one, which would otherwise be the room data kept at
        // the time of the exit.
        PingMgr::Instance().StopBattlePing();
        NetworkManager::Instance().CloseBattleServer();
        s_GalaxyHandlers->ExitRoom();
    }
    TellLuaTheRoom(*room);
    // The callbacks are in place before the connection starts, so its outcome cannot come too
    // early for them.
    ListenToTheGalaxyRoom(*room);
    ConnectRoom(*room, false);
    // Without galaxy handlers the error line says the message was dropped, although Lua has been
    // told and the connection requested by then.
    WithGalaxyHandlers("OnS2CNotifyEnterGalaxyRoom",
                       [&](ILogicGalaxyHandlers& handlers) { handlers.SetGalalxyRoom(*room); });
}

void LogicServerStub::OnS2CGetAllGalaxyDoors(int32_t, pb::S2CGetAllGalaxyDoors& message) {
    WithGalaxyHandlers("OnS2CGetAllGalaxyDoors",
                       [&](ILogicGalaxyHandlers& handlers) { handlers.OnS2CGetAllGalaxyDoors(message); });
}

void LogicServerStub::OnS2CGetGalaxyStarPortInfo(int32_t, pb::S2CGetGalaxyStarPortInfo& message) {
    WithGalaxyHandlers("OnS2CGetGalaxyStarPortInfo",
                       [&](ILogicGalaxyHandlers& handlers) { handlers.OnS2CGetGalaxyStarPortInfo(message); });
}

void LogicServerStub::OnS2CGetAllGalaxySunGens(int32_t, pb::S2CGetAllGalaxySunGens& message) {
    WithGalaxyHandlers("OnS2CGetAllGalaxySunGens",
                       [&](ILogicGalaxyHandlers& handlers) { handlers.OnS2CGetAllGalaxySunGens(message); });
}

void LogicServerStub::OnS2CGetGensGalaxyPorts(int32_t, pb::S2CGetGensGalaxyPorts& message) {
    WithGalaxyHandlers("OnS2CGetGensGalaxyPorts",
                       [&](ILogicGalaxyHandlers& handlers) { handlers.OnS2CGetGensGalaxyPorts(message); });
}

// Passes the complete list of marked ids from the message, not a single change. OnS2CGetMarkGalaxy
// ends in the same operation, so both replies are treated alike.
void LogicServerStub::OnS2CGalaxyMark(int32_t, pb::S2CGalaxyMark& message) {
    WithGalaxyHandlers("OnS2CGalaxyMark",
                       [&](ILogicGalaxyHandlers& handlers) { handlers.SetGalaxyMark(message.markGalaxyId()); });
}

void LogicServerStub::OnS2CGetMarkGalaxy(int32_t, pb::S2CGetMarkGalaxy& message) {
    WithGalaxyHandlers("OnS2CGetMarkGalaxy",
                       [&](ILogicGalaxyHandlers& handlers) { handlers.SetGalaxyMark(message.markGalaxyId()); });
}

void LogicServerStub::OnS2CShipList(int32_t, pb::S2CShipList& message) { UpdateShipInfos(message.shipInfos()); }

// Shares the update path of the full ship list, so a message with just the changed ships is
// enough.
void LogicServerStub::OnS2CShipDurabilityChange(int32_t, pb::S2CShipDurabilityChange& message) {
    UpdateShipInfos(message.shipInfos());
}

void LogicServerStub::OnS2CCostShipPrepare(int32_t, pb::S2CCostShipPrepare& message) {
    UpdateShipInfos(message.shipInfos());
}

// Takes nothing from the message; its arrival is logged and no state changes. The entrust reply
// below does the same.
void LogicServerStub::OnS2CGetStarPortEntrustInfo(int32_t, pb::S2CGetStarPortEntrustInfo&) {
    netlog::Error(
        "OnS2CGetStarPortEntrustInfo ========================================================================");
}

void LogicServerStub::OnS2CAcceptEntrust(int32_t, pb::S2CAcceptEntrust&) {
    netlog::Error("OnS2CAcceptEntrust ========================================================================");
}

}  // namespace game

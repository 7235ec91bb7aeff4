// Entering and leaving the room, and what the player sees of the other fleets and NPCs.

#include <fmt/format.h>

#include <algorithm>

#include <memory>

#include "core/log/Log.h"
#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/objects/GalaxyNpc.h"
#include "galaxy/objects/GalaxyNpcManager.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/GalaxyBattleServerHandlers.h"
#include "galaxy/world/GalaxyFollow.h"
#include "galaxy/world/GalaxyHandlersMethodNumbers.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyServers.h"
#include "network/PlayerManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyBattleServerHandlers;

namespace {

// The enter reply that refreshes a room the player is already in.
constexpr int32_t kRefreshFlag = 1;

GalaxyManager& Manager() { return GalaxyManager::Instance(); }

// The NPC fleet of `npcSrlId` in a room that is on, or null (an unknown one is logged).
GalaxyNpc* RoomNpc(GalaxyRoom& room, int64_t npcSrlId, const char* handler) {
    // A room made without an NPC manager ends in the same log line and null as an unknown id, so
    // callers need only the one test.
    GalaxyNpcManager* npcs = RoomNpcManager(room);
    GalaxyNpc* npc = npcs ? npcs->Get(npcSrlId) : nullptr;
    if (!npc) Log::w(fmt::format("{0}: the room holds no NPC fleet {1}", handler, npcSrlId));
    return npc;
}

}  // namespace

// Null when the room has no fleets, as with an empty fleet maker, so callers test it before use.
GalaxyFleetManager* RoomFleetManager(const GalaxyRoom& room) {
    return room.Fleets ? room.Fleets->FleetManager() : nullptr;
}

GalaxyNpcManager* RoomNpcManager(const GalaxyRoom& room) { return room.Npcs ? room.Npcs->NpcManager() : nullptr; }

// The flag chooses the path: 1 refreshes the room in place and asks for the line info, any other
// value goes through the manager's full entry. The buff is set before the split because both kinds
// of reply carry it.
void GalaxyBattleServerHandlers::OnS2CEnterGalaxyRoom(pb::S2CEnterGalaxyRoom& message) {
    HOTFIX_HOOK(Method::OnS2CEnterGalaxyRoom, void, this, message);
    Manager().SetGalaxyBuff(message.buffId());
    if (message.flag() != kRefreshFlag) {
        Manager().ResEnterRoom(message);
        return;
    }
    GalaxyServers::SendBattle(&BattleServerProxy::C2SGetGalaxyRoomLineInfo, pb::C2SGetGalaxyRoomLineInfo{});
    Manager().RefreshRoomInfo(message);
}

// An exit reply with flag 1 is dropped, so the manager handles only the other values.
void GalaxyBattleServerHandlers::OnS2CExitGalaxyRoom(pb::S2CExitGalaxyRoom& message) {
    HOTFIX_HOOK(Method::OnS2CExitGalaxyRoom, void, this, message);
    if (message.flag() != kRefreshFlag) Manager().ResExitRoom(message);
}

// The follow state is brought up to date before the room test, so it stays current even while no
// room is on; only the ship sync needs a room.
void GalaxyBattleServerHandlers::OnS2CChangeGalaxyPosition(pb::S2CChangeGalaxyPosition& message) {
    HOTFIX_HOOK(Method::OnS2CChangeGalaxyPosition, void, this, message);
    const int64_t self = Player::PlayerManager::Instance().GetPlayerID();
    GalaxyFollow& follow = Manager().galaxyFollow;
    for (const pb::ProtoFighterInfo& info : message.fighterInfos()) {
        if (info.playerId() == self) follow.SetLeaderPlayerId(info.leaderPlayerId(), info.followPlayers());
        // This test is independent of the one above: it finds a player whose followers include the
        // own player. With own id 7, a record of player 3 with followers 5 and 7 is stored as the
        // fighter to follow, while the record of player 7 sets the leader. The record is copied so
        // that it can outlive the message.
        if (std::ranges::find(info.followPlayers(), self) != info.followPlayers().end()) {
            follow.SetFollowFighter(std::make_shared<pb::ProtoFighterInfo>(info));
        }
    }
    GalaxyRoom* room = CurrentGalaxyRoomOn();
    if (!room) return;
    if (GalaxyFleetManager* fleets = RoomFleetManager(*room)) fleets->SyncShips(message.fighterInfos());
}

void GalaxyBattleServerHandlers::OnS2CAddUserScreen(pb::S2CAddUserScreen& message) {
    HOTFIX_HOOK(Method::OnS2CAddUserScreen, void, this, message);
    GalaxyRoom* room = CurrentGalaxyRoomOn();
    if (!room) return;
    if (GalaxyFleetManager* fleets = RoomFleetManager(*room)) fleets->OnAddUserScreen(message.rolelist());
    if (GalaxyNpcManager* npcs = RoomNpcManager(*room)) npcs->OnAddUserScreen(message.npcList());
}

void GalaxyBattleServerHandlers::OnS2CRemoveUserScreen(pb::S2CRemoveUserScreen& message) {
    HOTFIX_HOOK(Method::OnS2CRemoveUserScreen, void, this, message);
    GalaxyRoom* room = CurrentGalaxyRoomOn();
    if (!room) return;
    if (GalaxyFleetManager* fleets = RoomFleetManager(*room)) fleets->OnRemoveUserScreen(message.roleids());
    if (GalaxyNpcManager* npcs = RoomNpcManager(*room)) npcs->OnRemoveUserScreen(message.npcSrls());
}

void GalaxyBattleServerHandlers::OnS2CGalaxyFighterChange(pb::S2CGalaxyFighterChange& message) {
    HOTFIX_HOOK(Method::OnS2CGalaxyFighterChange, void, this, message);
    GalaxyRoom* room = CurrentGalaxyRoomOn();
    const pb::ProtoFighterInfo* info = message.myFighterInfo();
    if (!room || !info) return;
    GalaxyFleetManager* fleets = RoomFleetManager(*room);
    if (info->playerId() == GalaxyPlayerManager::Instance().PlayerId()) {
        // The player manager and the main fleet share this one copy of the own record. The camera
        // is set up after both, so that it works with the changed ship.
        auto own = std::make_shared<pb::ProtoFighterInfo>(*info);
        GalaxyPlayerManager::Instance().SetMineFightInfo(own);
        if (fleets) fleets->OnMainFleetChange(own);
        room->InitGalaxyCamera();
        return;
    }
    if (!fleets) return;
    // Another player's fleet is taken off and added again from the new record. Removal must come
    // first: the other way round, the same player id would take off the fresh fleet.
    fleets->OnRemoveUserScreen(info->playerId());
    fleets->OnAddUserScreen(*info);
}

void GalaxyBattleServerHandlers::OnS2CNPCMove(pb::S2CNPCMove& message) {
    HOTFIX_HOOK(Method::OnS2CNPCMove, void, this, message);
    GalaxyRoom* room = CurrentGalaxyRoomOn();
    // Position and direction may be absent from the message; without either, the move is dropped
    // before the lookup, so nothing is logged.
    if (!room || !message.pos() || !message.dir()) return;
    if (GalaxyNpc* npc = RoomNpc(*room, message.npcSrlId(), "OnS2CNPCMove")) {
        npc->SyncStartMove(engine::Vector2(message.pos()->x(), message.pos()->y()),
                           engine::Vector2(message.dir()->x(), message.dir()->y()));
    }
}

void GalaxyBattleServerHandlers::OnS2CNPCStopMove(pb::S2CNPCStopMove& message) {
    HOTFIX_HOOK(Method::OnS2CNPCStopMove, void, this, message);
    GalaxyRoom* room = CurrentGalaxyRoomOn();
    // A stop that arrives after the room was left is logged, while a move in that state is dropped
    // silently.
    if (!room) {
        Log::w("已退出房间 无法同步Npc位置");
        return;
    }
    if (!message.pos() || !message.dir()) return;
    if (GalaxyNpc* npc = RoomNpc(*room, message.npcSrlId(), "OnS2CNPCStopMove")) {
        npc->SyncStopMove(engine::Vector2(message.pos()->x(), message.pos()->y()),
                          engine::Vector2(message.dir()->x(), message.dir()->y()));
    }
}

// Keeps the buff current between enter replies through the same setter.
void GalaxyBattleServerHandlers::OnS2CGalaxyBuffChange(pb::S2CGalaxyBuffChange& message) {
    HOTFIX_HOOK(Method::OnS2CGalaxyBuffChange, void, this, message);
    Manager().SetGalaxyBuff(message.buffId());
}

}  // namespace game

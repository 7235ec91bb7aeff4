// The fleets' galaxy skills and buffs, the own ship's energy and the jumps between galaxies.

#include <fmt/format.h>

#include "core/log/Log.h"
#include "core/lua/LuaScriptManager.h"
#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/objects/GalaxyNpcManager.h"
#include "galaxy/world/GalaxyBattleServerHandlers.h"
#include "galaxy/world/GalaxyFollow.h"
#include "galaxy/world/GalaxyHandlersMethodNumbers.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyRoomData.h"
#include "network/BusyMask.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyBattleServerHandlers;

namespace {

// Lets the add and remove messages share one routing function.
enum class BuffChange { Add, Remove };

// Player and npc are handled independently: a message with both changes both, and a null one is
// skipped. The room need not be on, unlike for the energy messages.
void ChangeSkillBuffs(const pb::ProtoFighterInfo* player, const pb::ProtoNPCInfo* npc,
                      const std::vector<pb::Int2Int>& skillBuffs, BuffChange change) {
    GalaxyRoom* room = CurrentGalaxyRoom();
    if (!room) return;
    // The manager is looked up inside the condition because a room may have none; the buffs for
    // that side are then dropped without a log line.
    if (GalaxyFleetManager* fleets = RoomFleetManager(*room); player && fleets) {
        if (change == BuffChange::Add) {
            fleets->AddPlayerSkillBuff(player->playerId(), skillBuffs);
        } else {
            fleets->RemovePlayerSkillBuff(player->playerId(), skillBuffs);
        }
    }
    if (GalaxyNpcManager* npcs = RoomNpcManager(*room); npc && npcs) {
        if (change == BuffChange::Add) {
            npcs->AddNpcSkillBuff(npc->npcSrl(), skillBuffs);
        } else {
            npcs->RemoveNpcSkillBuff(npc->npcSrl(), skillBuffs);
        }
    }
}

// The own ship's energy in a room that is on, on the fleet and in the room record; false
// without such a room.
bool SyncEnergy(float curEnergy) {
    // Energy is taken only in a room that is on; otherwise neither the fleet nor the record
    // changes.
    GalaxyRoom* room = CurrentGalaxyRoomOn();
    if (!room) return false;
    GalaxyFleetManager* fleets = RoomFleetManager(*room);
    // The own fleet may be absent while the room is on. The record below is still updated and the
    // result is still true, so the result speaks of the room and not of the fleet.
    if (GalaxyFleetMain* own = fleets ? fleets->FleetMain() : nullptr) own->SyncEnergy(curEnergy);
    if (room->GalaxyRoomData) GalaxyRoomData::UpdateShipEnergy(*room->GalaxyRoomData, curEnergy);
    return true;
}

void ToastEnergySupplied() {
    LuaScriptManager& lua = LuaScriptManager::Instance();
    lua.Toast(lua.GetLang("Ship_Energy_Supply_Finish"));
}

}  // namespace

// The skill start is passed on for a player's fleet only; without a room, a fleet manager or a
// player in the message it is ignored.
void GalaxyBattleServerHandlers::OnS2CGalaxySkillStart(pb::S2CGalaxySkillStart& message) {
    HOTFIX_HOOK(Method::OnS2CGalaxySkillStart, void, this, message);
    GalaxyRoom* room = CurrentGalaxyRoom();
    GalaxyFleetManager* fleets = room ? RoomFleetManager(*room) : nullptr;
    if (fleets && message.player()) {
        fleets->OnGalaxySkillStart(message.player()->playerId(), message.skillId(), message.skillLevel());
    }
}

void GalaxyBattleServerHandlers::OnS2CAddGalaxySkillBuff(pb::S2CAddGalaxySkillBuff& message) {
    HOTFIX_HOOK(Method::OnS2CAddGalaxySkillBuff, void, this, message);
    ChangeSkillBuffs(message.player(), message.npc(), message.skillBuffs(), BuffChange::Add);
}

void GalaxyBattleServerHandlers::OnS2CRemoveGalaxySkillBuff(pb::S2CRemoveGalaxySkillBuff& message) {
    HOTFIX_HOOK(Method::OnS2CRemoveGalaxySkillBuff, void, this, message);
    ChangeSkillBuffs(message.player(), message.npc(), message.skillBuffs(), BuffChange::Remove);
}

// The result of SyncEnergy is not needed, since spending energy shows no toast.
void GalaxyBattleServerHandlers::OnS2CCostEnergy(pb::S2CCostEnergy& message) {
    HOTFIX_HOOK(Method::OnS2CCostEnergy, void, this, message);
    SyncEnergy(message.curEnergy());
}

void GalaxyBattleServerHandlers::OnS2CRecoveryAllEnergy(pb::S2CRecoveryAllEnergy& message) {
    HOTFIX_HOOK(Method::OnS2CRecoveryAllEnergy, void, this, message);
    // The toast depends on the sync, so none appears when no room is on.
    if (SyncEnergy(message.curEnergy())) ToastEnergySupplied();
}

void GalaxyBattleServerHandlers::OnS2CRecoveryEnergy(pb::S2CRecoveryEnergy& message) {
    HOTFIX_HOOK(Method::OnS2CRecoveryEnergy, void, this, message);
    // SyncEnergy must stay on the left of the &&: with isFree at 1 the energy is still updated and
    // just the toast is left out. Testing isFree first would skip the update as well.
    if (SyncEnergy(message.curEnergy()) && message.isFree() == 0) ToastEnergySupplied();
}

void GalaxyBattleServerHandlers::OnS2CGensGalaxyPortSkip(pb::S2CGensGalaxyPortSkip& message) {
    HOTFIX_HOOK(Method::OnS2CGensGalaxyPortSkip, void, this, message);
    GalaxyManager::Instance().TransportToGalaxy(message.targetGalaxyId(), message.targetGensPortSrlId(),
                                                message.targetStarPortId(), false);
    // The mask goes down once TransportToGalaxy has returned, with no look at how the jump went.
    BusyMask::Hide();
}

void GalaxyBattleServerHandlers::OnS2CCheckShipToBornGalaxy(pb::S2CCheckShipToBornGalaxy& message) {
    HOTFIX_HOOK(Method::OnS2CCheckShipToBornGalaxy, void, this, message);
    // Just the galaxy is taken from the message; gate and star port go as 0.
    GalaxyManager::Instance().TransportToGalaxy(message.galaxyId(), 0, 0, false);
}

void GalaxyBattleServerHandlers::OnS2CNotifyFollowSkipGalaxy(pb::S2CNotifyFollowSkipGalaxy& message) {
    HOTFIX_HOOK(Method::OnS2CNotifyFollowSkipGalaxy, void, this, message);
    // No jump starts here: the follow component gets the galaxy id and handles it from there.
    GalaxyManager::Instance().galaxyFollow.ReceiveFollowSkipGalaxy(message.galaxyId());
}

}  // namespace game

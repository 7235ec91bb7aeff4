/*
 * Keeps the follow state of the own fleet and reports it to the battle server. SetLeaderPlayerId
 * and SetFollowFighter store who leads and the leader's latest record; Update forwards that record
 * at a limited rate and then drops it, so none is sent twice. Cancelling runs through the
 * FollowCancel event, which OnFollowCancel answers between InitFollow and UnFollow. The level
 * checks walk the chain of leaders among the fleets in the room.
 */
#include "galaxy/world/GalaxyFollow.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/objects/GalaxyShip.h"
#include "galaxy/world/GalaxyCommandsMethodNumbers.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyServers.h"
#include "network/PlayerManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::GalaxyFollow;

constexpr int32_t LEVEL_TOO_LOW_TEXT = 9980;

// Null while there is no room or the room has no fleets yet, so callers must test the result.
GalaxyFleetManager* RoomFleets() {
    GalaxyRoom* room = GalaxyManager::Instance().Room();
    return room != nullptr && room->Fleets ? room->Fleets->FleetManager() : nullptr;
}

// The text with its first "{0}" replaced by `value`.
std::string WithArgument(std::string text, const std::string& value) {
    // The 3 is the length of "{0}". A text without that mark comes back unchanged.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

// The delegate is built once and kept, so that InitFollow and UnFollow hand over the same one. It
// captures this, so the object must stay at its address while registered.
GalaxyFollow::GalaxyFollow()
    : lastSendTime(-std::numeric_limits<float>::infinity()), m_OnFollowCancel([this] { OnFollowCancel(); }) {
    msg.MutablePos();
    msg.MutableDir();
}

void GalaxyFollow::InitFollow() {
    HOTFIX_HOOK(Method::InitFollow, void, this);
    syncMoveTime = CSV::CSVGlobalParam::GetNumberByKey("ShipMoveSynTime");
    // Drops an earlier registration, so that a repeated InitFollow still leaves just one.
    UnFollow();
    GameEventCenter::Instance().RegisterEvent(GameEventID::FollowCancel, m_OnFollowCancel);
}

void GalaxyFollow::UnFollow() {
    HOTFIX_HOOK(Method::UnFollow, void, this);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::FollowCancel, m_OnFollowCancel);
}

void GalaxyFollow::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    FollowSendProto();
}

void GalaxyFollow::FollowSendProto() {
    HOTFIX_HOOK(Method::FollowSendProto, void, this);
    if (!followFighter || leaderPlayerId == 0) return;
    const float now = engine::Time::time();
    // With an interval of 0.5, a record that arrives 0.3 seconds after the last send stays in
    // followFighter. SetFollowFighter may replace it while it waits, so the newest one goes out.
    if (now - lastSendTime < syncMoveTime) return;
    lastSendTime = now;
    // msg is reused between sends, so a record without a position goes out with the values already
    // in it; the heading works the same way.
    if (const pb::Pos* pos = followFighter->pos()) {
        msg.MutablePos().SetX(pos->x());
        msg.MutablePos().SetY(pos->y());
    }
    if (const pb::Dir* dir = followFighter->dir()) {
        msg.MutableDir().SetX(dir->x());
        msg.MutableDir().SetY(dir->y());
    }
    GalaxyServers::SendBattle(&BattleServerProxy::C2SChangeGalaxyPosition, msg);
    // The record is used up; nothing more is sent until SetFollowFighter brings another.
    followFighter = nullptr;
}

void GalaxyFollow::SetLeaderPlayerId(int64_t leaderPlayerId, const std::vector<int64_t>& followPlayers) {
    HOTFIX_HOOK(Method::SetLeaderPlayerId, void, this, leaderPlayerId, followPlayers);
    // The server has ended the follow. The id is cleared before the event is posted, so that
    // OnFollowCancel finds no leader and sends no C2SCancelFollow for it.
    if (leaderPlayerId == 0 && this->leaderPlayerId > 0) {
        this->leaderPlayerId = 0;
        GameEventCenter::Instance().Post(GameEventID::FollowCancel);
        LuaScriptManager& lua = LuaScriptManager::Instance();
        lua.Toast(lua.GetLang(std::string("LeaderDisconnecFollow")));
    }
    this->followPlayers = followPlayers;
    this->leaderPlayerId = leaderPlayerId;
    // The flag tells whether the own fleet has followers, not whether it has a leader.
    GameEventCenter::Instance().Post(GameEventID::DisconnecFollow, !followPlayers.empty());
}

void GalaxyFollow::SetFollowFighter(std::shared_ptr<pb::ProtoFighterInfo> followFighter) {
    HOTFIX_HOOK(Method::SetFollowFighter, void, this, hotfix::Opaque(followFighter.get()));
    this->followFighter = std::move(followFighter);
    // The parameter was moved from and is now empty, so the member is the one to test and read.
    if (!this->followFighter) return;
    playerName = this->followFighter->playerName();
    // The name is first tried as a language key; without an entry it is shown as it is.
    GameEventCenter::Instance().Post(GameEventID::FollowTip,
                                     LuaScriptManager::Instance().GetLang(playerName).value_or(playerName));
}

void GalaxyFollow::OnFollowCancel() {
    HOTFIX_HOOK(Method::OnFollowCancel, void, this);
    if (leaderPlayerId > 0) {
        pb::C2SCancelFollow cancel;
        cancel.SetLeaderPlayerId(leaderPlayerId);
        GalaxyServers::SendBattle(&BattleServerProxy::C2SCancelFollow, cancel);
        // Zeroed so that a second FollowCancel does not send the cancel again.
        leaderPlayerId = 0;
    }
    // Asks the server to release the followers; the local list stays until SetLeaderPlayerId or
    // Clear changes it.
    if (!followPlayers.empty()) ClearFollow();
}

void GalaxyFollow::ClearFollow() {
    HOTFIX_HOOK(Method::ClearFollow, void, this);
    GalaxyServers::SendBattle(&BattleServerProxy::C2SClearFollow, pb::C2SClearFollow{});
}

void GalaxyFollow::OpenCancelFollowTip() {
    HOTFIX_HOOK(Method::OpenCancelFollowTip, void, this);
    if (leaderPlayerId != 0) Gameplay::CSCalLuaEventCenter::Instance().OpenCancelFollowTip(playerName);
}

void GalaxyFollow::NotifyFollowSkipGalaxy(int32_t galaxyId) {
    HOTFIX_HOOK(Method::NotifyFollowSkipGalaxy, void, this, galaxyId);
    if (followPlayers.empty()) return;
    noticeSKip.SetGalaxyId(galaxyId);
    GalaxyServers::SendBattle(&BattleServerProxy::C2SNotifyFollowSkipGalaxy, noticeSKip);
}

// Goes after the leader when the player's level allows it and otherwise cancels the follow. With a
// running room this is a transport, without one a request to enter the target's room. Own
// followers are then told too, which passes the jump down the chain.
void GalaxyFollow::ReceiveFollowSkipGalaxy(int32_t galaxyId) {
    HOTFIX_HOOK(Method::ReceiveFollowSkipGalaxy, void, this, galaxyId);
    if (leaderPlayerId <= 0) return;
    const CSV::CSVGalaxyConfig::Ptr row = CSV::CSVGalaxyConfig::Get(galaxyId);
    // A galaxy without a table row needs level 0, so a missing row does not end the follow.
    const int32_t needed = row ? row->iLevel : 0;
    if (Player::PlayerManager::Instance().GetPlayerLv() >= needed) {
        GalaxyManager& manager = GalaxyManager::Instance();
        if (manager.Room() != nullptr && manager.Room()->IsOn) {
            manager.TransportToGalaxy(galaxyId, 0, 0, false);
        } else {
            manager.ReqEnterRoom(galaxyId, 0, 0, 0, true);
        }
        NotifyFollowSkipGalaxy(galaxyId);
        return;
    }
    LuaScriptManager& lua = LuaScriptManager::Instance();
    const std::string text = WithArgument(lua.GetLang(LEVEL_TOO_LOW_TEXT).value_or(""), std::to_string(needed));
    lua.Toast(lua.GetLang(text));
    GameEventCenter::Instance().Post(GameEventID::FollowCancel);
}

// Local reset that sends nothing to the server, unlike OnFollowCancel.
void GalaxyFollow::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    followFighter = nullptr;
    followPlayers.clear();
    leaderPlayerId = 0;
}

// A missing room, fleet or main ship counts as out of range, and so does a distance exactly equal
// to the range.
bool GalaxyFollow::CheckInviteDistance(int64_t playerId) const {
    HOTFIX_HOOK(Method::CheckInviteDistance, bool, this, playerId);
    GalaxyFleetManager* fleets = RoomFleets();
    if (fleets == nullptr) return false;
    const GalaxyFleet* other = fleets->Get(playerId);
    const GalaxyFleet* own = fleets->FleetMain();
    if (other == nullptr || other->Main == nullptr || own == nullptr || own->Main == nullptr) return false;
    const float range = CSV::CSVGlobalParam::GetNumberByKey("FleetFollowingRequestRange");
    return (other->Main->Pos() - own->Main->Pos()).magnitude() < range;
}

bool GalaxyFollow::CheckFollowingLevel(int64_t playerId) const {
    HOTFIX_HOOK(Method::CheckFollowingLevel, bool, this, playerId);
    // Adds the chains both players would bring together: lengths 2 and 3 give 5, which passes a
    // limit of 5 but not 4. A loop on either side adds 999.
    const int64_t total =
        static_cast<int64_t>(GetFollowingLevel(playerId)) + GetFollowingLevel(GalaxyManager::Instance().PlayerId());
    return static_cast<float>(total) <= CSV::CSVGlobalParam::GetNumberByKey("FleetFollowingLevel");
}

int32_t GalaxyFollow::GetFollowingLevel(int64_t playerId) const {
    HOTFIX_HOOK(Method::GetFollowingLevel, int32_t, this, playerId);
    GalaxyFleetManager* fleets = RoomFleets();
    const GalaxyFleet* fleet = fleets != nullptr ? fleets->Get(playerId) : nullptr;
    if (fleet == nullptr) {
        engine::Debug::LogError(
            fmt::format("GalaxyFollow.GetFollowingLevel: player {0} has no fleet in the room", playerId));
        return 0;
    }
    std::vector<int64_t> seen{fleet->PlayerId()};
    int32_t count = 1;
    // If A follows B and B follows C, the count goes 1, 2, 3 and stops at C, who has no leader. If
    // A and B follow each other, B's leader A is already in seen, so the walk ends with LOOP_LEVEL
    // instead of running forever.
    while (fleet->LeaderPlayerId() > 0) {
        const GalaxyFleet* leader = fleets->Get(fleet->LeaderPlayerId());
        // A leader without a fleet in the room ends the chain and is not counted.
        if (leader == nullptr) break;
        ++count;
        // Two fleets following each other, or any longer loop, has no top.
        if (std::find(seen.begin(), seen.end(), leader->LeaderPlayerId()) != seen.end()) return LOOP_LEVEL;
        seen.push_back(leader->PlayerId());
        fleet = leader;
    }
    return count;
}

}  // namespace game

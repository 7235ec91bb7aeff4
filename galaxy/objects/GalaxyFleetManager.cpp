/*
 * Turns server records into live fleets and keeps them in step with later lists. A new fleet is
 * spawned from its pool, stored in dict and placed by UpdateFollow, which reads the leader links
 * of fleets already stored. m_FleetMain points at the own entry of dict, so it is nulled wherever
 * that fleet is given back. TakeOff expects the entry to have left dict already. Each Update steps
 * the fleets and then lets Tick settle which ship holds the trigger shared through
 * GalaxyPlayerManager. Pause saves the own place before giving the fleets back, and Resume builds
 * the own fleet there again.
 */
#include "galaxy/objects/GalaxyFleetManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVGalaxyActiveConfig.h"
#include "config/tables/CSVGalaxySkillConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyFleetMath.h"
#include "galaxy/objects/GalaxyMainShip.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "network/PlayerManager.h"
#include "platform/engine/math/Quaternion.h"

namespace game {

using Method = methods::GalaxyFleetManager;
using engine::Vector2;
using engine::Vector3;

namespace {

// Distance for each unit of TotalCircleSize, 8.75. Two fleets of size 1 stand (1 + 1) * 8.75 =
// 17.5 apart before the vertical offset is added.
constexpr float kFollowSpacing = 17.5f * 0.5f;
// Squared distance at which a ship loses the notice, 15 * 15. It is wider than the reach of 9 for
// taking it, so a ship 12 away neither gains nor loses the notice and it does not flicker at the
// border.
constexpr float kNoticeKeepSqr = 225.0f;
constexpr float kNoticeReach = 9.0f;

GalaxyPlayerManager& State() { return GalaxyPlayerManager::Instance(); }

void Post(GameEventID id, GalaxyFleet* fleet) { GameEventCenter::Instance().Post(id, fleet); }

}  // namespace

void GalaxyFleetManager::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    EnsureParent("GalaxyShips");
    lastPos = Vector2::zero();
    lastDir = Vector2::up();
}

void GalaxyFleetManager::EnterRoom(const GalaxyRoomInfo& roomInfo) {
    HOTFIX_HOOK(Method::EnterRoom, void, this, hotfix::Opaque(&roomInfo));
    // The own fleet comes first so that UpdateFollow, run for each of the others, can see whether
    // the own fleet follows that player.
    CreateMainShip(roomInfo.myFighterInfo, true);
    CreateShips(roomInfo.fighterInfos);
}

void GalaxyFleetManager::Refresh(const GalaxyRoomInfo& roomInfo) {
    HOTFIX_HOOK(Method::Refresh, void, this, hotfix::Opaque(&roomInfo));
    // Ids and fleets are gathered first because dict must not change while it is being walked.
    tempList.clear();
    std::vector<GalaxyFleet*> leaving;
    for (const auto& [id, fleet] : dict) {
        if (fleet == m_FleetMain) continue;
        tempList.push_back(id);
        leaving.push_back(fleet);
    }
    // Every id leaves dict before the first TakeOff, so a listener to GalaxyPortDelShip finds none
    // of the leaving fleets there.
    for (const std::int64_t id : tempList) dict.Remove(id);
    for (GalaxyFleet* fleet : leaving) TakeOff(fleet);
    tempList.clear();
    CreateShips(roomInfo.fighterInfos);
}

void GalaxyFleetManager::CreateMainShip(std::shared_ptr<pb::ProtoFighterInfo> data, bool flag) {
    HOTFIX_HOOK(Method::CreateMainShip, void, this, data.get(), flag);
    if (!data) return;
    const Vector2 pos = flag ? fleetmath::ToVector(data->pos()) : lastPos;
    const Vector2 dir = flag ? fleetmath::ToVector(data->dir()) : lastDir;
    // A fleet already stored under this id is reused: it is only placed anew, with no second spawn
    // and no event.
    GalaxyFleet* fleet = Get(data->playerId());
    if (fleet == nullptr) {
        GalaxyFleetMain* own =
            Spawn<GalaxyFleetMain>([&](GalaxyFleetMain& made) { return made.Init(data, true, ParentTransform()); });
        if (own == nullptr) return;
        // The pointer and the entry are set before the event, so listeners can already reach the
        // fleet through FleetMain and the map.
        m_FleetMain = own;
        dict[data->playerId()] = own;
        Post(GameEventID::GalaxyPortAddShip, own);
        fleet = own;
    }
    fleet->Reset(pos, dir);
    UpdateFollow(*data);
}

// The list holds plain records while Init takes a shared one, so the fleet gets its own copy. This
// only builds and stores: posting GalaxyPortAddShip and calling UpdateFollow are left to the
// caller. On failure dict stays as it was.
GalaxyFleet* GalaxyFleetManager::AddOther(const pb::ProtoFighterInfo& record) {
    auto shared = std::make_shared<pb::ProtoFighterInfo>(record);
    GalaxyFleet* fleet =
        Spawn<GalaxyFleet>([&](GalaxyFleet& made) { return made.Init(shared, false, ParentTransform()); });
    if (fleet != nullptr) dict[record.playerId()] = fleet;
    return fleet;
}

void GalaxyFleetManager::CreateShips(const std::vector<pb::ProtoFighterInfo>& list) {
    HOTFIX_HOOK(Method::CreateShips, void, this, list);
    const std::int64_t self = State().PlayerId();
    for (const pb::ProtoFighterInfo& record : list) {
        // The own record is skipped because CreateMainShip builds that fleet with another type.
        if (record.playerId() == self) continue;
        if (dict.ContainsKey(record.playerId())) {
            Log::w(fmt::format("GalaxyFleetManager: player {0} is listed twice, the first fleet stays",
                               record.playerId()));
            continue;
        }
        GalaxyFleet* fleet = AddOther(record);
        if (fleet == nullptr) continue;
        Post(GameEventID::GalaxyPortAddShip, fleet);
        // A leader listed further down is not in dict yet. CalFollowPos then falls back to the
        // reported point, and a later SyncShips works out the formation place.
        UpdateFollow(record);
    }
}

void GalaxyFleetManager::OnAddUserScreen(const std::vector<pb::ProtoFighterInfo>& list) {
    HOTFIX_HOOK(Method::OnAddUserScreenList, void, this, list);
    for (const pb::ProtoFighterInfo& record : list) OnAddUserScreen(record);
}

void GalaxyFleetManager::OnAddUserScreen(const pb::ProtoFighterInfo& record) {
    HOTFIX_HOOK(Method::OnAddUserScreen, void, this, record);
    // A player who already has a fleet keeps it, without an event or a new position.
    if (dict.ContainsKey(record.playerId())) return;
    GalaxyFleet* fleet = AddOther(record);
    if (fleet == nullptr) return;
    UpdateFollow(record);
    Post(GameEventID::GalaxyPortAddShip, fleet);
}

void GalaxyFleetManager::OnRemoveUserScreen(const std::vector<std::int64_t>& roleIds) {
    HOTFIX_HOOK(Method::OnRemoveUserScreenList, void, this, roleIds);
    for (const std::int64_t roleId : roleIds) OnRemoveUserScreen(roleId);
}

void GalaxyFleetManager::OnRemoveUserScreen(std::int64_t roleId) {
    HOTFIX_HOOK(Method::OnRemoveUserScreen, void, this, roleId);
    GalaxyFleet* fleet = nullptr;
    // Remove hands back the fleet as it erases the entry, so the id is already free when TakeOff
    // posts its event.
    if (!dict.Remove(roleId, fleet)) {
        Log::w(fmt::format("GalaxyFleetManager: player {0} left the screen without a fleet on it", roleId));
        return;
    }
    TakeOff(fleet);
}

// The order matters. The trigger is released first, or it would keep pointing at the ship of a
// pooled fleet; m_FleetMain is nulled before the event so FleetMain no longer offers the fleet;
// and the event precedes Return so listeners still get a filled fleet.
void GalaxyFleetManager::TakeOff(GalaxyFleet* fleet) {
    if (fleet->Main != nullptr && State().trigger() == fleet->Main) {
        State().SetTrigger(nullptr);
        State().ShowPlayerBattle(false, nullptr);
    }
    if (fleet == m_FleetMain) m_FleetMain = nullptr;
    Post(GameEventID::GalaxyPortDelShip, fleet);
    Return(fleet);
}

void GalaxyFleetManager::OnMainFleetChange(std::shared_ptr<pb::ProtoFighterInfo> record) {
    HOTFIX_HOOK(Method::OnMainFleetChange, void, this, record.get());
    if (!record) return;
    GalaxyFleet* fleet = Get(record->playerId());
    if (fleet == nullptr) return;
    // Clearing and filling the same object keeps the pointers in dict and m_FleetMain valid, and
    // no add or remove event is posted. If Init fails, the emptied fleet cannot stay, so it is
    // removed like a leaving one.
    fleet->Clear();
    if (fleet->Init(record, true, ParentTransform())) return;
    dict.Remove(record->playerId());
    TakeOff(fleet);
}

void GalaxyFleetManager::SyncShips(const std::vector<pb::ProtoFighterInfo>& list) {
    HOTFIX_HOOK(Method::SyncShips, void, this, list);
    // The first pass renews every fleet's follow links before the second computes formation
    // places. CalFollowPos walks the links of other fleets, so in a single pass a follower listed
    // ahead of its leader would be placed by the leader's old links.
    for (const pb::ProtoFighterInfo& record : list) {
        GalaxyFleet* fleet = Get(record.playerId());
        if (fleet == nullptr) continue;
        fleet->SetFollow(record.followPlayers(), record.leaderPlayerId());
        fleet->Sync(fleetmath::ToVector(record.pos()), fleetmath::ToVector(record.dir()));
    }
    const std::int64_t self = Player::PlayerManager::Instance().GetPlayerID();
    for (const pb::ProtoFighterInfo& record : list) {
        if (record.playerId() == self) State().RefreshPlanetLootCount(&record);
        // Players without a fleet are passed over here, as UpdateFollow would log an error for
        // each of them.
        if (dict.ContainsKey(record.playerId())) UpdateFollow(record);
    }
}

void GalaxyFleetManager::UpdateFollow(const pb::ProtoFighterInfo& record) {
    HOTFIX_HOOK(Method::UpdateFollow, void, this, record);
    GalaxyFleet* fleet = Get(record.playerId());
    if (fleet == nullptr) {
        Log::err(fmt::format("GalaxyFleetManager: follow update for player {0}, who has no fleet", record.playerId()));
        return;
    }
    const Vector2 pos = fleetmath::ToVector(record.pos());
    const Vector2 dir = fleetmath::ToVector(record.dir());
    auto takeRecord = [&record](GalaxyFleet* target) {
        target->AddOtherPlayerPassiveSkill(record.galaxySkillEffects());
        target->SyncStatus(record.status());
    };
    // True when the record belongs to the own fleet's leader. If the own player 7 follows player
    // 5, the record of 5 sets it, while the record of 7 takes the first branch through its own
    // leader id.
    const bool ownFollows = m_FleetMain != nullptr && m_FleetMain->LeaderPlayerId() == record.playerId();
    if (fleet->LeaderPlayerId() > 0 || ownFollows) {
        fleet->Sync(CalFollowPos(record, fleet), dir);
        takeRecord(fleet);
    } else if (fleet->LeaderPlayerId() == 0) {
        fleet->Sync(pos, dir);
        takeRecord(fleet);
    }
    // When the leader moves, the own fleet is placed again at once from the leader's point and
    // heading. The leader itself is then synced to its reported point, not to a formation place.
    if (ownFollows) {
        m_FleetMain->Sync(CalFollowPos(record, m_FleetMain), dir);
        fleet->Sync(pos, dir);
        takeRecord(fleet);
    }
}

Vector2 GalaxyFleetManager::CalFollowPos(const pb::ProtoFighterInfo& data, GalaxyFleet* fleet) const {
    HOTFIX_HOOK(Method::CalFollowPos, Vector2, this, data, hotfix::Opaque(fleet));
    Vector2 base = fleetmath::ToVector(data.pos());
    if (fleet == nullptr || fleet->LeaderPlayerId() <= 0) return base;
    GalaxyFleet* leader = Get(fleet->LeaderPlayerId());
    if (leader == nullptr) return base;
    // chain[0] is the fleet's direct leader, the last entry the top of the chain.
    std::vector<GalaxyFleet*> chain{leader};
    // Climbs from leader to leader. It ends at a fleet that follows nobody, at a leader without a
    // fleet here, or at one already in the chain; without that last test, a ring of followers
    // would loop forever.
    while (true) {
        GalaxyFleet* current = chain.back();
        if (current->LeaderPlayerId() <= 0) break;
        GalaxyFleet* next = Get(current->LeaderPlayerId());
        if (next == nullptr || std::find(chain.begin(), chain.end(), next) != chain.end()) break;
        chain.push_back(next);
        // Two fleets that follow each other end here. The search above would stop the next turn
        // with the same chain.
        if (next->LeaderPlayerId() == current->PlayerId()) break;
    }
    const float lateral = CSV::CSVGlobalParam::GetNumberByKey("FollowTheLateralOffset");
    const float vertical = CSV::CSVGlobalParam::GetNumberByKey("FollowTheVerticalOffset");
    // Works from the top down: base starts as the reported point, taken as the top's place, and
    // each turn replaces it with the place of the next follower. The turn with i = 0 yields the
    // place of the fleet asked for.
    for (std::size_t i = chain.size(); i-- > 0;) {
        GalaxyFleet* top = chain[i];
        GalaxyFleet* follower = i > 0 ? chain[i - 1] : fleet;
        const std::vector<std::int64_t>& followers = top->FollowPlayers();
        const auto at = std::find(followers.begin(), followers.end(), follower->PlayerId());
        // The slot in the leader's list: 0 is back left, 1 back right, 2 straight behind. With
        // followers {11, 12}, 11 goes left and 12 right; a lone 11 is moved to slot 2. A follower
        // not in the list, or from the fourth on, gets the leader's own point.
        std::int64_t k = at != followers.end() ? at - followers.begin() : -1;
        if (k == 0 && followers.size() == 1) k = 2;
        const float own = follower->TotalCircleSize() * kFollowSpacing;
        // For a leader of size 2, a follower of size 1, and offsets of 3 lateral and 5 vertical,
        // own is 8.75 and back is 3 * 8.75 + 5 = 31.25, so slot 1 lies at (+11.75, -31.25) from
        // base.
        const float back = (top->TotalCircleSize() + follower->TotalCircleSize()) * kFollowSpacing + vertical;
        Vector2 point = base;
        if (k == 2) {
            point = Vector2(base.x, base.y - back);
        } else if (k == 1) {
            point = Vector2(base.x + lateral + own, base.y - back);
        } else if (k == 0) {
            point = Vector2(base.x - own - lateral, base.y - back);
        }
        // The slots are laid out for a heading of +y, then turned about base by the follower's own
        // target heading, not the leader's. Heading (-1, 0) gives 90 degrees, which moves a point
        // straight below base to its right. Without a main ship nothing is turned.
        const float angle = follower->Main != nullptr ? fleetmath::AngleFromUp(follower->Main->SyncTargetDir) : 0.0f;
        const Vector3 turned = RotateRound(Vector3(point.x, point.y, 0.0f), Vector3(base.x, base.y, 0.0f),
                                           Vector3(0.0f, 0.0f, 1.0f), angle);
        base = Vector2(turned.x, turned.y);
    }
    return base;
}

Vector3 GalaxyFleetManager::RotateRound(Vector3 position, Vector3 center, Vector3 axis, float angle) {
    HOTFIX_HOOK(Method::RotateRound, Vector3, position, center, axis, angle);
    // The offset from the center is turned and added back, so the distance to the center stays the
    // same. The angle is in degrees.
    return center + engine::Quaternion::AngleAxis(angle, axis) * (position - center);
}

void GalaxyFleetManager::OnGalaxySkillStart(std::int64_t castPlayerId, std::int32_t skillId, std::int32_t skillLevel) {
    HOTFIX_HOOK(Method::OnGalaxySkillStart, void, this, castPlayerId, skillId, skillLevel);
    GalaxyFleet* fleet = Get(castPlayerId);
    if (fleet == nullptr || fleet->Main == nullptr) return;
    const CSV::CSVGalaxySkillConfig::Ptr skill = CSV::CSVGalaxySkillConfig::Get(skillId);
    if (!skill) {
        Log::err(fmt::format("GalaxyFleetManager: galaxy skill {0} has no row", skillId));
        return;
    }
    // The level row is only a gate: a level without one starts no effect. The effect takes the
    // skill row's iParameter, whereas AddPlayerSkillBuff passes the skill id itself with the last
    // flag set.
    if (CSV::CSVGalaxyActiveConfig::GetActiveCfgByLevel(skillId, skillLevel)) {
        tasks::Forget(fleet->Main->AddSkillEffect(skill->iParameter, skillLevel, false));
    }
}

void GalaxyFleetManager::AddPlayerSkillBuff(std::int64_t targetPlayerId, const std::vector<pb::Int2Int>& skillList) {
    HOTFIX_HOOK(Method::AddPlayerSkillBuff, void, this, targetPlayerId, skillList);
    GalaxyFleet* fleet = Get(targetPlayerId);
    if (fleet == nullptr) return;
    const bool other = targetPlayerId != State().PlayerId();
    for (const pb::Int2Int& pair : skillList) {
        const CSV::CSVGalaxyActiveConfig::Ptr row =
            CSV::CSVGalaxyActiveConfig::GetActiveCfgByLevel(pair.key(), pair.value());
        // Skipping an unknown skill and level here keeps it quiet; the calls below would each log
        // an error for it.
        if (!row) continue;
        fleet->AddActiveSkillBuff(pair.key(), pair.value());
        if (other) fleet->SetOtherPlayerSkillBuffState(pair.key(), pair.value(), true);
        // Skills whose iTarget is 1 still add their buffs but start no effect on the ship.
        if (row->iTarget != 1 && fleet->Main != nullptr) {
            tasks::Forget(fleet->Main->AddSkillEffect(pair.key(), pair.value(), true));
        }
    }
}

void GalaxyFleetManager::RemovePlayerSkillBuff(std::int64_t targetPlayerId, const std::vector<pb::Int2Int>& skillList) {
    HOTFIX_HOOK(Method::RemovePlayerSkillBuff, void, this, targetPlayerId, skillList);
    GalaxyFleet* fleet = Get(targetPlayerId);
    if (fleet == nullptr) return;
    const bool own = fleet == m_FleetMain;
    for (const pb::Int2Int& pair : skillList) {
        if (!CSV::CSVGalaxyActiveConfig::GetActiveCfgByLevel(pair.key(), pair.value())) continue;
        if (own) {
            fleet->RemoveActiveSkillBuff(pair.key(), pair.value());
        } else {
            fleet->SetOtherPlayerSkillBuffState(pair.key(), pair.value(), false);
        }
        if (fleet->Main != nullptr) fleet->Main->RemoveSkillEffect(pair.key());
    }
}

bool GalaxyFleetManager::CheckOtherFleetBuffExist(std::int64_t playerId, std::int32_t buffType) const {
    HOTFIX_HOOK(Method::CheckOtherFleetBuffExist, bool, this, playerId, buffType);
    // AddPlayerSkillBuff marks shown kinds only for other players, so the own player is answered
    // without a lookup.
    if (playerId == State().PlayerId()) return false;
    GalaxyFleet* fleet = Get(playerId);
    return fleet != nullptr && fleet->CheckOtherSkillBuffExist(buffType);
}

void GalaxyFleetManager::ClearSkillBuff() {
    HOTFIX_HOOK(Method::ClearSkillBuff, void, this);
    for (auto& [id, fleet] : dict) fleet->ClearAllSkill();
}

void GalaxyFleetManager::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    // Fleets step before Tick so that its distances use this frame's positions. A fleet's Update
    // must not add or remove entries of dict while this loop walks it.
    for (auto& [id, fleet] : dict) fleet->Update();
    Tick();
}

void GalaxyFleetManager::Tick() {
    HOTFIX_HOOK(Method::Tick, void, this);
    // With a current sun the notice is frozen: it is neither taken nor released.
    if (IGalaxyWorld* world = GalaxyObjectsServices::World(); world != nullptr && world->CurrentSunId() > 0) return;
    GalaxyPlayerManager& state = State();
    ITrigger* holder = state.trigger();
    GalaxyMainShip* fighter = Fighter();
    // While a ship holds the notice only its distance is tested, so another ship can take over in
    // the next frame at the earliest. Without an own main ship the holder stays.
    if (auto* ship = dynamic_cast<GalaxyShip*>(holder)) {
        if (fighter != nullptr && (fighter->Pos() - ship->Pos()).sqrMagnitude() > kNoticeKeepSqr) {
            state.SetTrigger(nullptr);
            state.ShowPlayerBattle(false, nullptr);
        }
        return;
    }
    const std::int32_t priority = holder != nullptr ? holder->Priority() : 0;
    GalaxyShip* found = Check(fighter);
    // A tie goes to the ship: against another kind of holder with priority 3, a ship of priority 3
    // takes the trigger and one of 2 does not.
    if (found != nullptr && found->Priority() >= priority) {
        state.SetTrigger(found);
        state.ShowPlayerBattle(true, found->Data);
    }
}

GalaxyShip* GalaxyFleetManager::Check(GalaxyMainShip* fighter) const {
    HOTFIX_HOOK(Method::Check, GalaxyShip*, this, fighter);
    if (fighter == nullptr) return nullptr;
    const Vector2 from = fighter->Pos();
    for (const auto& [id, fleet] : dict) {
        GalaxyShip* main = fleet->Main;
        if (main == nullptr || main == fighter) continue;
        const Vector2 d = main->Pos() - from;
        // The axis tests only reject far ships early; the squared distance decides. An offset of
        // (8, 8) passes both axes but fails with 128 against 81. The first match wins, even if
        // another ship is nearer.
        if (std::fabs(d.x) <= kNoticeReach && std::fabs(d.y) <= kNoticeReach &&
            d.sqrMagnitude() < kNoticeReach * kNoticeReach) {
            return main;
        }
    }
    return nullptr;
}

void GalaxyFleetManager::ReleaseShipHolder(bool closePop) {
    // Holders that are not ships are left alone. The cast reads the held object, so this has to
    // run before the fleets are given back.
    if (dynamic_cast<GalaxyShip*>(State().trigger()) == nullptr) return;
    State().SetTrigger(nullptr);
    if (closePop) State().ShowPlayerBattle(false, nullptr);
}

void GalaxyFleetManager::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    ReleaseShipHolder(false);
    m_FleetMain = nullptr;
    GalaxyFleetsBase::Clear();
    lastPos = Vector2::zero();
    lastDir = Vector2::up();
}

void GalaxyFleetManager::Pause() {
    HOTFIX_HOOK(Method::Pause, void, this);
    GalaxyFleetsBase::Pause();
    // The place is read before m_FleetMain is nulled, because Fighter goes through it. Without a
    // main ship the earlier saved place stays.
    if (GalaxyMainShip* fighter = Fighter()) {
        lastPos = fighter->Pos();
        lastDir = fighter->Dir();
    }
    ReleaseShipHolder(false);
    m_FleetMain = nullptr;
    ReturnAll();
}

void GalaxyFleetManager::Resume() {
    HOTFIX_HOOK(Method::Resume, void, this);
    GalaxyFleetsBase::Resume();
    // With the flag false the fleet is reset to the place Pause saved. A null record builds
    // nothing, and FleetMain then stays null.
    CreateMainShip(State().MyFightInfo, false);
}

GalaxyFleetMain* GalaxyFleetManager::FleetMain() const {
    HOTFIX_HOOK(Method::FleetMain, GalaxyFleetMain*, this);
    return m_FleetMain;
}

GalaxyMainShip* GalaxyFleetManager::Fighter() const {
    HOTFIX_HOOK(Method::Fighter, GalaxyMainShip*, this);
    return m_FleetMain != nullptr ? m_FleetMain->MainShip : nullptr;
}

}  // namespace game

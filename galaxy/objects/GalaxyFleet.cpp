/*
 * Builds a fleet from a fighter record, steers it from positions and directions passed in, and
 * hands its ships back to the class pools. Init picks the main ship by size, puts it first in
 * ships, adds the escorts and then runs the layout once over the finished list. After that the
 * Sync methods act on Main alone, while Update and Reset go through the whole list. The fleet owns
 * what is in ships; Main and battleShips are further pointers to the same objects. Init appends to
 * ships and battleShips, so a fleet must go through Clear before it is filled again.
 */
#include "galaxy/objects/GalaxyFleet.h"

#include <cmath>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "galaxy/objects/GalaxyFleetMath.h"
#include "galaxy/objects/GalaxyFleetMethodNumbers.h"
#include "galaxy/objects/GalaxyMainShip.h"
#include "galaxy/objects/GalaxyShip.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyFleet;
using engine::Vector2;

namespace {

constexpr std::int32_t kShipSpeedBuff = 1;

}  // namespace

GalaxyFleet::~GalaxyFleet() {
    for (GalaxyShip* ship : ships) BrennoAsset::ObjectPoolManager::Instance().DespawnClass(ship);
}

void GalaxyFleet::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    Main = nullptr;
    // The list is moved to a local first, so code reached from a despawn finds an empty fleet
    // rather than half-returned ships. The clear that follows is needed because a moved-from
    // vector has no guaranteed content.
    std::vector<GalaxyShip*> leaving = std::move(ships);
    ships.clear();
    battleShips.clear();
    for (GalaxyShip* ship : leaving) BrennoAsset::ObjectPoolManager::Instance().DespawnClass(ship);
}

std::int32_t GalaxyFleet::Priority() const {
    HOTFIX_HOOK(Method::Priority, std::int32_t, this);
    return 10;
}

void GalaxyFleet::ShowNotice(GalaxyPlayerManager& state, bool bShow) {
    HOTFIX_HOOK(Method::ShowNotice, void, this, hotfix::Opaque(&state), bShow);
}

bool GalaxyFleet::Init(std::shared_ptr<pb::ProtoFighterInfo> data, bool isPlayer, engine::Transform* parent) {
    HOTFIX_HOOK(Method::Init, bool, this, data.get(), isPlayer, parent);
    if (!data) {
        Log::err("GalaxyFleet: no fighter record");
        return false;
    }
    // The follow ids and player id are stored before the checks, so they have changed even when
    // Init returns false.
    SetFollow(data->followPlayers(), data->leaderPlayerId());
    mPlayerId = data->playerId();
    HashSet<std::int64_t> battleSrls;
    for (const pb::ProtoBattleShipInfo& ship : data->ships()) battleSrls.Add(ship.shipSrl());
    const std::vector<pb::ProtoBattleShipInfo> shown = data->taskShips();
    if (shown.empty()) {
        Log::err("Error! GalaxyFleet shipIds.Count==0");
        return false;
    }
    confs.Clear();
    skinConfs.Clear();
    float sum = 0.0f;
    std::int32_t bestSize = 0;
    // The first shown ship is the fallback for when no Size() is above 0. The comparison below is
    // strict, so the earliest of equals wins: sizes 2, 5, 5 choose the second ship.
    std::int64_t mainSrl = shown.front().shipSrl();
    for (const pb::ProtoBattleShipInfo& ship : shown) {
        CSV::CSVAirShipConfig::Ptr row = CSV::CSVAirShipConfig::Get(ship.shipId());
        if (!row) {
            Log::err(fmt::format("GalaxyFleet {0}: ship {1} has no design row", mPlayerId, ship.shipId()));
            return false;
        }
        sum += row->fCircleSize;
        if (row->Size() > bestSize) {
            bestSize = row->Size();
            mainSrl = ship.shipSrl();
        }
        // The row is moved away here, so its sizes have to be read above this line.
        confs[ship.shipSrl()] = std::move(row);
    }
    for (const pb::ProtoBattleShipInfo& ship : shown)
        skinConfs[ship.shipSrl()] = CSV::CSVShipSkinConfig::Get(ship.skinId());
    // Root of the summed sizes, not their sum: 9 and 16 give 5.
    totalCircleSize = std::sqrt(sum);

    auto& pools = BrennoAsset::ObjectPoolManager::Instance();
    GalaxyShip* main = isPlayer ? pools.SpawnClass<GalaxyMainShip>() : pools.SpawnClass<GalaxyShip>();
    // The size and fleet pointer are in place before the ship's Init runs; escorts get theirs, and
    // Main, in the same way.
    main->TotalCircleSize = totalCircleSize;
    main->Fleet = this;
    if (!main->Init(mainSrl, data, confs.At(mainSrl), skinConfs.At(mainSrl))) {
        pools.DespawnClass(main);
        return false;
    }
    main->SetParent(parent);
    Main = main;
    const Vector2 pos = fleetmath::ToVector(data->pos());
    const Vector2 dir = fleetmath::ToVector(data->dir());
    main->SyncTargetPos = pos;
    main->SyncTargetDir = dir;
    main->SetPos(pos);
    main->SetDir(dir);
    // Main has to land at index 0, because the layout takes ships[0] as the centre and treats the
    // rest as escorts.
    ships.push_back(main);
    SyncStatus(data->status());
    if (battleSrls.Contains(mainSrl)) battleShips.push_back(main);

    for (const auto& [srl, row] : confs) {
        if (srl == mainSrl) continue;
        GalaxyShip* escort = pools.SpawnClass<GalaxyShip>();
        escort->Main = main;
        escort->Fleet = this;
        escort->TotalCircleSize = totalCircleSize;
        if (!escort->Init(srl, data, row, skinConfs.At(srl))) {
            // A failed escort is dropped and the fleet goes on without it, whereas a failed main
            // ship ends Init.
            pools.DespawnClass(escort);
            continue;
        }
        escort->SetParent(parent);
        escort->SetPos(pos);
        escort->SetDir(dir);
        ships.push_back(escort);
        if (battleSrls.Contains(srl)) battleShips.push_back(escort);
    }
    LoadActiveSkill(data->galaxySkillBuffs());
    SetLayout();
    // Adds random spacing to the positions SetLayout has just written, so it must come second.
    RefreshLayout();
    return true;
}

void GalaxyFleet::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    // A ship's Update must not add or remove ships of this fleet, as that would invalidate the
    // loop.
    for (GalaxyShip* ship : ships) ship->Update();
}

void GalaxyFleet::AddSkillBuffExtend(ESkillBuffType buffType, std::int32_t addValue, std::int32_t conditionValue) {
    HOTFIX_HOOK(Method::AddSkillBuffExtend, void, this, static_cast<std::int32_t>(buffType), addValue, conditionValue);
}

// Only parents and appends the ship. Its Fleet and Main pointers, battleShips and the layout are
// left to the caller, while the fleet takes over returning it to the pool.
void GalaxyFleet::AddShip(GalaxyShip* ship, engine::Transform* parent) {
    HOTFIX_HOOK(Method::AddShip, void, this, ship, parent);
    ship->SetParent(parent);
    ships.push_back(ship);
}

void GalaxyFleet::SetFollow(std::vector<std::int64_t> players, std::int64_t leader) {
    HOTFIX_HOOK(Method::SetFollow, void, this, players, leader);
    followPlayers = std::move(players);
    leaderPlayerId = leader;
}

void GalaxyFleet::SyncStatus(std::int32_t status) {
    HOTFIX_HOOK(Method::SyncStatus, void, this, status);
    if (Main != nullptr) Main->SyncStatus(status);
}

// Sets a target without moving the ship, unlike SyncStartMove and SyncStopMove, which put it at
// pos at once.
void GalaxyFleet::Sync(Vector2 pos, Vector2 dir) {
    HOTFIX_HOOK(Method::Sync, void, this, pos, dir);
    if (Main == nullptr) return;
    Main->SyncTargetPos = pos;
    Main->MoveType = GalaxyShip::Synced;
    Main->SyncTargetDir = fleetmath::Unit(dir);
}

void GalaxyFleet::SyncStartMove(Vector2 pos, Vector2 dir) {
    HOTFIX_HOOK(Method::SyncStartMove, void, this, pos, dir);
    if (Main == nullptr) return;
    Main->MoveType = GalaxyShip::Moving;
    Main->SetPos(pos);
    Main->SyncStartDir = dir;
}

void GalaxyFleet::SyncStopMove(Vector2 pos, Vector2 dir) {
    HOTFIX_HOOK(Method::SyncStopMove, void, this, pos, dir);
    if (Main == nullptr) return;
    Main->MoveType = GalaxyShip::Stopped;
    Main->SetPos(pos);
    Main->SetDir(fleetmath::Unit(dir));
}

void GalaxyFleet::Reset(Vector2 pos, Vector2 dir) {
    HOTFIX_HOOK(Method::Reset, void, this, pos, dir);
    if (Main != nullptr) {
        // The stored target moves too, or the main ship would keep the one from before the reset.
        Main->SyncTargetPos = pos;
        Main->SyncTargetDir = dir;
    }
    for (GalaxyShip* ship : ships) {
        ship->SetPos(pos);
        ship->SetDir(dir);
    }
}

const std::vector<GalaxyShip*>& GalaxyFleet::BattleShips() const { return battleShips; }

float GalaxyFleet::GetAverageSpeed() const {
    HOTFIX_HOOK(Method::GetAverageSpeed, float, this);
    // Guards the division below.
    if (ships.empty()) return 0.0f;
    float sum = 0.0f;
    for (const GalaxyShip* ship : ships) sum += ship->SpeedBase();
    const float average = sum / static_cast<float>(ships.size());
    IGalaxyWorld* world = GalaxyObjectsServices::World();
    // Without a world the plain mean is returned: base speeds 100 and 200 give 150.
    return world != nullptr ? world->GetBuffValue(kShipSpeedBuff, average) : average;
}

void GalaxyFleet::SetAllShipSpeedupEffect() {
    HOTFIX_HOOK(Method::SetAllShipSpeedupEffect, void, this);
    for (GalaxyShip* ship : ships) ship->SetShipSpeedUpTrailEffect();
}

}  // namespace game

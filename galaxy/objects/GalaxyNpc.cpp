/*
 * Turns one NPC record into a fleet of ships. Init follows a chain of table rows from the NPC to
 * its level, enemy squad and robots to get ship ids, then loads a design row per id, orders the
 * rows by size and spawns a pooled ship for each. The first ship built becomes Main, which the
 * later ones are given before their own Init; the layout runs once the ships are added. ShowNotice
 * hands the same shared record to the player state.
 */
#include "galaxy/objects/GalaxyNpc.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "config/tables/CSVFreedomBattleDungeon.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVRobotAirShipConfig.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "galaxy/objects/GalaxyFleetMath.h"
#include "galaxy/objects/GalaxyFleetMethodNumbers.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxyShip.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyNpc;

namespace {

// The ship ids of the enemy squad of the NPC's battle, in squad order.
std::vector<std::int32_t> SquadShipIds(const CSV::CSVNPCConfig& npc) {
    std::vector<std::int32_t> ids;
    const CSV::CSVLevelDataConfig::Ptr level = CSV::CSVLevelDataConfig::Get(npc.iBarrierID);
    const CSV::CSVFreedomBattleDungeon::Ptr squad =
        level ? CSV::CSVFreedomBattleDungeon::Get(level->iFreeBattleId) : nullptr;
    // A missing level or squad row gives an empty list, which Init treats as a failure.
    if (!squad) return ids;
    for (const std::string& entry : squad->sListEnemySquad.value_or(std::vector<std::string>{})) {
        const std::vector<std::string> parts = Split(entry, '#');
        std::int32_t robotId = 0;
        // The robot id is the second '#' field: "1#205#3" gives 205. An entry with fewer than two
        // fields, or with a second field that is not a number, is skipped without a log.
        if (parts.size() < 2 || !TryParseInt(parts[1], robotId)) continue;
        if (const CSV::CSVRobotAirShipConfig::Ptr robot = CSV::CSVRobotAirShipConfig::Get(robotId)) {
            ids.push_back(robot->iShipID);
        }
    }
    return ids;
}

}  // namespace

bool GalaxyNpc::Init(std::shared_ptr<pb::ProtoNPCInfo> data, engine::Transform* parent) {
    HOTFIX_HOOK(Method::Init, bool, this, data.get(), parent);
    if (!data) return false;
    Data = std::move(data);
    Conf = CSV::CSVNPCConfig::Get(Data->npcId());
    if (!Conf) {
        Log::err(fmt::format("GalaxyNpc {0}: NPC {1} has no row", Data->npcSrl(), Data->npcId()));
        return false;
    }
    shipIds = SquadShipIds(*Conf);
    if (shipIds.empty()) {
        Log::err("Error! GalaxyFleet shipIds.Count==0");
        return false;
    }
    npcConfs.clear();
    float sum = 0.0f;
    for (const std::int32_t id : shipIds) {
        CSV::CSVAirShipConfig::Ptr row = CSV::CSVAirShipConfig::Get(id);
        if (!row) {
            Log::err(fmt::format("GalaxyNpc {0}: ship {1} has no design row", Data->npcSrl(), id));
            return false;
        }
        sum += row->fCircleSize;
        npcConfs.push_back(std::move(row));
    }
    // Equal sizes keep their squad order, so the choice of lead ship is repeatable.
    std::stable_sort(
        npcConfs.begin(), npcConfs.end(),
        [](const CSV::CSVAirShipConfig::Ptr& a, const CSV::CSVAirShipConfig::Ptr& b) { return a->Size() > b->Size(); });
    // The root of the summed circle sizes: sizes 9 and 16 give 5.
    totalCircleSize = std::sqrt(sum);
    const engine::Vector2 pos = fleetmath::ToVector(Data->pos());
    const engine::Vector2 dir = fleetmath::ToVector(Data->dir());

    auto& pools = BrennoAsset::ObjectPoolManager::Instance();
    for (const CSV::CSVAirShipConfig::Ptr& row : npcConfs) {
        GalaxyShip* ship = pools.SpawnClass<GalaxyShip>();
        ship->Main = Main;
        ship->Fleet = this;
        ship->TotalCircleSize = totalCircleSize;
        // While Main is null the ship that fails is the largest, and a fleet without its lead is
        // refused; once a lead exists, a failing ship is just left out.
        if (!ship->Init(Data, Conf, row)) {
            pools.DespawnClass(ship);
            if (Main == nullptr) return false;
            continue;
        }
        AddShip(ship, parent);
        if (Main == nullptr) {
            ship->SyncStartDir = dir;
            ship->MoveType = GalaxyShip::Moving;
            Main = ship;
        }
        ship->SetPos(pos);
        ship->SetDir(dir);
    }
    SetLayout();
    RefreshLayout();
    return true;
}

void GalaxyNpc::ShowNotice(GalaxyPlayerManager& state, bool bShow) {
    HOTFIX_HOOK(Method::ShowNotice, void, this, hotfix::Opaque(&state), bShow);
    state.ShowNpcBattle(bShow, Data);
}

}  // namespace game

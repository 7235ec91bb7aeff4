/*
 * Extends the common fleet with the own player's energy accounting, bag size and reactions to new
 * buffs. Init snapshots each ship's fuel figures; while IsMoving is set, TickMove turns them into
 * a running cost every frame, and TickEnergy sends that cost about once a second and starts again
 * from zero. The energy shown to scripts is a separate value, replaced by Init and SyncEnergy and
 * not reduced by the local cost. Between Init and Clear the shared buff provider holds a pointer
 * to this fleet's buff dictionary.
 */
#include "galaxy/objects/GalaxyFleetMain.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "config/CSVGlobalParam.h"
#include "core/log/Log.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "galaxy/objects/GalaxyFleetMethodNumbers.h"
#include "galaxy/objects/GalaxyMainShip.h"
#include "galaxy/objects/GalaxySend.h"
#include "galaxy/objects/GalaxySkillBuffProvider.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyFleetMain;

namespace {

constexpr std::int32_t kEnergyConsumptionBuff = 4;

std::int32_t Crew(ESGirlBuffType type) { return static_cast<std::int32_t>(type); }

}  // namespace

void GalaxyFleetMain::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // The provider's pointer and MainShip are dropped before the base Clear returns the ships to
    // the pool, so neither outlives the filled fleet.
    GalaxySkillBuffProvider::Shared().SetOwnFleetBuffs(nullptr);
    MainShip = nullptr;
    IsMoving = false;
    GalaxyFleet::Clear();
}

bool GalaxyFleetMain::Init(std::shared_ptr<pb::ProtoFighterInfo> data, bool isPlayer, engine::Transform* parent) {
    HOTFIX_HOOK(Method::Init, bool, this, data.get(), isPlayer, parent);
    if (!GalaxyFleet::Init(data, isPlayer, parent)) return false;
    // Null when the base built a plain GalaxyShip, as it does with isPlayer false; the energy
    // setup below runs all the same.
    MainShip = dynamic_cast<GalaxyMainShip*>(Main);
    if (MainShip != nullptr) {
        MainShip->FleetMain = this;
        MainShip->IsSelf = true;
    }
    mConvertEnergy = data->curEnergy();
    RecoverySpeed = CSV::CSVGlobalParam::GetNumberByKey("GalaxyShipFuelRestore");
    const std::vector<std::string> parts =
        Split(CSV::CSVGlobalParam::GetStringByKey("GalaxyShipFuelTransform").value_or(""), '#');
    for (std::size_t i = 0; i < transArr.size(); ++i) {
        std::int32_t part = 0;
        if (i < parts.size() && !TryParseInt(parts[i], part)) {
            Log::err(fmt::format("GalaxyShipFuelTransform: part {0} \"{1}\" is not a number", i, parts[i]));
        }
        // Integer division: part 4 gives 25 and part 3 gives 33. A missing part stays 0 and yields
        // 0 instead of dividing by zero.
        transArr[i] = part != 0 ? 100 / part : 0;
    }
    TotalEnergy = 0.0f;
    maxEnergyDict.Clear();
    costSpeedBase.Clear();
    for (GalaxyShip* ship : ships) {
        TotalEnergy += ship->FullFuelValue();
        maxEnergyDict[ship->SrlId] = ship->FullFuelValue();
        // TickMove reads this copy, so a later change of a ship's FuelCostSpeed has no effect
        // until the next Init.
        costSpeedBase[ship->SrlId] = ship->FuelCostSpeed();
    }
    // Passes the address of the live dictionary, not a copy. The Lua event follows last, when the
    // totals are complete.
    GalaxySkillBuffProvider::Shared().SetOwnFleetBuffs(&skillBuffValueDict);
    Gameplay::CSCalLuaEventCenter::Instance().CallUpdateTotalShipEnergy();
    return true;
}

void GalaxyFleetMain::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    GalaxyFleet::Update();
    if (IGalaxyWorld* world = GalaxyObjectsServices::World()) world->TickRoomMineMove();
    // Runs before TickEnergy so that this frame's cost is part of the amount sent.
    if (IsMoving) TickMove();
    const float now = engine::Time::realtimeSinceStartup();
    if (now - lastTickTime > 1.0f) {
        // Restarts from now, so a late tick is not made up: after one at 11.4 the next comes after
        // 12.4.
        lastTickTime = now;
        TickEnergy();
    }
}

void GalaxyFleetMain::StartMove() {
    HOTFIX_HOOK(Method::StartMove, void, this);
    IsMoving = true;
    Log::w("FleetMain.StartMove");
}

void GalaxyFleetMain::StopMove() {
    HOTFIX_HOOK(Method::StopMove, void, this);
    IsMoving = false;
    Log::w("FleetMain.StopMove");
}

void GalaxyFleetMain::SyncEnergy(float curEnergy) {
    HOTFIX_HOOK(Method::SyncEnergy, void, this, curEnergy);
    mConvertEnergy = curEnergy;
    Gameplay::CSCalLuaEventCenter::Instance().CallUpdateTotalShipEnergy();
}

float GalaxyFleetMain::ConvertEnergy() const {
    HOTFIX_HOOK(Method::ConvertEnergy, float, this);
    return mConvertEnergy;
}

void GalaxyFleetMain::TickMove() {
    HOTFIX_HOOK(Method::TickMove, void, this);
    // 10000 is the full cost: 2000 added and 5000 reduced give 0.7. The floor at 0 keeps large
    // reductions from giving energy back.
    const float rate = static_cast<float>(std::max(FuelCostAddPer() + 10000 - FuelCostReducePer(), 0)) / 10000.0f;
    const float dt = engine::Time::deltaTime();
    for (GalaxyShip* ship : ships) {
        // A ship that was not there at Init has no entry and costs nothing.
        const float* cost = costSpeedBase.Find(ship->SrlId);
        mTotalCostEnergy += rate * (cost != nullptr ? *cost : 0.0f) * dt;
    }
}

void GalaxyFleetMain::TickEnergy() {
    HOTFIX_HOOK(Method::TickEnergy, void, this);
    // A cost gathered before a stop stays in mTotalCostEnergy and goes out with the next tick that
    // finds the fleet moving.
    if (!IsMoving) return;
    IGalaxyWorld* world = GalaxyObjectsServices::World();
    const float amount =
        world != nullptr ? world->GetBuffValue(kEnergyConsumptionBuff, mTotalCostEnergy) : mTotalCostEnergy;
    costEnergyCmd.SetCostEnergy(amount);
    // Reset even when nothing is sent, so no cost is counted twice.
    mTotalCostEnergy = 0.0f;
    if (amount > 0.0f) SendGalaxyRequest(&BattleServerProxy::C2SCostEnergy, costEnergyCmd);
}

std::int32_t GalaxyFleetMain::GetMaxGalaxyBagGridNum() const {
    HOTFIX_HOOK(Method::GetMaxGalaxyBagGridNum, std::int32_t, this);
    // Summed in 64 bits and clamped at the end, so large table values cannot overflow the result.
    std::int64_t total = 0;
    for (const GalaxyShip* ship : ships) {
        total += (ship->Conf ? ship->Conf->iLattice : 0) +
                 static_cast<std::int64_t>(ship->GetExtraSGirlBuffValue(Crew(ESGirlBuffType::GlobalAddBagGrid))) +
                 ship->GetExtraSGirlBuffValue(Crew(ESGirlBuffType::AddBagGrid));
    }
    const std::int64_t buff = GetExtraSkillBuffValue(static_cast<std::int32_t>(ESkillBuffType::AddBagGrid), 0);
    // The buff is in 1/10000 and rounds down: 45 cells with 1500 add 6.75, floored to 6, for 51 in
    // all.
    const auto extra =
        static_cast<std::int64_t>(std::floor(static_cast<double>(total) * static_cast<double>(buff) / 10000.0));
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total + extra, INT32_MIN, INT32_MAX));
}

void GalaxyFleetMain::AddSkillBuffExtend(ESkillBuffType buffType, std::int32_t addValue, std::int32_t conditionValue) {
    HOTFIX_HOOK(Method::AddSkillBuffExtend, void, this, static_cast<std::int32_t>(buffType), addValue, conditionValue);
    IGalaxyWorld* world = GalaxyObjectsServices::World();
    switch (buffType) {
        case ESkillBuffType::ViewValue:
            if (world != nullptr) world->BuffChangeDefaultCameraSetting(true);
            break;
        case ESkillBuffType::rsvd12:
            if (MainShip != nullptr) {
                // Reads the stored value for conditionValue instead of using addValue, so the
                // dictionary must be updated before this is called; without an entry 0 is passed.
                const SkillBuffData* skip = skillBuffValueDict.Find(static_cast<std::int32_t>(buffType));
                MainShip->BuffMove(static_cast<float>(skip != nullptr ? skip->GetBuffValue(conditionValue) : 0));
            }
            break;
        case ESkillBuffType::MiningTimeAdditionalValue:
            if (world != nullptr) world->RefreshRoomMineDayData();
            break;
        default: break;
    }
}

}  // namespace game

/*
 * Runs a skill preview from a description to moving ships. Init builds the view and fighter
 * registries and has to come before SetBattleData or ChangeShipEquip, which use both or one of
 * them without a check. SetBattleData replaces the whole scene, while ChangeShipEquip compares two
 * descriptions and touches only the equipment that differs. FrameUpdate turns frame time into
 * fixed steps that drive the registries. Clear drops everything, after which Init is needed again.
 */
#include "preview/ShowSkillBattle.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipConfig.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/BattleManager.h"
#include "preview/PreviewMethodNumbers.h"
#include "preview/XAirShipLogic.h"
#include "preview/XSubAirShipLogic.h"

namespace game::NerroBattle {

using Method = methods::ShowSkillBattle;

void ShowSkillBattle::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    m_TowerUpRecycle.clear();
    const CSV::CSVGlobalParam::NumberList speeds = CSV::CSVGlobalParam::GetNumberListByKey("BattleSpeedScale");
    if (speeds && speeds->size() >= 2) {
        m_TimeScale = (*speeds)[1];
    } else {
        Log::err("BattleSpeedScale has no normal speed (its second item): the preview runs at speed 1");
        m_TimeScale = 1;
    }
    m_FighterEntityCenter = TakePooled<XFighterEntityCenter>();
    m_FighterEntityCenter->Init();
    m_FighterLogicCenter = TakePooled<XFighterLogicCenter>();
    // The fighter registry is handed a plain pointer to the view registry, so the view registry
    // has to be created first.
    m_FighterLogicCenter->Init(m_FighterEntityCenter.get());
    // Set last, because FrameUpdate does nothing until this is true and its steps use both
    // registries unchecked.
    m_FinishedInit = true;
}

void ShowSkillBattle::SetBattleData(Pooled<ShowSkillBattleData> data) {
    HOTFIX_HOOK(Method::SetBattleData, void, this, data.get());
    // The fighters and views of the old description go before the description itself.
    m_FighterEntityCenter->ClearEntities();
    m_FighterLogicCenter->Clear();
    // These pointers refer to towers that the outgoing description owns, so the list is emptied
    // before the assignment below gives that description up.
    m_TowerUpRecycle.clear();
    m_BattleData = std::move(data);
    if (const CSV::CSVAirShipConfig::Ptr ship = CSV::CSVAirShipConfig::Get(m_BattleData->MainShip->ShipID)) {
        BattleManager::Instance().SetCameraSize(ship->iTrialCameraSize);
    } else {
        Log::err(fmt::format("CSVAirShipConfig has no row {0}: the preview camera keeps its size",
                             m_BattleData->MainShip->ShipID));
    }
    m_FighterLogicCenter->SpawnAirShip(*m_BattleData);
}

void ShowSkillBattle::ChangeShipEquip(ShowSkillBattleData& newData) {
    HOTFIX_HOOK(Method::ChangeShipEquip, void, this, &newData);
    ShowSkillBattleData& current = *m_BattleData;
    current.GetMainShipEquipChangeInfo(newData, m_TowerUpRecycle);
    XAirShipLogic* main = m_FighterLogicCenter->MainShipLogic();
    TowerList& mainTowers = current.MainShip->TowerInfo;
    // Walks from the back because ReleaseAt closes the gap: removing index 2 moves only later
    // entries, which have already been visited.
    for (int32_t i = mainTowers.Count() - 1; i >= 0; --i) {
        if (mainTowers[i]->State != EquipState::Old) continue;
        // The cannon goes first, since this call reads the tower record that ReleaseAt then
        // returns to its pool.
        if (main != nullptr) main->UnSpawnCannon(*mainTowers[i]);
        mainTowers.ReleaseAt(i);
    }
    std::vector<TowerData*> placed;
    // The copies in the change list have no owner yet. Adding one to a ship record hands it over,
    // and `placed` remembers which were taken. With changes A, B the record receives B first, then
    // A.
    for (auto i = static_cast<int32_t>(m_TowerUpRecycle.size()) - 1; i >= 0; --i) {
        TowerData* tower = m_TowerUpRecycle[static_cast<size_t>(i)];
        tower->State = EquipState::Normal;
        if (tower->ShipId == current.MainShip->ShipID) {
            mainTowers.Add(tower);
            placed.push_back(tower);
            continue;
        }
        // Each ship record owns its towers: a second sub-ship of the same design gets a copy.
        bool taken = false;
        for (SubShipData* sub : current.SubShipInfoList) {
            if (sub->ShipID != tower->ShipId) continue;
            if (!taken) {
                sub->TowerInfo.Add(tower);
                placed.push_back(tower);
                taken = true;
            } else {
                auto* copy = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<TowerData>();
                copy->Copy(*tower);
                // The extra copy enters neither `placed` nor the change list; this sub-ship's
                // record alone answers for it.
                sub->TowerInfo.Add(copy);
            }
        }
    }
    // Without a spawned main ship the description is still brought up to date, and records nobody
    // took must still go back to the pool.
    if (main == nullptr) {
        ReleaseUnplacedTowers(placed);
        return;
    }
    main->CannonHandler(*current.MainShip, m_TowerUpRecycle);
    for (const uint32_t srl : main->SubShipList()) {
        auto* sub = dynamic_cast<XSubAirShipLogic*>(m_FighterLogicCenter->GetAirShipBySrl(srl));
        // The cast also gives null for a null pointer, so a serial that finds no ship, or one of
        // another kind, is passed over.
        if (sub == nullptr) continue;
        // Once per sub-ship: two records of its design would spawn its cannons twice.
        const auto record = std::find_if(newData.SubShipInfoList.begin(), newData.SubShipInfoList.end(),
                                         [sub](const SubShipData* data) { return data->ShipID == sub->ConfigID(); });
        if (record != newData.SubShipInfoList.end()) sub->CannonHandler(**record, m_TowerUpRecycle);
    }
    ReleaseUnplacedTowers(placed);
}

void ShowSkillBattle::ReleaseUnplacedTowers(const std::vector<TowerData*>& placed) {
    // Compares pointers, not values. Erasing in the same pass as the despawn leaves no pointer to
    // a pooled record in the list.
    std::erase_if(m_TowerUpRecycle, [&placed](TowerData* tower) {
        if (std::find(placed.begin(), placed.end(), tower) != placed.end()) return false;
        Log::err(fmt::format("preview equipment {0} names ship {1}, which the preview does not show", tower->EquipId,
                             tower->ShipId));
        BrennoAsset::ObjectPoolManager::Instance().DespawnClass(tower);
        return true;
    });
}

void ShowSkillBattle::ShowEquipSkill(int32_t equipId) {
    HOTFIX_HOOK(Method::ShowEquipSkill, void, this, equipId);
    int32_t casts = 0;
    // Held as a local list, so a cast that changes the registry's own list cannot invalidate this
    // loop.
    const std::vector<IFighter*> ships = m_FighterLogicCenter->AirShipList();
    for (IFighter* fighter : ships) {
        if (auto* ship = dynamic_cast<XAirShipBase*>(fighter)) casts += ship->UseEquipSkill(equipId);
    }
    Log::d(fmt::format("ShowSkillBattle: equipment {0} cast its skill from {1} cannons", equipId, casts));
}

void ShowSkillBattle::UpdateBattleLogic(int32_t deltaTime) {
    HOTFIX_HOOK(Method::UpdateBattleLogic, void, this, deltaTime);
    m_FighterEntityCenter->Update(deltaTime);
    m_FighterLogicCenter->Update(deltaTime);
}

void ShowSkillBattle::FrameUpdate(float deltaTime) {
    HOTFIX_HOOK(Method::FrameUpdate, void, this, deltaTime);
    if (!m_FinishedInit) return;
    // Whole milliseconds only: 0.0167 s at scale 1 adds 16, and the fraction is dropped, not
    // carried over.
    m_CurFrameTime += engine::Mathf::FloorToInt(deltaTime * m_TimeScale * 1000.0f);
    // A long frame runs several steps: 250 ms on an empty counter gives two steps of 120 and
    // leaves 10.
    while (m_CurFrameTime >= FRAME_TIME) {
        m_CurFrameTime -= FRAME_TIME;
        UpdateBattleLogic(FRAME_TIME);
    }
}

void ShowSkillBattle::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_FinishedInit = false;
    m_CurFrameTime = 0;
    m_FighterEntityCenter.reset();
    m_FighterLogicCenter.reset();
    // Emptied before the description is released, because the description's ship records own these
    // towers.
    m_TowerUpRecycle.clear();
    m_BattleData.reset();
    m_TimeScale = 1;
}

}  // namespace game::NerroBattle

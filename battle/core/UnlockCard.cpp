/*
 * Turns a turret id, an equipment id and an attack value into the data a carrier needs to spawn
 * the turret. Use runs FillInitData first and calls the carrier only when that succeeds.
 * FillInitData reads the equipment row, picks a model, then copies the remaining values.
 */
#include "battle/core/UnlockCard.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "battle/core/CannonInitData.h"
#include "battle/core/ICannonCarrier.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVTurretConfig.h"
#include "platform/engine/Debug.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

// A missing list counts as empty, so one size test also covers the dereference that follows it.
std::size_t CountOf(const std::optional<std::vector<int32_t>>& list) { return list ? list->size() : 0; }

}  // namespace

void UnlockCard::Use(ICannonCarrier& airShip, const TowerModDict& towerModDict) const {
    HOTFIX_HOOK(methods::UnlockCard::Use, void, const_cast<UnlockCard*>(this), airShip, towerModDict);
    CannonInitData initData;
    if (FillInitData(towerModDict, initData)) {
        airShip.SpawnCannon(initData);
    }
}

bool UnlockCard::FillInitData(const TowerModDict& towerModDict, CannonInitData& initData) const {
    HOTFIX_HOOK(methods::UnlockCard::FillInitData, bool, const_cast<UnlockCard*>(this), towerModDict, initData);
    CSV::CSVEquipConfigNew::Ptr equip = CSV::CSVEquipConfigNew::Get(m_EquipID);
    if (!equip) {
        engine::Debug::LogErrorFormat("UnlockCard: the equipment {0} of turret {1} has no row", m_EquipID, m_TurrentID);
        return false;
    }
    // The skin's model wins, then the equipment's if above 0, then the turret row's. With a skin
    // entry of 70 and iMod 50 the model is 70. The turret row is read only in the last case, so a
    // turret without one can still spawn.
    if (auto skinModel = towerModDict.find(m_TurrentID); skinModel != towerModDict.end()) {
        initData.ModelID = skinModel->second;
    } else if (equip->iMod > 0) {
        initData.ModelID = equip->iMod;
    } else if (CSV::CSVTurretConfig::Ptr turret = CSV::CSVTurretConfig::Get(m_TurrentID)) {
        initData.ModelID = turret->iModelId;
    } else {
        engine::Debug::LogErrorFormat("UnlockCard: the turret {0} has no row", m_TurrentID);
        // Both failing returns come before the first write to initData.
        return false;
    }

    initData.TurrentID = m_TurrentID;
    initData.EquipID = m_EquipID;
    initData.ViewRange = equip->fViewRange;
    initData.BarrelLength = equip->fBarrelLength;
    // Entries after the second are ignored. A shorter list is logged but does not stop the spawn;
    // the two angles keep the values initData came with.
    if (CountOf(equip->iListViewAngle) >= 2) {
        initData.LeftAngle = (*equip->iListViewAngle)[0];
        initData.RightAngle = (*equip->iListViewAngle)[1];
    } else {
        engine::Debug::LogErrorFormat("UnlockCard: the equipment {0} has fewer than two view angles; its view is empty",
                                      m_EquipID);
    }
    // Exactly two entries are needed here: a list of three is passed over like a missing one,
    // without a log line.
    if (CountOf(equip->iListViewanglePrior) == 2) {
        initData.PriorLeftAngle = (*equip->iListViewanglePrior)[0];
        initData.PriorRightAngle = (*equip->iListViewanglePrior)[1];
    }
    initData.RotateSpeed = equip->iRotateSpeed;
    initData.AttackValue = m_AttackValue;
    return true;
}

}  // namespace game

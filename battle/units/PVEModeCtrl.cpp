/*
 * Builds the parts of a chapter battle and steps them in a fixed order. Init picks the wave
 * controller by the level, then hands it by reference to the result controller, which therefore
 * depends on it for the whole battle. Update moves the waves before the result test, so that test
 * sees the spawns of its own step.
 */
#include "battle/units/PVEModeCtrl.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/units/ModeMethodNumbers.h"
#include "battle/units/VirtureMonsterWaveCtrl.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::PVEModeCtrl;

// Has to match the constant of the same name in PVEBattleResultCtrl.cpp, which decides what the
// result reports for such a level.
constexpr int32_t kMileageBarrierType = 4;

}  // namespace

void PVEModeCtrl::Init(BattleData& battleData, FighterLogicColletion& fighterLogicColletion) {
    HOTFIX_HOOK(Method::Init, void, this, battleData, &fighterLogicColletion);
    CSV::CSVLevelDataConfig::Ptr level = CSV::CSVLevelDataConfig::Get(battleData.DungeonID);
    // Both the battle manager's virtual wave flag and a mileage level are needed; a level without
    // a row gets the ordinary waves.
    if (AirShipBattleMgr::Instance().GetVirtualWave() && level && level->iBarrierType == kMileageBarrierType) {
        m_MonsterWaveCtrl = std::make_unique<VirtureMonsterWaveCtrl>();
    } else {
        m_MonsterWaveCtrl = std::make_unique<MonsterWaveCtrl>();
    }
    m_MonsterWaveCtrl->Init(battleData.DungeonID, fighterLogicColletion);
    m_BattleResultCtrl = std::make_shared<PVEBattleResultCtrl>();
    m_BattleResultCtrl->Init(*m_MonsterWaveCtrl, fighterLogicColletion);
    m_FriendAidCtrl = std::make_unique<FriendAidCtrl>();
    m_FriendAidCtrl->Init(battleData.AidShipInfos);
    InitCardSelectCtrls(battleData.AirShipInfos);
}

void PVEModeCtrl::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    if (m_MonsterWaveCtrl) {
        m_MonsterWaveCtrl->Update(deltaTime);
    }
    // The local copy adds an owner for the length of the call, so releasing the member in mid-step
    // leaves the object alive until this block ends.
    if (std::shared_ptr<PVEBattleResultCtrl> result = m_BattleResultCtrl) {
        result->Update(deltaTime);
    }
}

void PVEModeCtrl::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    // Disposed but not released, unlike the result controller: RoundId still asks this object
    // after Dispose.
    if (m_MonsterWaveCtrl) {
        m_MonsterWaveCtrl->Dispose();
    }
    DisposeAndRelease(m_BattleResultCtrl);
    DisposeAndRelease(m_FriendAidCtrl);
    DisposeCardSelectCtrls();
}

void PVEModeCtrl::Save() { HOTFIX_HOOK(Method::Save, void, this); }

void PVEModeCtrl::Load() { HOTFIX_HOOK(Method::Load, void, this); }

IPVEBattleResultCtrl* PVEModeCtrl::GetPVEBattleResultCtrl() {
    HOTFIX_HOOK(Method::GetPVEBattleResultCtrl, IPVEBattleResultCtrl*, this);
    // Null before Init and once disposed, so callers have to check it.
    return m_BattleResultCtrl.get();
}

int32_t PVEModeCtrl::RoundId() const {
    HOTFIX_HOOK(Method::RoundId, int32_t, const_cast<PVEModeCtrl*>(this));
    return m_MonsterWaveCtrl ? m_MonsterWaveCtrl->RoundId() : 0;
}

bool PVEModeCtrl::ResultReported() const {
    HOTFIX_HOOK(Method::ResultReported, bool, const_cast<PVEModeCtrl*>(this));
    return m_BattleResultCtrl && m_BattleResultCtrl->ResultState();
}

}  // namespace game

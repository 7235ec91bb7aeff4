/*
 * Keeps the state of the preview's main ship on top of the shared ship base. Init has to run
 * before CannonHandler, since cannons are spawned into the registry that Init stores. Taking
 * equipment off only marks its cannons as gone here; the registry does the rest.
 */
#include "preview/XAirShipLogic.h"

#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMethodNumbers.h"
#include "preview/ShowSkillBattleData.h"
#include "preview/XCannonLogic.h"
#include "preview/XFighterLogicCenter.h"

namespace game::NerroBattle {

using Method = methods::XAirShipLogic;

void XAirShipLogic::Init(const MainShipData& data, XFighterLogicCenter* registry) {
    HOTFIX_HOOK(Method::Init, void, this, &data, registry);
    m_FighterLogicCenter = registry;
    m_IsExist = true;
    m_ConfigID = data.ShipID;
    m_SkinModeID = data.SkinModeID;
    m_SkinConfigID = data.SkinConfigID;
    m_Pos = {1000.0f, 1000.0f};
    m_Dir = {0.0f, 1.0f};
}

void XAirShipLogic::CannonHandler(const MainShipData& data, const std::vector<TowerData*>& towers) {
    HOTFIX_HOOK(Method::CannonHandler, void, this, &data, &towers);
    SpawnTowerCannons(data.SkinConfigID, towers);
}

void XAirShipLogic::UnSpawnCannon(const TowerData& tower) {
    HOTFIX_HOOK(Method::UnSpawnCannon, void, this, &tower);
    for (const int32_t turretId : tower.TowerIds) {
        // Walks backwards because erase moves later entries down by one: removing index 1 of three
        // puts the old index 2, already checked, at 1, and the walk goes on at 0. The signed index
        // lets an empty list start at -1 and skip the loop.
        for (auto i = static_cast<int32_t>(m_XCannonLogicList.size()) - 1; i >= 0; --i) {
            XCannonLogic* cannon = m_XCannonLogicList[static_cast<size_t>(i)];
            if (cannon->CannonInitData().EquipID == tower.EquipId && cannon->CannonInitData().TurrentID == turretId) {
                m_XCannonLogicList.erase(m_XCannonLogicList.begin() + i);
                cannon->SetIsExist(false);
            }
        }
    }
}

void XAirShipLogic::SetSubShipSrls(std::vector<uint32_t> srls) {
    HOTFIX_HOOK(Method::SetSubShipSrls, void, this, &srls);
    m_SubShipList = std::move(srls);
}

void XAirShipLogic::Update(int32_t deltaTime) { HOTFIX_HOOK(Method::Update, void, this, deltaTime); }

void XAirShipLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    ClearShip();
    m_FighterLogicCenter = nullptr;
    m_SubShipList.clear();
}

}  // namespace game::NerroBattle

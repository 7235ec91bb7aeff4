/*
 * Places a sub-ship relative to its mother ship and passes its cannons on to the shared spawning
 * code. Init stores the borrowed record and mother, then works out position and heading from them
 * once; Update does not move the ship. The mother also supplies the registry, so cannons must be
 * spawned while that link is set.
 */
#include "preview/XSubAirShipLogic.h"

#include <fmt/format.h>

#include "battle/core/BattleUtils.h"
#include "battle/core/VectorRotate.h"
#include "config/tables/CSVSubShipConfig.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMethodNumbers.h"
#include "preview/ShowSkillBattleData.h"
#include "preview/XAirShipLogic.h"
#include "preview/XFighterLogicCenter.h"

namespace game::NerroBattle {

using Method = methods::XSubAirShipLogic;

void XSubAirShipLogic::Init(const SubShipData& data, XAirShipLogic* mother) {
    HOTFIX_HOOK(Method::Init, void, this, &data, mother);
    // Only the address is kept, so the record must outlive this ship or its Clear. Both pointers
    // are set before InitPosAndDir, which reads them.
    m_SubShipInfo = &data;
    m_MotherShip = mother;
    m_IsExist = true;
    m_ConfigID = data.ShipID;
    m_SkinModeID = data.SkinModeID;
    m_SkinConfigID = data.SkinConfigID;
    InitPosAndDir();
}

void XSubAirShipLogic::InitPosAndDir() {
    HOTFIX_HOOK(Method::InitPosAndDir, void, this);
    const CSV::CSVSubShipConfig::Ptr row = CSV::CSVSubShipConfig::Get(m_SubShipInfo->SubShipID);
    if (!row) {
        Log::err(fmt::format("CSVSubShipConfig has no row {0}: preview sub-ship {1} stands on its mother",
                             m_SubShipInfo->SubShipID, m_Srl));
    }
    const std::vector<float> place = row ? row->fListPos.value_or(std::vector<float>{}) : std::vector<float>{};
    // Missing entries count as 0, so without a row the ship takes its mother's exact position and
    // heading.
    const auto item = [&place](size_t i) { return i < place.size() ? place[i] : 0.0f; };
    const engine::Vector2 d = m_MotherShip != nullptr ? m_MotherShip->Dir() : engine::Vector2{0.0f, 1.0f};
    const engine::Vector2 motherPos = m_MotherShip != nullptr ? m_MotherShip->Pos() : engine::Vector2::zero();
    m_Dir = RotateByDegrees(d, item(2));
    // {d.y, -d.x} is the heading turned a quarter to the right. For a mother at (10, 20) heading
    // (1, 0), the right-hand axis is (0, -1), so a place of (3, -2) becomes (8, 17).
    m_Pos = BattleUtils::Local2WorldPos({item(0), item(1)}, motherPos, {d.y, -d.x}, d);
}

void XSubAirShipLogic::CannonHandler(const SubShipData& data, const std::vector<TowerData*>& towers) {
    HOTFIX_HOOK(Method::CannonHandler, void, this, &data, &towers);
    SpawnTowerCannons(data.SkinConfigID, towers);
}

XFighterLogicCenter* XSubAirShipLogic::Registry() const {
    return m_MotherShip != nullptr ? m_MotherShip->FighterLogicCenter() : nullptr;
}

void XSubAirShipLogic::Update(int32_t deltaTime) { HOTFIX_HOOK(Method::Update, void, this, deltaTime); }

void XSubAirShipLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // The mother link is dropped only afterwards, so Registry() still gives the mother's registry
    // during this call.
    ClearShip();
    m_MotherShip = nullptr;
    m_SubShipInfo = nullptr;
}

}  // namespace game::NerroBattle

/*
 * Keeps which Defense ships may be called in and which already were, and spawns one on request.
 * Init fills the set of callable ships when the level allows it; FriendAid tests a ship against
 * both sets, gives it a slot, has the fighter registry spawn it and then marks it as used. Both
 * sets hold plain pointers, so the ships passed to Init have to outlive the calls that follow.
 */
#include "battle/units/FriendAidCtrl.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/units/ModeCtrlBase.h"
#include "battle/units/ModeMethodNumbers.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::FriendAidCtrl;

void FriendAidCtrl::Init(const AirShipInfoList& aidShipList) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<AirShipInfoList*>(&aidShipList));
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    CSV::CSVLevelDataConfig::Ptr level = CSV::CSVLevelDataConfig::Get(mgr.DungeonID());
    m_IsOpenSystem = level && level->iReinforce == 1;
    // On a fresh object this leaves the set of callable ships empty and the ship limit at 0, so
    // FriendAid and IsCanAidShip both answer false.
    if (!m_IsOpenSystem) {
        return;
    }
    m_MyMaxAirshipCnt = mgr.MyMaxAirShipCnt();
    for (const std::unique_ptr<AirShipInfo>& ship : aidShipList) {
        if (ship && ship->FactionType == EFactionType::Defense) {
            m_AidShipInfoHashSet.Add(ship.get());
        }
    }
}

bool FriendAidCtrl::IsCanAidShip() const {
    HOTFIX_HOOK(Method::IsCanAidShip, bool, const_cast<FriendAidCtrl*>(this));
    FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    if (registry == nullptr) {
        return false;
    }
    ListRecycle<IFighter*> motherShips;
    registry->GetMontherAirShipByFaction(EFactionType::Defense, motherShips);
    return motherShips.Count() < m_MyMaxAirshipCnt;
}

bool FriendAidCtrl::FriendAid(AirShipInfo& ship) {
    HOTFIX_HOOK(Method::FriendAid, bool, this, &ship);
    if (!m_AidShipInfoHashSet.Contains(&ship) || m_AidedShipInfoHashSet.Contains(&ship)) {
        return false;
    }
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    FighterLogicColletion* registry = mgr.GetFighterLogicCollection();
    // Tested before a slot is taken, so a call without a battle uses up no position and the same
    // ship can still be called later.
    if (registry == nullptr) {
        engine::Debug::LogError("FriendAidCtrl: no battle is running; the aid ship is not called");
        return false;
    }
    ship.PosIndex = m_AidIndex;
    m_AidIndex += 1;
    ship.Srl = registry->SpawnAirShip(ship, EFactionType::Defense, true);
    // The card controllers come after the spawn, when the ship already carries its new Srl.
    if (auto* mode = dynamic_cast<ModeCtrlBase*>(mgr.GetModelCtrl())) {
        mode->InitCardSelectCtrl(ship);
    }
    m_AidedShipInfoHashSet.Add(&ship);
    SetAidNum(m_AidNum - 1);
    return true;
}

void FriendAidCtrl::SetAidNum(int32_t aidNum) {
    HOTFIX_HOOK(Method::SetAidNum, void, this, aidNum);
    m_AidNum = aidNum;
    GameEventCenter::Instance().Post(GameEventID::AidNumChanged);
}

void FriendAidCtrl::Dispose() { HOTFIX_HOOK(Method::Dispose, void, this); }

}  // namespace game

/*
 * Builds, looks up and frees the card controllers of one battle. InitCardSelectCtrls feeds the
 * battle data ship by ship to InitCardSelectCtrl, which appends to m_CardSelectCtrls, and both
 * lookups end in a scan of that list by serial. SP and coin data are fetched when a controller is
 * built, so one built before those two controllers exist is handed null for them. Fighters are
 * looked up later, through a callback.
 */
#include "battle/units/ModeCtrlBase.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/core/ICannonCarrier.h"
#include "battle/units/ModeMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::ModeCtrlBase;

void ModeCtrlBase::InitCardSelectCtrls(const AirShipInfoList& airShipInfos) {
    HOTFIX_HOOK(Method::InitCardSelectCtrls, void, this, const_cast<AirShipInfoList*>(&airShipInfos));
    for (const std::unique_ptr<AirShipInfo>& ship : airShipInfos) {
        if (ship) {
            InitCardSelectCtrl(*ship);
        }
    }
}

void ModeCtrlBase::InitCardSelectCtrl(const AirShipInfo& ship) {
    HOTFIX_HOOK(Method::InitCardSelectCtrl, void, this, const_cast<AirShipInfo*>(&ship));
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    // Asks for the registry on each call, so a controller never holds a stale registry pointer.
    // The captured reference leads to the manager itself, not to this function's local. The result
    // is null without a registry or when the ship is no ICannonCarrier.
    auto findAirShip = [&mgr](uint32_t srl) -> ICannonCarrier* {
        FighterLogicColletion* registry = mgr.GetFighterLogicCollection();
        return registry != nullptr ? dynamic_cast<ICannonCarrier*>(registry->GetAirShipBySrl(srl)) : nullptr;
    };
    ISPCtrl* sp = mgr.GetSPCtrl();
    CoinCtrl* coins = mgr.GetCoinCtrl();
    auto add = [&](const AirShipInfo& info) {
        // This reference must not outlive the next emplace_back, which may move the vector's
        // storage.
        auto& ctrl = m_CardSelectCtrls.emplace_back(
            std::make_unique<CardSelectCtrl>(findAirShip, sp != nullptr ? sp->SPGetData() : nullptr,
                                             coins != nullptr ? coins->CoinCtrlData() : nullptr));
        ctrl->Init(info);
    };
    add(ship);
    // Goes one level deep: sub-ships of a sub-ship get no controller here.
    for (const std::unique_ptr<AirShipInfo>& subShip : ship.SubAirShips) {
        if (subShip) {
            add(*subShip);
        }
    }
}

CardSelectCtrl* ModeCtrlBase::GetCardCtrlBySrl(uint32_t srl) const {
    HOTFIX_HOOK(Method::GetCardCtrlBySrl, CardSelectCtrl*, const_cast<ModeCtrlBase*>(this), srl);
    for (const std::unique_ptr<CardSelectCtrl>& ctrl : m_CardSelectCtrls) {
        if (ctrl->AirshipSrl() == srl) {
            return ctrl.get();
        }
    }
    return nullptr;
}

CardSelectCtrl* ModeCtrlBase::GetMainShipCardCtrl() const {
    HOTFIX_HOOK(Method::GetMainShipCardCtrl, CardSelectCtrl*, const_cast<ModeCtrlBase*>(this));
    FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    IAirShipFighter* mainShip = registry != nullptr ? registry->GetSelfMainAirShip() : nullptr;
    // Serial 0 counts as having no main ship.
    if (mainShip == nullptr || mainShip->Srl() == 0) {
        return nullptr;
    }
    return GetCardCtrlBySrl(mainShip->Srl());
}

void ModeCtrlBase::DisposeCardSelectCtrls() {
    HOTFIX_HOOK(Method::DisposeCardSelectCtrls, void, this);
    for (const std::unique_ptr<CardSelectCtrl>& ctrl : m_CardSelectCtrls) {
        ctrl->Dispose();
    }
    m_CardSelectCtrls.clear();
}

}  // namespace game

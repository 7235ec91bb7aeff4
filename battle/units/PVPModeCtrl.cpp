/*
 * Owns the result controller of a ship battle and passes each step to it. Init asks the virtual
 * NewResultCtrl for the object, so fast fights and replays differ from the arena only in the class
 * they return. Before Init and after Dispose there is no controller, and the getters fall back to
 * None and false.
 */
#include "battle/units/PVPModeCtrl.h"

#include "battle/units/ModeMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::PVPModeCtrl;

void PVPModeCtrl::Init(BattleData& battleData, EPVPBattleType pvpBattleType) {
    HOTFIX_HOOK(Method::Init, void, this, battleData, pvpBattleType);
    // Called from Init rather than a constructor: during the base's construction the call would
    // not reach a subclass's override.
    m_PVPBattleResultCtrl = NewResultCtrl();
    m_PVPBattleResultCtrl->Init(pvpBattleType);
    InitCardSelectCtrls(battleData.AirShipInfos);
}

void PVPModeCtrl::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    // The copy keeps the controller alive through Update even if its result makes the mode release
    // the member.
    if (std::shared_ptr<PVPBattleResultCtrl> result = m_PVPBattleResultCtrl) {
        result->Update(deltaTime);
    }
}

void PVPModeCtrl::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    DisposeAndRelease(m_PVPBattleResultCtrl);
    DisposeCardSelectCtrls();
}

EPVPBattleType PVPModeCtrl::GetPVPBattleType() const {
    HOTFIX_HOOK(Method::GetPVPBattleType, EPVPBattleType, const_cast<PVPModeCtrl*>(this));
    return m_PVPBattleResultCtrl ? m_PVPBattleResultCtrl->PVPBattleType() : EPVPBattleType::None;
}

std::shared_ptr<PVPBattleResultCtrl> PVPModeCtrl::NewResultCtrl() {
    HOTFIX_HOOK(Method::NewResultCtrl, std::shared_ptr<PVPBattleResultCtrl>, this);
    return std::make_shared<PVPBattleResultCtrl>();
}

std::shared_ptr<PVPBattleResultCtrl> FastFightPVPModelCtrl::NewResultCtrl() {
    HOTFIX_HOOK(methods::FastFightPVPModelCtrl::NewResultCtrl, std::shared_ptr<PVPBattleResultCtrl>, this);
    // Shared ownership is required here, as the BattleResult of this class calls shared_from_this.
    return std::make_shared<FastFightPVPResultCtrl>();
}

std::shared_ptr<PVPBattleResultCtrl> ReplayPVPModelCtrl::NewResultCtrl() {
    HOTFIX_HOOK(methods::ReplayPVPModelCtrl::NewResultCtrl, std::shared_ptr<PVPBattleResultCtrl>, this);
    return std::make_shared<ReplayPVPResultCtrl>();
}

bool PVPModeCtrl::ResultReported() const {
    HOTFIX_HOOK(Method::ResultReported, bool, const_cast<PVPModeCtrl*>(this));
    return m_PVPBattleResultCtrl && m_PVPBattleResultCtrl->ResultState();
}

}  // namespace game

/*
 * Builds the parts of a freedom battle, forwards each logic step to the result controller and
 * releases everything in Dispose. The base Init serves the three modes; they differ in the result
 * controller that NewResultCtrl makes and in whether friendly aid is set up.
 */
#include "battle/units/FreedomBattleModeCtrl.h"

#include "battle/units/ModeMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::FreedomBattleModeCtrl;

void FreedomBattleModeCtrl::Init(BattleData& battleData) {
    HOTFIX_HOOK(Method::Init, void, this, battleData);
    // Called here and not in the constructor, where a virtual call would not reach a derived
    // class's override.
    m_BattleResultCtrl = NewResultCtrl();
    m_BattleResultCtrl->Init(battleData.DungeonID, battleData.FreeBattleId);
    if (m_HasFriendAid) {
        // Replaces the empty controller made by the constructor. Without friendly aid that empty
        // one stays, so GetFriendAidCtrl is not null before Dispose.
        m_FriendAidCtrl = std::make_unique<FriendAidCtrl>();
        m_FriendAidCtrl->Init(battleData.AidShipInfos);
    }
    InitCardSelectCtrls(battleData.AirShipInfos);
}

void FreedomBattleModeCtrl::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    // The local copy holds the controller through a step in which Dispose releases the member.
    // Once the member is null, a step does nothing.
    if (std::shared_ptr<FreedomBattleResultCtrl> result = m_BattleResultCtrl) {
        result->Update(deltaTime);
    }
}

void FreedomBattleModeCtrl::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    DisposeAndRelease(m_BattleResultCtrl);
    DisposeAndRelease(m_FriendAidCtrl);
    DisposeCardSelectCtrls();
}

IFriendAidCtrl* FreedomBattleModeCtrl::FriendAid() const {
    HOTFIX_HOOK(methods::FreedomBattleModeCtrlSeams::FriendAid, IFriendAidCtrl*,
                const_cast<FreedomBattleModeCtrl*>(this));
    return m_FriendAidCtrl.get();
}

std::shared_ptr<FreedomBattleResultCtrl> FreedomBattleModeCtrl::NewResultCtrl() {
    HOTFIX_HOOK(Method::NewResultCtrl, std::shared_ptr<FreedomBattleResultCtrl>, this);
    return std::make_shared<FreedomBattleResultCtrl>();
}

std::shared_ptr<FreedomBattleResultCtrl> FastFightFreedomModelCtrl::NewResultCtrl() {
    HOTFIX_HOOK(methods::FastFightFreedomModelCtrl::NewResultCtrl, std::shared_ptr<FreedomBattleResultCtrl>, this);
    return std::make_shared<FastFightFreedomResultCtrl>();
}

std::shared_ptr<FreedomBattleResultCtrl> ReplayFreeModelCtrl::NewResultCtrl() {
    HOTFIX_HOOK(methods::ReplayFreeModelCtrl::NewResultCtrl, std::shared_ptr<FreedomBattleResultCtrl>, this);
    return std::make_shared<ReplayFreeResultCtrl>();
}

bool FreedomBattleModeCtrl::ResultReported() const {
    HOTFIX_HOOK(Method::ResultReported, bool, const_cast<FreedomBattleModeCtrl*>(this));
    // Also false while there is no result controller, as before Init.
    return m_BattleResultCtrl && m_BattleResultCtrl->ResultState();
}

}  // namespace game

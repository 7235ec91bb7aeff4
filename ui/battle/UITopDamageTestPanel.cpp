/*
 * Builds the damage-test top panel from the base class's shared steps, adding no listeners or
 * timers of its own.
 */
#include "ui/battle/UITopDamageTestPanel.h"

#include <memory>

#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/TopHudParts.h"
#include "ui/battle/UiBattleMethodNumbers.h"

namespace UI {

using Method = game::methods::UITopDamageTestPanel;

void UITopDamageTestPanel::Init(engine::Transform* transTopPanel) {
    HOTFIX_HOOK(Method::Init, void, this);
    if (transTopPanel != nullptr) transTopPanel->gameObject()->SetActive(true);
    BindCommon(transTopPanel);
    InitTopHudCom(std::make_unique<UIDamageTestTopHudPart>(), "DamageTestHud");
    InitRoundShow();
    ShowCurrentSpAndCoins();
    // Registered last, once the labels and the HUD part exist.
    RegisterCommon();
}

void UITopDamageTestPanel::UpdateBattleDurTime(int32_t battleDurTime) {
    HOTFIX_HOOK(Method::UpdateBattleDurTime, void, this, battleDurTime);
    ShowDurTime(battleDurTime);
}

void UITopDamageTestPanel::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    // The handlers come off before DisposeCommon drops the crew lines and the HUD part.
    UnRegisterCommon();
    DisposeCommon();
}

}  // namespace UI

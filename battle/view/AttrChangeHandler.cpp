/*
 * Shows a buff's change of hp as a number at the entity. Init gives a handler its entity,
 * ChangeHandler gets the old and new value, and Clear lets go of the entity; the base handler
 * itself shows nothing.
 */
#include "battle/view/AttrChangeHandler.h"

#include <cmath>

#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityBase.h"
#include "battle/view/FlyWordCtrlCenter.h"
#include "battle/view/IBattleViewCentres.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

constexpr int32_t kHpLossRow = 1;
constexpr int32_t kHpGainRow = 3;

}  // namespace

void AttrChangeHandlerBase::Clear() {
    HOTFIX_HOOK(methods::AttrChangeHandlerBase::Clear, void, this);
    m_Entity = nullptr;
}

void AttrChangeHandlerBase::ChangeHandler(EFighterAttrChangeCause changeCause, float oldValue, float newValue) {
    HOTFIX_HOOK(methods::AttrChangeHandlerBase::ChangeHandler, void, this, changeCause, oldValue, newValue);
}

void AttrChangeHandlerBase::Init(EntityBase* entity) {
    HOTFIX_HOOK(methods::AttrChangeHandlerBase::Init, void, this, entity);
    m_Entity = entity;
}

void HpAttrChangeHandler::ChangeHandler(EFighterAttrChangeCause changeCause, float oldValue, float newValue) {
    HOTFIX_HOOK(methods::HpAttrChangeHandler::ChangeHandler, void, this, changeCause, oldValue, newValue);
    if (changeCause != EFighterAttrChangeCause::Buff) {
        return;
    }
    // Rounds up, towards zero for a loss: a gain of 0.2 shows 1, a loss of 1.5 shows -1, and a
    // loss of 0.5 becomes 0 and shows nothing.
    const int32_t change = engine::Mathf::CeilToInt(newValue - oldValue);
    if (change == 0) {
        return;
    }
    // Without a current view or its word centre the change passes silently.
    IBattleViewCentres* view = IBattleViewCentres::Current();
    FlyWordCtrlCenter* words = view != nullptr ? view->GetFlyWordCtrlCenter() : nullptr;
    if (words != nullptr) {
        // The number keeps its sign, so a loss is handed over as a negative value.
        words->ShowFlyWord(change > 0 ? kHpGainRow : kHpLossRow, m_Entity->Position(), change);
    }
}

}  // namespace game

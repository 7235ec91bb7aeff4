/*
 * Builds the mode controllers and the enemy aid controller and hands them out through the caller's
 * unique_ptr. A mode is initialised before it is put there, so the caller never sees one that has
 * not been through Init.
 */
#include "battle/units/UnitModeCtrls.h"

#include "battle/core/FighterLogicColletion.h"
#include "battle/units/EnemyAidCtrl.h"
#include "battle/units/FreedomBattleModeCtrl.h"
#include "battle/units/ModeMethodNumbers.h"
#include "battle/units/PVEModeCtrl.h"
#include "battle/units/PVPModeCtrl.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::UnitModeCtrls;

// Extra arguments are taken by value, which suits the small PVP kind; something that must not be
// copied, such as the registry, needs a reference.
template <class Mode, class... Args>
void Make(std::unique_ptr<IModeCtrl>& made, BattleData& battleData, Args... args) {
    auto mode = std::make_unique<Mode>();
    mode->Init(battleData, args...);
    // Whatever `made` held before is destroyed only here, after Init has returned; if Init throws,
    // the old controller stays.
    made = std::move(mode);
}

}  // namespace

void UnitModeCtrls::CreatePVEModeCtrl(BattleData& battleData, FighterLogicColletion& fighterLogic,
                                      std::unique_ptr<IPVEModeCtrl>& made) {
    HOTFIX_HOOK(Method::CreatePVEModeCtrl, void, battleData, &fighterLogic, made);
    // Written out because Make fills an IModeCtrl pointer and copies its extra arguments, while
    // this mode needs an IPVEModeCtrl pointer and the registry itself.
    auto mode = std::make_unique<PVEModeCtrl>();
    mode->Init(battleData, fighterLogic);
    made = std::move(mode);
}

void UnitModeCtrls::CreateModeCtrl(EModeCtrlKind kind, BattleData& battleData, EPVPBattleType pvpBattleType,
                                   std::unique_ptr<IModeCtrl>& made) {
    HOTFIX_HOOK(Method::CreateModeCtrl, void, kind, battleData, pvpBattleType, made);
    switch (kind) {
        case EModeCtrlKind::PVP: return Make<PVPModeCtrl>(made, battleData, pvpBattleType);
        case EModeCtrlKind::FastFightPVP: return Make<FastFightPVPModelCtrl>(made, battleData, pvpBattleType);
        case EModeCtrlKind::ReplayPVP: return Make<ReplayPVPModelCtrl>(made, battleData, pvpBattleType);
        case EModeCtrlKind::Freedom: return Make<FreedomBattleModeCtrl>(made, battleData);
        case EModeCtrlKind::FastFightFreedom: return Make<FastFightFreedomModelCtrl>(made, battleData);
        case EModeCtrlKind::ReplayFree: return Make<ReplayFreeModelCtrl>(made, battleData);
    }
    // Reached only by a value outside the listed kinds; `made` is emptied so that an earlier mode
    // is not mistaken for the requested one.
    made.reset();
}

void UnitModeCtrls::CreateEnemyAidCtrl(std::unique_ptr<IEnemyAidCtrl>& made) {
    HOTFIX_HOOK(Method::CreateEnemyAidCtrl, void, made);
    made = std::make_unique<EnemyAidCtrl>();
}

}  // namespace game

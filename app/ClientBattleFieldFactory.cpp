/*
 * Builds the parts a battle field asks for and returns them behind their battle interfaces. The
 * view's parts, the presenter and the fight statistics are constructed right here, while skill
 * points, loot and the mode controllers come from UnitBattleParts and UnitModeCtrls. MonsterCoin
 * is the one method here that passes a patch hook.
 */
#include "app/ClientBattleFieldFactory.h"

#include "app/AppMethodNumbers.h"
#include "battle/core/BattleFieldPresenter.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/units/CannonData.h"
#include "battle/units/UnitBattleParts.h"
#include "battle/units/UnitModeCtrls.h"
#include "battle/view/BattleCameraCtrl.h"
#include "battle/view/BattleFieldRender.h"
#include "platform/hotfix/PatchRegistry.h"

namespace app {

using Method = game::methods::ClientBattleFieldFactory;

std::unique_ptr<game::IBattleFieldRender> ClientBattleFieldFactory::CreateBattleFieldRender() {
    return std::make_unique<game::BattleFieldRender>();
}

std::unique_ptr<game::IBattleCameraCtrl> ClientBattleFieldFactory::CreateBattleCameraCtrl() {
    return std::make_unique<game::BattleCameraCtrl>();
}

std::unique_ptr<game::IBattleFieldPresenter> ClientBattleFieldFactory::CreateBattleFieldPresenter() {
    return std::make_unique<game::BattleFieldPresenter>();
}

std::unique_ptr<game::ITurretATKRangeShowCtrl> ClientBattleFieldFactory::CreateTurretATKRangeShowCtrl() {
    // Hands over the function, not a finished sector, so the control can ask for each cannon's
    // sector from its live data. The function is static, so the callback does not depend on this
    // factory's lifetime.
    return std::make_unique<game::TurretATKRangeShowCtrl>(&ClientBattleFieldFactory::TurretArcOf);
}

std::unique_ptr<game::IPlayerFightDataCtrl> ClientBattleFieldFactory::CreatePlayerFightDataCtrl() {
    return std::make_unique<game::PlayerFightDataCtrl>();
}

std::unique_ptr<game::ISPCtrl> ClientBattleFieldFactory::CreateSPCtrl() {
    return game::UnitBattleParts::CreateSPCtrl();
}

std::unique_ptr<game::ILootCtrl> ClientBattleFieldFactory::CreateLootCtrl() {
    return game::UnitBattleParts::CreateLootCtrl();
}

std::unique_ptr<game::IEnemyAidCtrl> ClientBattleFieldFactory::CreateEnemyAidCtrl() {
    // The pointer goes in empty and the call fills it through a reference. If nothing is made, the
    // caller receives null. The two mode controller creators below work the same way.
    std::unique_ptr<game::IEnemyAidCtrl> made;
    game::UnitModeCtrls::CreateEnemyAidCtrl(made);
    return made;
}

std::unique_ptr<game::IPVEModeCtrl> ClientBattleFieldFactory::CreatePVEModeCtrl(
    game::BattleData& battleData, game::FighterLogicColletion& fighterLogic) {
    std::unique_ptr<game::IPVEModeCtrl> made;
    game::UnitModeCtrls::CreatePVEModeCtrl(battleData, fighterLogic, made);
    return made;
}

std::unique_ptr<game::IModeCtrl> ClientBattleFieldFactory::CreateModeCtrl(game::EModeCtrlKind kind,
                                                                          game::BattleData& battleData,
                                                                          game::EPVPBattleType pvpBattleType) {
    std::unique_ptr<game::IModeCtrl> made;
    game::UnitModeCtrls::CreateModeCtrl(kind, battleData, pvpBattleType, made);
    return made;
}

std::optional<int32_t> ClientBattleFieldFactory::MonsterCoin(game::FighterLogicColletion& fighterLogic,
                                                             uint32_t monsterSrl) {
    // The registry goes to the hook as an opaque pointer and the serial as a plain number. The
    // optional keeps "no answer" apart from an answer of 0 coins, so a caller must test it before
    // reading the value.
    HOTFIX_HOOK(Method::MonsterCoin, std::optional<int32_t>, this, hotfix::Opaque(&fighterLogic), monsterSrl);
    return game::UnitBattleParts::MonsterCoin(fighterLogic, monsterSrl);
}

game::TurretArc ClientBattleFieldFactory::TurretArcOf(const game::ICarriedCannon& cannon) {
    const game::CannonData* view = cannon.CannonData();
    if (view == nullptr) return {};
    // The values are matched by position: a cannon with left angle -30, right angle 30 and range
    // 500 gives {-30, 30, 500}. A change to the order of TurretArc's members has to be followed
    // here.
    return {view->LeftAngle, view->RightAngle, view->ViewRange};
}

}  // namespace app

#pragma once

#include "battle/core/IBattleFieldFactory.h"
#include "battle/units/UnitFighterClasses.h"
#include "battle/view/TurretATKRangeShowCtrl.h"

namespace app {

// What the client's battles are made of: the battle view's root, camera, turret ranges
// and presenter; the core's fight statistics; the units' skill points, loot, monster
// coins, mode controllers, enemy reinforcements and fighter classes. A battle that runs
// on the logic alone still makes the view root (its scene map feeds the scene logic);
// the field disables the presenter's bridge.
class ClientBattleFieldFactory final : public game::IBattleFieldFactory {
public:
    std::unique_ptr<game::IBattleFieldRender> CreateBattleFieldRender() override;
    std::unique_ptr<game::IBattleCameraCtrl> CreateBattleCameraCtrl() override;
    std::unique_ptr<game::IBattleFieldPresenter> CreateBattleFieldPresenter() override;
    std::unique_ptr<game::ITurretATKRangeShowCtrl> CreateTurretATKRangeShowCtrl() override;
    std::unique_ptr<game::IPlayerFightDataCtrl> CreatePlayerFightDataCtrl() override;
    std::unique_ptr<game::ISPCtrl> CreateSPCtrl() override;
    std::unique_ptr<game::ILootCtrl> CreateLootCtrl() override;
    std::unique_ptr<game::IEnemyAidCtrl> CreateEnemyAidCtrl() override;
    std::unique_ptr<game::IPVEModeCtrl> CreatePVEModeCtrl(game::BattleData& battleData,
                                                          game::FighterLogicColletion& fighterLogic) override;
    std::unique_ptr<game::IModeCtrl> CreateModeCtrl(game::EModeCtrlKind kind, game::BattleData& battleData,
                                                    game::EPVPBattleType pvpBattleType) override;
    std::optional<int32_t> MonsterCoin(game::FighterLogicColletion& fighterLogic, uint32_t monsterSrl) override;
    game::IFighterClasses& FighterClasses() override { return m_FighterClasses; }

    // The sector of a turret as its live view data has it; an empty one without data.
    static game::TurretArc TurretArcOf(const game::ICarriedCannon& cannon);

private:
    game::UnitFighterClasses m_FighterClasses;
};

}  // namespace app

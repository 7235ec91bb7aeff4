#pragma once

// What a battle field makes of the layers above the battle core, one battle at a time:
// the view parts, the per-battle controllers, the mode controllers and the fighter
// classes. The battle units, weapons and views install one on the battle manager.

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/core/EPVPBattleType.h"
#include "battle/core/IBattleFieldRender.h"
#include "battle/core/IBattleLogicParts.h"
#include "battle/core/IBattleViewParts.h"
#include "battle/core/IModeCtrl.h"

namespace game {

class BattleData;
class FighterLogicColletion;
class IFighterClasses;

class IBattleFieldFactory {
public:
    virtual ~IBattleFieldFactory() = default;

    virtual std::unique_ptr<IBattleFieldRender> CreateBattleFieldRender() = 0;
    virtual std::unique_ptr<IBattleCameraCtrl> CreateBattleCameraCtrl() = 0;
    virtual std::unique_ptr<IBattleFieldPresenter> CreateBattleFieldPresenter() = 0;
    virtual std::unique_ptr<ITurretATKRangeShowCtrl> CreateTurretATKRangeShowCtrl() = 0;
    virtual std::unique_ptr<IPlayerFightDataCtrl> CreatePlayerFightDataCtrl() = 0;
    virtual std::unique_ptr<ISPCtrl> CreateSPCtrl() = 0;
    virtual std::unique_ptr<ILootCtrl> CreateLootCtrl() = 0;
    virtual std::unique_ptr<IEnemyAidCtrl> CreateEnemyAidCtrl() = 0;

    // Made and initialised: the chapter mode with the data and the registry, the others
    // with the data (and the PVP kind where the mode takes one).
    virtual std::unique_ptr<IPVEModeCtrl> CreatePVEModeCtrl(BattleData& battleData,
                                                            FighterLogicColletion& fighterLogic) = 0;
    virtual std::unique_ptr<IModeCtrl> CreateModeCtrl(EModeCtrlKind kind, BattleData& battleData,
                                                      EPVPBattleType pvpBattleType) = 0;

    // The coin value of a monster of the registry; nullopt when the serial names none.
    virtual std::optional<int32_t> MonsterCoin(FighterLogicColletion& fighterLogic, uint32_t monsterSrl) = 0;

    virtual IFighterClasses& FighterClasses() = 0;
};

}  // namespace game

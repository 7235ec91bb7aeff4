#pragma once

// The layers above the battle units as the kit's battles meet them: a view root on one
// map that loads at once, a recording presenter, real fight statistics, the units' real
// skill points, loot and monster coins, a mode that does nothing but can be told what to
// do each step (or the units' real modes), the units' real fighter classes, and hooks that
// record the screens and do nothing else. Later battle issues replace parts with real ones
// as they land. The parts' bodies are in KitParts.cpp, compiled once.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/IBattleFieldFactory.h"
#include "battle/core/IBattleFieldHooks.h"
#include "battle/units/UnitFighterClasses.h"
#include "tests/battle/kit/RecordingPresenter.h"

namespace game {
class PlayerFightDataCtrl;
}

namespace game::battletest {

class KitFactory final : public IBattleFieldFactory {
public:
    std::unique_ptr<IBattleFieldRender> CreateBattleFieldRender() override;
    std::unique_ptr<IBattleCameraCtrl> CreateBattleCameraCtrl() override;
    std::unique_ptr<IBattleFieldPresenter> CreateBattleFieldPresenter() override;
    std::unique_ptr<ITurretATKRangeShowCtrl> CreateTurretATKRangeShowCtrl() override;
    std::unique_ptr<IPlayerFightDataCtrl> CreatePlayerFightDataCtrl() override;
    std::unique_ptr<ISPCtrl> CreateSPCtrl() override;
    std::unique_ptr<ILootCtrl> CreateLootCtrl() override;
    std::unique_ptr<IEnemyAidCtrl> CreateEnemyAidCtrl() override;
    std::unique_ptr<IPVEModeCtrl> CreatePVEModeCtrl(BattleData& battleData,
                                                    FighterLogicColletion& fighterLogic) override;
    std::unique_ptr<IModeCtrl> CreateModeCtrl(EModeCtrlKind kind, BattleData& battleData,
                                              EPVPBattleType pvpBattleType) override;
    std::optional<int32_t> MonsterCoin(FighterLogicColletion& fighterLogic, uint32_t monsterSrl) override;
    IFighterClasses& FighterClasses() override;

    int32_t mapId = 1;
    // The units' real mode controllers and enemy reinforcements instead of the kit's mode.
    bool unitModes = false;
    // Run by the kit's mode at the start of every logic step.
    std::function<void(int32_t)> onStep;
    // The current battle's, valid while it runs.
    RecordingPresenter* presenter = nullptr;
    PlayerFightDataCtrl* statistics = nullptr;
    UnitFighterClasses classes;
    // Classes a test puts in front of the units' own, to watch what a battle spawns.
    IFighterClasses* fighterClasses = nullptr;
};

class KitHooks final : public IBattleFieldHooks {
public:
    void StopDeclareBattleSun() override {}
    void CloseFastFightPops() override {}
    void SetBusBulletEnable(bool) override {}
    void SendBattleCompareData(const BattleData&) override {}
    bool IsBattleGuideOn() override { return false; }
    void OpenScreen(const std::string& path) override;
    void OpenScreenWith(const std::string& path, std::vector<std::any> params) override;
    void CloseScreen(const std::string& path) override;
    void CloseAllScreens() override {}
    void DisposeScreen(const std::string& path) override;
    void OnPVEBattleStateChange(bool) override {}
    void HideCurLuaScreen() override {}
    void PauseGalaxy() override {}
    void DisposeGalaxySceneBattle() override {}
    void ExitGalaxyRoom(bool) override {}
    void SendShipDurability(const pb::C2SShipDurabilityChange&) override {}

    // "open <path>", "close <path>", "dispose <path>" in call order, and the values of the
    // last screen opened with values.
    std::vector<std::string> screens;
    std::vector<std::any> lastParams;
};

}  // namespace game::battletest

#pragma once

// The layers above the battle units as the kit's battles meet them: a view root on one
// map that loads at once, a recording presenter, real fight statistics, the units' real
// skill points, loot and monster coins, a mode that does nothing but can be told what to
// do each step (or the units' real modes), the units' real fighter classes, and hooks that
// record the screens and do nothing else. Later battle issues replace parts with real ones
// as they land.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/IBattleFieldFactory.h"
#include "battle/core/IBattleFieldHooks.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/units/UnitBattleParts.h"
#include "battle/units/UnitFighterClasses.h"
#include "battle/units/UnitModeCtrls.h"
#include "tests/battle/kit/RecordingPresenter.h"

namespace game::battletest {

class KitRender final : public IBattleFieldRender {
public:
    explicit KitRender(int32_t mapId) : m_MapId(mapId) {}
    tasks::Task<> Init(EBattleType, int32_t, int32_t, tasks::CancellationToken) override { co_return; }
    void Update(int32_t) override {}
    void DisposeBattle() override {}
    void SetBattleBarActive(bool) override {}
    std::optional<int32_t> SceneMapID() const override { return m_MapId; }

private:
    int32_t m_MapId;
};

class KitCamera final : public IBattleCameraCtrl {
public:
    void Init(IBattleFieldRender&) override {}
    void Update(int32_t) override {}
    void Dispose() override {}
};

class KitRange final : public ITurretATKRangeShowCtrl {
public:
    void Init() override {}
    void Dispose() override {}
};

class KitAid final : public IEnemyAidCtrl {
public:
    void Init(int32_t, AirShipInfoList&) override {}
    void Update(int32_t) override {}
    void Dispose() override {}
};

// A mode controller that runs the kit's step action, if any.
class KitMode final : public IPVEModeCtrl, public IPVEBattleResultCtrl {
public:
    explicit KitMode(std::function<void(int32_t)>& onStep) : m_OnStep(onStep) {}
    void Update(int32_t deltaTime) override {
        if (m_OnStep) m_OnStep(deltaTime);
    }
    void Dispose() override {}
    bool ResultReported() const override { return false; }
    void Save() override {}
    void Load() override {}
    IPVEBattleResultCtrl* GetPVEBattleResultCtrl() override { return this; }
    int32_t RoundId() const override { return 0; }
    void PassVirtualWave() override {}
    void EventCompletion() override {}

private:
    std::function<void(int32_t)>& m_OnStep;
};

class KitFactory final : public IBattleFieldFactory {
public:
    std::unique_ptr<IBattleFieldRender> CreateBattleFieldRender() override {
        return std::make_unique<KitRender>(mapId);
    }
    std::unique_ptr<IBattleCameraCtrl> CreateBattleCameraCtrl() override { return std::make_unique<KitCamera>(); }
    std::unique_ptr<IBattleFieldPresenter> CreateBattleFieldPresenter() override {
        auto made = std::make_unique<RecordingPresenter>();
        presenter = made.get();
        return made;
    }
    std::unique_ptr<ITurretATKRangeShowCtrl> CreateTurretATKRangeShowCtrl() override {
        return std::make_unique<KitRange>();
    }
    std::unique_ptr<IPlayerFightDataCtrl> CreatePlayerFightDataCtrl() override {
        auto made = std::make_unique<PlayerFightDataCtrl>();
        statistics = made.get();
        return made;
    }
    std::unique_ptr<ISPCtrl> CreateSPCtrl() override { return UnitBattleParts::CreateSPCtrl(); }
    std::unique_ptr<ILootCtrl> CreateLootCtrl() override { return UnitBattleParts::CreateLootCtrl(); }
    std::unique_ptr<IEnemyAidCtrl> CreateEnemyAidCtrl() override {
        if (!unitModes) return std::make_unique<KitAid>();
        std::unique_ptr<IEnemyAidCtrl> made;
        UnitModeCtrls::CreateEnemyAidCtrl(made);
        return made;
    }
    std::unique_ptr<IPVEModeCtrl> CreatePVEModeCtrl(BattleData& battleData,
                                                    FighterLogicColletion& fighterLogic) override {
        if (!unitModes) return std::make_unique<KitMode>(onStep);
        std::unique_ptr<IPVEModeCtrl> made;
        UnitModeCtrls::CreatePVEModeCtrl(battleData, fighterLogic, made);
        return made;
    }
    std::unique_ptr<IModeCtrl> CreateModeCtrl(EModeCtrlKind kind, BattleData& battleData,
                                              EPVPBattleType pvpBattleType) override {
        if (!unitModes) return std::make_unique<KitMode>(onStep);
        std::unique_ptr<IModeCtrl> made;
        UnitModeCtrls::CreateModeCtrl(kind, battleData, pvpBattleType, made);
        return made;
    }
    std::optional<int32_t> MonsterCoin(FighterLogicColletion& fighterLogic, uint32_t monsterSrl) override {
        return UnitBattleParts::MonsterCoin(fighterLogic, monsterSrl);
    }
    IFighterClasses& FighterClasses() override { return fighterClasses != nullptr ? *fighterClasses : classes; }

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
    void OpenScreen(const std::string& path) override { screens.push_back("open " + path); }
    void OpenScreenWith(const std::string& path, std::vector<std::any> params) override {
        OpenScreen(path);
        lastParams = std::move(params);
    }
    void CloseScreen(const std::string& path) override { screens.push_back("close " + path); }
    void CloseAllScreens() override {}
    void DisposeScreen(const std::string& path) override { screens.push_back("dispose " + path); }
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

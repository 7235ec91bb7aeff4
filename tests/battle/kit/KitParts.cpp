// The kit's battle layers: a view root that loads at once, a mode that runs the test's
// step action, and the factory and hooks the battle manager is given.

#include "tests/battle/kit/KitParts.h"

#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/units/UnitBattleParts.h"
#include "battle/units/UnitModeCtrls.h"

namespace game::battletest {
namespace {

// The map id is copied when the battle creates its view root, so changing the factory's mapId
// later only affects the next one created.
class KitRender final : public IBattleFieldRender {
public:
    explicit KitRender(int32_t mapId) : m_MapId(mapId) {}
    // The coroutine has nothing to await, so it finishes without suspending and no test has to
    // wait for a scene to load.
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
    // Holds a reference to the factory's onStep, not a copy: a test can set or swap the action
    // while the battle runs, and the factory has to outlive the mode.
    explicit KitMode(std::function<void(int32_t)>& onStep) : m_OnStep(onStep) {}
    void Update(int32_t deltaTime) override {
        // Calling an empty std::function throws, so a test that sets no action needs this check.
        if (m_OnStep) m_OnStep(deltaTime);
    }
    void Dispose() override {}
    bool ResultReported() const override { return false; }
    void Save() override {}
    void Load() override {}
    // The mode is its own result controller, so the pointer is valid for as long as the mode is.
    // It answers that no result was reported, whatever happens in the battle.
    IPVEBattleResultCtrl* GetPVEBattleResultCtrl() override { return this; }
    int32_t RoundId() const override { return 0; }
    void PassVirtualWave() override {}
    void EventCompletion() override {}

private:
    std::function<void(int32_t)>& m_OnStep;
};

}  // namespace

std::unique_ptr<IBattleFieldRender> KitFactory::CreateBattleFieldRender() { return std::make_unique<KitRender>(mapId); }

std::unique_ptr<IBattleCameraCtrl> KitFactory::CreateBattleCameraCtrl() { return std::make_unique<KitCamera>(); }

std::unique_ptr<IBattleFieldPresenter> KitFactory::CreateBattleFieldPresenter() {
    auto made = std::make_unique<RecordingPresenter>();
    // The raw pointer is taken before ownership passes to the caller. It does not keep the
    // presenter alive, and each new battle's presenter replaces it.
    presenter = made.get();
    return made;
}

std::unique_ptr<ITurretATKRangeShowCtrl> KitFactory::CreateTurretATKRangeShowCtrl() {
    return std::make_unique<KitRange>();
}

std::unique_ptr<IPlayerFightDataCtrl> KitFactory::CreatePlayerFightDataCtrl() {
    auto made = std::make_unique<PlayerFightDataCtrl>();
    // Kept the same way as the presenter: a look into an object the caller owns, so tests can read
    // the real statistics.
    statistics = made.get();
    return made;
}

std::unique_ptr<ISPCtrl> KitFactory::CreateSPCtrl() { return UnitBattleParts::CreateSPCtrl(); }

std::unique_ptr<ILootCtrl> KitFactory::CreateLootCtrl() { return UnitBattleParts::CreateLootCtrl(); }

// unitModes is read when the part is created, so a test has to set it before it starts the battle.
// The units' own function hands its result back through the reference argument.
std::unique_ptr<IEnemyAidCtrl> KitFactory::CreateEnemyAidCtrl() {
    if (!unitModes) return std::make_unique<KitAid>();
    std::unique_ptr<IEnemyAidCtrl> made;
    UnitModeCtrls::CreateEnemyAidCtrl(made);
    return made;
}

std::unique_ptr<IPVEModeCtrl> KitFactory::CreatePVEModeCtrl(BattleData& battleData,
                                                            FighterLogicColletion& fighterLogic) {
    if (!unitModes) return std::make_unique<KitMode>(onStep);
    std::unique_ptr<IPVEModeCtrl> made;
    UnitModeCtrls::CreatePVEModeCtrl(battleData, fighterLogic, made);
    return made;
}

// The kit's mode serves for every kind of battle, so kind and pvpBattleType matter only with
// unitModes on.
std::unique_ptr<IModeCtrl> KitFactory::CreateModeCtrl(EModeCtrlKind kind, BattleData& battleData,
                                                      EPVPBattleType pvpBattleType) {
    if (!unitModes) return std::make_unique<KitMode>(onStep);
    std::unique_ptr<IModeCtrl> made;
    UnitModeCtrls::CreateModeCtrl(kind, battleData, pvpBattleType, made);
    return made;
}

std::optional<int32_t> KitFactory::MonsterCoin(FighterLogicColletion& fighterLogic, uint32_t monsterSrl) {
    return UnitBattleParts::MonsterCoin(fighterLogic, monsterSrl);
}

// A test's own classes win over the units'. The choice is made at each call and the pointer is not
// owned, so the test keeps its object alive while the battle may ask for it.
IFighterClasses& KitFactory::FighterClasses() { return fighterClasses != nullptr ? *fighterClasses : classes; }

void KitHooks::OpenScreen(const std::string& path) { screens.push_back("open " + path); }

// Goes through OpenScreen so that both ways of opening leave the same "open <path>" line. The
// values are kept apart, and a later screen opened without values leaves them as they were.
void KitHooks::OpenScreenWith(const std::string& path, std::vector<std::any> params) {
    OpenScreen(path);
    lastParams = std::move(params);
}

void KitHooks::CloseScreen(const std::string& path) { screens.push_back("close " + path); }

void KitHooks::DisposeScreen(const std::string& path) { screens.push_back("dispose " + path); }

}  // namespace game::battletest

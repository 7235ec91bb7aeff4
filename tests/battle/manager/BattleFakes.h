#pragma once

// The layers above the battle core as the battle fields meet them: every part records
// what is done to it in one journal, the view root's scene load can be held, and the
// chapter mode draws from the battle's random stream at every step.

#include <memory>
#include <string>
#include <vector>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/IBattleFieldFactory.h"
#include "battle/core/IBattleFieldHooks.h"
#include "battle/core/IFighterClasses.h"
#include "battle/core/RandomUtils.h"
#include "protocol/messages/ship.pb.h"

namespace game::testing {

using Journal = std::vector<std::string>;

struct ModeRecord {
    int32_t steps = 0;
    std::vector<float> draws;
    bool saved = false;
    bool loaded = false;
    bool disposed = false;
    bool reported = false;
};

// What the battles of one test share: the journal, held scene loads and the modes made.
struct BattleWorld {
    Journal journal;
    bool holdSceneLoads = false;
    std::vector<tasks::CompletionSource<>> pendingLoads;
    std::vector<std::shared_ptr<ModeRecord>> modes;
    // The mode pauses the battle at this step (its result), 0 never.
    int32_t pauseAtStep = 0;
    // The mode throws at this step, 0 never.
    int32_t throwAtStep = 0;
    std::vector<pb::C2SShipDurabilityChange> durabilitySent;
    std::vector<std::string> screens;
    // Where the view's taps last picked a flotsam.
    engine::Vector2 clickPos;

    void Note(const std::string& line) { journal.push_back(line); }
    void FinishLoads() {
        std::vector<tasks::CompletionSource<>> loads;
        loads.swap(pendingLoads);
        for (tasks::CompletionSource<>& load : loads) load.TrySetResult();
    }
};

class FakeRender final : public IBattleFieldRender {
public:
    explicit FakeRender(BattleWorld& world) : w(world) {}
    tasks::Task<> Init(EBattleType, int32_t dungeonId, int32_t, tasks::CancellationToken) override {
        w.Note("render.Init " + std::to_string(dungeonId));
        tasks::CompletionSource<> load = tasks::CompletionSource<>::Rent();
        tasks::Task<> task = load.Task();
        if (w.holdSceneLoads) {
            w.pendingLoads.push_back(load);
        } else {
            load.TrySetResult();
        }
        return task;
    }
    void Update(int32_t) override {}
    void DisposeBattle() override { w.Note("render.DisposeBattle"); }
    void SetBattleBarActive(bool active) override { w.Note(active ? "bars on" : "bars off"); }
    std::optional<int32_t> SceneMapID() const override { return std::nullopt; }
    engine::Vector2 ClickPos() const override { return w.clickPos; }

private:
    BattleWorld& w;
};

// A part that only notes its Init and Dispose under its name.
template <class Interface>
class NotingPart : public Interface {
public:
    NotingPart(BattleWorld& world, std::string name) : w(world), m_Name(std::move(name)) {}
    void Dispose() override { w.Note(m_Name + ".Dispose"); }

protected:
    void NoteInit() { w.Note(m_Name + ".Init"); }
    BattleWorld& w;
    std::string m_Name;
};

class FakeCamera final : public NotingPart<IBattleCameraCtrl> {
public:
    using NotingPart::NotingPart;
    void Init(IBattleFieldRender&) override { NoteInit(); }
    void Update(int32_t) override {}
};

class FakeRange final : public NotingPart<ITurretATKRangeShowCtrl> {
public:
    using NotingPart::NotingPart;
    void Init() override { NoteInit(); }
};

class FakeStats final : public NotingPart<IPlayerFightDataCtrl> {
public:
    using NotingPart::NotingPart;
    void Init(std::shared_ptr<const BattleData>) override { NoteInit(); }
    IAirShipFightRecorder* GetPlayerFightInfo(int64_t) override { return nullptr; }
};

class FakeSP final : public NotingPart<ISPCtrl> {
public:
    using NotingPart::NotingPart;
    void Init() override { NoteInit(); }
    int32_t CurSp() const override { return 0; }
};

class FakeLoot final : public NotingPart<ILootCtrl> {
public:
    using NotingPart::NotingPart;
    void Init() override { NoteInit(); }
    void Update() override {}
};

class FakeAid final : public NotingPart<IEnemyAidCtrl> {
public:
    using NotingPart::NotingPart;
    void Init(int32_t, AirShipInfoList&) override { NoteInit(); }
    void Update(int32_t) override {}
};

class FakePresenter final : public IBattleFieldPresenter {
public:
    explicit FakePresenter(BattleWorld& world) : w(world) {}
    void Init(IBattleFieldRender&) override { w.Note("presenter.Init"); }
    void Clear() override { w.Note("presenter.Clear"); }
    IFighterPresenter* FighterPresenter() override { return nullptr; }
    void SetEnable(bool enable) override { w.Note(enable ? "bridge on" : "bridge off"); }

private:
    BattleWorld& w;
};

// Every mode: a step draws once from the battle's stream.
template <class Interface>
class FakeModeOf : public Interface {
public:
    FakeModeOf(BattleWorld& world, std::string name) : w(world), m_Name(std::move(name)) {
        w.modes.push_back(record);
        w.Note(m_Name + ".Init");
    }
    void Update(int32_t) override {
        record->steps += 1;
        record->draws.push_back(RandomUtils::Random01());
        if (record->steps == w.throwAtStep) throw std::runtime_error("mode step failed");
        if (record->steps == w.pauseAtStep) AirShipBattleMgr::Instance().PauseBattle();
    }
    void Dispose() override {
        record->disposed = true;
        w.Note(m_Name + ".Dispose");
    }
    bool ResultReported() const override { return record->reported; }

    std::shared_ptr<ModeRecord> record = std::make_shared<ModeRecord>();

protected:
    BattleWorld& w;
    std::string m_Name;
};

using FakeMode = FakeModeOf<IModeCtrl>;

class FakePveMode final : public FakeModeOf<IPVEModeCtrl>, public IPVEBattleResultCtrl {
public:
    using FakeModeOf::FakeModeOf;
    void Save() override { record->saved = true; }
    void Load() override { record->loaded = true; }
    IPVEBattleResultCtrl* GetPVEBattleResultCtrl() override { return this; }
    int32_t RoundId() const override { return roundId; }
    void PassVirtualWave() override { w.Note("PassVirtualWave"); }
    void EventCompletion() override { w.Note("EventCompletion"); }

    int32_t roundId = 0;
};

// No battle of these tests spawns a fighter through the classes.
class NoFighterClasses final : public IFighterClasses {
public:
    IAirShipFighter* SpawnAirShipLogic(uint32_t, AirShipInfo&, EFactionType, bool) override { return nullptr; }
    IAirShipFighter* SpawnSubAirShipLogic(uint32_t, AirShipInfo&, IAirShipFighter*, EFactionType) override {
        return nullptr;
    }
    IMonsterFighter* SpawnMonsterLogic(uint32_t, int32_t, int32_t, int32_t, engine::Vector2, engine::Vector2) override {
        return nullptr;
    }
    IFighter* SpawnPlaneLogic(uint32_t, PlaneData*, EFactionType) override { return nullptr; }
    IFighter* SpawnBulletLogic(int32_t, BulletAttrData*, SkillAttrData*, float, uint32_t, IFighter*, uint32_t,
                               const std::vector<EFighterType>&, uint32_t, int32_t, engine::Vector2,
                               engine::Vector2) override {
        return nullptr;
    }
    ICannonFighter* SpawnCannonLogic(CannonInitData*, AirShipData*, EFactionType, engine::Vector2,
                                     engine::Vector2) override {
        return nullptr;
    }
    IFighter* SpawnGravitySummonsLogic(int32_t, engine::Vector2, EFactionType) override { return nullptr; }
    ISuperWeaponFighter* SpawnSuperWeaponLogic(SuperWeaponInfo*) override { return nullptr; }
    bool HasStealthFlag(BuffComponent&) const override { return false; }
};

// Tests of other layers derive from it to put their own parts in.
class FakeFactory : public IBattleFieldFactory {
public:
    explicit FakeFactory(BattleWorld& world) : w(world) {}

    std::unique_ptr<IBattleFieldRender> CreateBattleFieldRender() override { return std::make_unique<FakeRender>(w); }
    std::unique_ptr<IBattleCameraCtrl> CreateBattleCameraCtrl() override {
        return std::make_unique<FakeCamera>(w, "camera");
    }
    std::unique_ptr<IBattleFieldPresenter> CreateBattleFieldPresenter() override {
        return std::make_unique<FakePresenter>(w);
    }
    std::unique_ptr<ITurretATKRangeShowCtrl> CreateTurretATKRangeShowCtrl() override {
        return std::make_unique<FakeRange>(w, "range");
    }
    std::unique_ptr<IPlayerFightDataCtrl> CreatePlayerFightDataCtrl() override {
        return std::make_unique<FakeStats>(w, "stats");
    }
    std::unique_ptr<ISPCtrl> CreateSPCtrl() override { return std::make_unique<FakeSP>(w, "sp"); }
    std::unique_ptr<ILootCtrl> CreateLootCtrl() override { return std::make_unique<FakeLoot>(w, "loot"); }
    std::unique_ptr<IEnemyAidCtrl> CreateEnemyAidCtrl() override { return std::make_unique<FakeAid>(w, "aid"); }
    std::unique_ptr<IPVEModeCtrl> CreatePVEModeCtrl(BattleData&, FighterLogicColletion&) override {
        return std::make_unique<FakePveMode>(w, "PVEModeCtrl");
    }
    std::unique_ptr<IModeCtrl> CreateModeCtrl(EModeCtrlKind kind, BattleData&, EPVPBattleType pvpType) override {
        static const char* const names[] = {"PVPModeCtrl",           "FreedomBattleModeCtrl",
                                            "FastFightPVPModelCtrl", "FastFightFreedomModelCtrl",
                                            "ReplayFreeModelCtrl",   "ReplayPVPModelCtrl"};
        return std::make_unique<FakeMode>(
            w, std::string(names[static_cast<int>(kind)]) + " " + std::to_string(static_cast<int>(pvpType)));
    }
    std::optional<int32_t> MonsterCoin(FighterLogicColletion&, uint32_t) override { return std::nullopt; }
    IFighterClasses& FighterClasses() override { return classes; }

private:
    BattleWorld& w;
    NoFighterClasses classes;
};

class FakeHooks final : public IBattleFieldHooks {
public:
    explicit FakeHooks(BattleWorld& world) : w(world) {}
    void StopDeclareBattleSun() override { w.Note("StopDeclareBattleSun"); }
    void CloseFastFightPops() override { w.Note("CloseFastFightPops"); }
    void SetBusBulletEnable(bool) override {}
    void SendBattleCompareData(const BattleData&) override { w.Note("SendBattleCompareData"); }
    bool IsBattleGuideOn() override { return false; }
    void OpenScreen(const std::string& path) override {
        w.screens.push_back(path);
        w.Note("open " + path);
    }
    void OpenScreenWith(const std::string& path, std::vector<std::any>) override { OpenScreen(path); }
    void CloseScreen(const std::string& path) override { w.Note("close " + path); }
    void CloseAllScreens() override { w.Note("CloseAllScreens"); }
    void DisposeScreen(const std::string& path) override { w.Note("dispose " + path); }
    void OnPVEBattleStateChange(bool isEnter) override { w.Note(isEnter ? "PVE state on" : "PVE state off"); }
    void HideCurLuaScreen() override { w.Note("HideCurLuaScreen"); }
    void PauseGalaxy() override { w.Note("PauseGalaxy"); }
    void DisposeGalaxySceneBattle() override { w.Note("DisposeGalaxySceneBattle"); }
    void ExitGalaxyRoom(bool) override { w.Note("ExitGalaxyRoom"); }
    void SendShipDurability(const pb::C2SShipDurabilityChange& message) override {
        w.durabilitySent.push_back(message);
    }

private:
    BattleWorld& w;
};

}  // namespace game::testing

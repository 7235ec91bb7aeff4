#pragma once

// The layers above the battle core as the battle fields meet them: every part records
// what is done to it in one journal, the view root's scene load can be held, and the
// chapter mode draws from the battle's random stream at every step. The factory's parts
// and the hooks are compiled once, in BattleFakes.cpp.

#include <memory>
#include <stdexcept>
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
    void FinishLoads();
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
    IAirShipFighter* SpawnAirShipLogic(uint32_t, AirShipInfo&, EFactionType, bool) override;
    IAirShipFighter* SpawnSubAirShipLogic(uint32_t, AirShipInfo&, IAirShipFighter*, EFactionType) override;
    IMonsterFighter* SpawnMonsterLogic(uint32_t, int32_t, int32_t, int32_t, engine::Vector2, engine::Vector2) override;
    IFighter* SpawnPlaneLogic(uint32_t, PlaneData*, EFactionType) override;
    IFighter* SpawnBulletLogic(int32_t, BulletAttrData*, SkillAttrData*, float, uint32_t, IFighter*, uint32_t,
                               const std::vector<EFighterType>&, uint32_t, int32_t, engine::Vector2,
                               engine::Vector2) override;
    ICannonFighter* SpawnCannonLogic(CannonInitData*, AirShipData*, EFactionType, engine::Vector2,
                                     engine::Vector2) override;
    IFighter* SpawnGravitySummonsLogic(int32_t, engine::Vector2, EFactionType) override;
    ISuperWeaponFighter* SpawnSuperWeaponLogic(SuperWeaponInfo*) override;
    bool HasStealthFlag(BuffComponent&) const override;
};

// Tests of other layers derive from it to put their own parts in.
class FakeFactory : public IBattleFieldFactory {
public:
    explicit FakeFactory(BattleWorld& world) : w(world) {}

    std::unique_ptr<IBattleFieldRender> CreateBattleFieldRender() override;
    std::unique_ptr<IBattleCameraCtrl> CreateBattleCameraCtrl() override;
    std::unique_ptr<IBattleFieldPresenter> CreateBattleFieldPresenter() override;
    std::unique_ptr<ITurretATKRangeShowCtrl> CreateTurretATKRangeShowCtrl() override;
    std::unique_ptr<IPlayerFightDataCtrl> CreatePlayerFightDataCtrl() override;
    std::unique_ptr<ISPCtrl> CreateSPCtrl() override;
    std::unique_ptr<ILootCtrl> CreateLootCtrl() override;
    std::unique_ptr<IEnemyAidCtrl> CreateEnemyAidCtrl() override;
    std::unique_ptr<IPVEModeCtrl> CreatePVEModeCtrl(BattleData&, FighterLogicColletion&) override;
    std::unique_ptr<IModeCtrl> CreateModeCtrl(EModeCtrlKind kind, BattleData&, EPVPBattleType pvpType) override;
    std::optional<int32_t> MonsterCoin(FighterLogicColletion&, uint32_t) override;
    IFighterClasses& FighterClasses() override;

private:
    BattleWorld& w;
    NoFighterClasses classes;
};

class FakeHooks final : public IBattleFieldHooks {
public:
    explicit FakeHooks(BattleWorld& world) : w(world) {}
    void StopDeclareBattleSun() override;
    void CloseFastFightPops() override;
    void SetBusBulletEnable(bool) override;
    void SendBattleCompareData(const BattleData&) override;
    bool IsBattleGuideOn() override;
    void OpenScreen(const std::string& path) override;
    void OpenScreenWith(const std::string& path, std::vector<std::any>) override;
    void CloseScreen(const std::string& path) override;
    void CloseAllScreens() override;
    void DisposeScreen(const std::string& path) override;
    void OnPVEBattleStateChange(bool isEnter) override;
    void HideCurLuaScreen() override;
    void PauseGalaxy() override;
    void DisposeGalaxySceneBattle() override;
    void ExitGalaxyRoom(bool) override;
    void SendShipDurability(const pb::C2SShipDurabilityChange& message) override;

private:
    BattleWorld& w;
};

}  // namespace game::testing

/*
 * Gives a battle parts that write a line to a shared journal instead of doing the work, so a test
 * can check which calls were made and in what order. FakeFactory creates the parts and passes each
 * the same BattleWorld by reference, so the world must outlive the factory, the hooks and all the
 * parts made. Questions the battle asks get a fixed neutral answer, such as null, zero or nullopt.
 * The scene load alone can be left unfinished: it then waits in the world until the test calls
 * FinishLoads.
 */
#include "tests/battle/manager/BattleFakes.h"

#include <utility>

namespace game::testing {

// The list is swapped out before anything completes. If finishing a load leads to another held
// load, that one lands in the emptied pendingLoads, where it cannot disturb this loop and waits
// for the next FinishLoads.
void BattleWorld::FinishLoads() {
    std::vector<tasks::CompletionSource<>> loads;
    loads.swap(pendingLoads);
    for (tasks::CompletionSource<>& load : loads) load.TrySetResult();
}

namespace {

class FakeRender final : public IBattleFieldRender {
public:
    explicit FakeRender(BattleWorld& world) : w(world) {}
    tasks::Task<> Init(EBattleType, int32_t dungeonId, int32_t, tasks::CancellationToken) override {
        // The line is written before the load completes, so a held load shows in the journal as
        // soon as it is requested.
        w.Note("render.Init " + std::to_string(dungeonId));
        tasks::CompletionSource<> load = tasks::CompletionSource<>::Rent();
        // The task is taken from the source first, as it is what the caller waits on in both
        // branches: finished already on return, or pending until FinishLoads completes the stored
        // source.
        tasks::Task<> task = load.Task();
        if (w.holdSceneLoads) {
            w.pendingLoads.push_back(load);
        } else {
            load.TrySetResult();
        }
        return task;
    }
    // Frame updates leave no line, so the journal does not grow with the number of frames run.
    void Update(int32_t) override {}
    void DisposeBattle() override { w.Note("render.DisposeBattle"); }
    void SetBattleBarActive(bool active) override { w.Note(active ? "bars on" : "bars off"); }
    // No scene map is reported, whatever dungeon id Init was given.
    std::optional<int32_t> SceneMapID() const override { return std::nullopt; }
    // Read from the world at each call, so a test can move the tap in the middle of a battle.
    engine::Vector2 ClickPos() const override { return w.clickPos; }

private:
    BattleWorld& w;
};

// A part that only notes its Init and Dispose under its name.
template <class Interface>
class NotingPart : public Interface {
public:
    // The name becomes the prefix of the part's lines: "camera" gives "camera.Init" and
    // "camera.Dispose". Tests match these strings, so renaming a part in the factory changes what
    // they must expect.
    NotingPart(BattleWorld& world, std::string name) : w(world), m_Name(std::move(name)) {}
    void Dispose() override { w.Note(m_Name + ".Dispose"); }

protected:
    // Init takes different parameters in each interface, so it cannot be overridden here; each
    // part overrides its own and calls this.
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
    // Every player id gets a null recorder, even when the battle data lists that player.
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

// Stands apart from NotingPart because it is ended by Clear rather than Dispose. It hands out no
// fighter presenter, and its "bridge on" and "bridge off" lines let a test see when fast-forward
// switches the view commands off.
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

}  // namespace

// Each spawn below returns null and leaves no journal line, so a battle with these classes never
// gets a fighter from them.
IAirShipFighter* NoFighterClasses::SpawnAirShipLogic(uint32_t, AirShipInfo&, EFactionType, bool) { return nullptr; }
IAirShipFighter* NoFighterClasses::SpawnSubAirShipLogic(uint32_t, AirShipInfo&, IAirShipFighter*, EFactionType) {
    return nullptr;
}
IMonsterFighter* NoFighterClasses::SpawnMonsterLogic(uint32_t, int32_t, int32_t, int32_t, engine::Vector2,
                                                     engine::Vector2) {
    return nullptr;
}
IFighter* NoFighterClasses::SpawnPlaneLogic(uint32_t, PlaneData*, EFactionType) { return nullptr; }
IFighter* NoFighterClasses::SpawnBulletLogic(int32_t, BulletAttrData*, SkillAttrData*, float, uint32_t, IFighter*,
                                             uint32_t, const std::vector<EFighterType>&, uint32_t, int32_t,
                                             engine::Vector2, engine::Vector2) {
    return nullptr;
}
ICannonFighter* NoFighterClasses::SpawnCannonLogic(CannonInitData*, AirShipData*, EFactionType, engine::Vector2,
                                                   engine::Vector2) {
    return nullptr;
}
IFighter* NoFighterClasses::SpawnGravitySummonsLogic(int32_t, engine::Vector2, EFactionType) { return nullptr; }
ISuperWeaponFighter* NoFighterClasses::SpawnSuperWeaponLogic(SuperWeaponInfo*) { return nullptr; }
bool NoFighterClasses::HasStealthFlag(BuffComponent&) const { return false; }

std::unique_ptr<IBattleFieldRender> FakeFactory::CreateBattleFieldRender() { return std::make_unique<FakeRender>(w); }
std::unique_ptr<IBattleCameraCtrl> FakeFactory::CreateBattleCameraCtrl() {
    return std::make_unique<FakeCamera>(w, "camera");
}
std::unique_ptr<IBattleFieldPresenter> FakeFactory::CreateBattleFieldPresenter() {
    return std::make_unique<FakePresenter>(w);
}
std::unique_ptr<ITurretATKRangeShowCtrl> FakeFactory::CreateTurretATKRangeShowCtrl() {
    return std::make_unique<FakeRange>(w, "range");
}
std::unique_ptr<IPlayerFightDataCtrl> FakeFactory::CreatePlayerFightDataCtrl() {
    return std::make_unique<FakeStats>(w, "stats");
}
std::unique_ptr<ISPCtrl> FakeFactory::CreateSPCtrl() { return std::make_unique<FakeSP>(w, "sp"); }
std::unique_ptr<ILootCtrl> FakeFactory::CreateLootCtrl() { return std::make_unique<FakeLoot>(w, "loot"); }
std::unique_ptr<IEnemyAidCtrl> FakeFactory::CreateEnemyAidCtrl() { return std::make_unique<FakeAid>(w, "aid"); }
// The name is fixed and has no number after it, unlike the modes made by CreateModeCtrl.
std::unique_ptr<IPVEModeCtrl> FakeFactory::CreatePVEModeCtrl(BattleData&, FighterLogicColletion&) {
    return std::make_unique<FakePveMode>(w, "PVEModeCtrl");
}
// The journal name is the kind's entry in the table followed by the number of the PVP type: kind 0
// with type 1 is named "PVPModeCtrl 1", and its constructor notes "PVPModeCtrl 1.Init". The table
// is indexed by the enum's value, so its order must follow EModeCtrlKind, and a new kind needs a
// name here.
std::unique_ptr<IModeCtrl> FakeFactory::CreateModeCtrl(EModeCtrlKind kind, BattleData&, EPVPBattleType pvpType) {
    static const char* const names[] = {"PVPModeCtrl",           "FreedomBattleModeCtrl",
                                        "FastFightPVPModelCtrl", "FastFightFreedomModelCtrl",
                                        "ReplayFreeModelCtrl",   "ReplayPVPModelCtrl"};
    return std::make_unique<FakeMode>(
        w, std::string(names[static_cast<int>(kind)]) + " " + std::to_string(static_cast<int>(pvpType)));
}
std::optional<int32_t> FakeFactory::MonsterCoin(FighterLogicColletion&, uint32_t) { return std::nullopt; }
// The reference points into the factory, so it is valid only as long as the factory lives.
IFighterClasses& FakeFactory::FighterClasses() { return classes; }

void FakeHooks::StopDeclareBattleSun() { w.Note("StopDeclareBattleSun"); }
void FakeHooks::CloseFastFightPops() { w.Note("CloseFastFightPops"); }
// Leaves no journal line, so a test cannot tell from the journal whether it was called.
void FakeHooks::SetBusBulletEnable(bool) {}
void FakeHooks::SendBattleCompareData(const BattleData&) { w.Note("SendBattleCompareData"); }
bool FakeHooks::IsBattleGuideOn() { return false; }
// The bare path goes to screens, so a test can check the opened screens alone, while the journal
// keeps their place among the other calls.
void FakeHooks::OpenScreen(const std::string& path) {
    w.screens.push_back(path);
    w.Note("open " + path);
}
// The arguments are dropped; the call is recorded exactly like a plain OpenScreen.
void FakeHooks::OpenScreenWith(const std::string& path, std::vector<std::any>) { OpenScreen(path); }
void FakeHooks::CloseScreen(const std::string& path) { w.Note("close " + path); }
void FakeHooks::CloseAllScreens() { w.Note("CloseAllScreens"); }
void FakeHooks::DisposeScreen(const std::string& path) { w.Note("dispose " + path); }
void FakeHooks::OnPVEBattleStateChange(bool isEnter) { w.Note(isEnter ? "PVE state on" : "PVE state off"); }
void FakeHooks::HideCurLuaScreen() { w.Note("HideCurLuaScreen"); }
void FakeHooks::PauseGalaxy() { w.Note("PauseGalaxy"); }
void FakeHooks::DisposeGalaxySceneBattle() { w.Note("DisposeGalaxySceneBattle"); }
void FakeHooks::ExitGalaxyRoom(bool) { w.Note("ExitGalaxyRoom"); }
// The whole message is kept instead of a journal line, so tests can check its fields.
void FakeHooks::SendShipDurability(const pb::C2SShipDurabilityChange& message) { w.durabilitySent.push_back(message); }

}  // namespace game::testing

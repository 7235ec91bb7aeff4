// A kept battle's registry: parking drops the views, the bullets and the skill targets;
// resuming rebuilds the views where the fighters stand.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/ESummonsType.h"
#include "tests/battle/snapshot/SnapshotFakes.h"
#include "tests/core/EngineFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;
using Lines_t = std::vector<std::string>;

class SnapshotTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Closes the circle between the two: the registry knows the battle from its constructor,
        // and the battle needs the registry to number bullets, cannons and summons.
        battle.current = &registry;
    }
    void TearDown() override {
        // The registry gives up its fighters while the engine fixture is still up.
        registry.Dispose();
        EngineTest::TearDown();
    }

    // One fighter of each kind: ship 1, monster 5001, plane 4001, turret 2001,
    // summons 40000001 and the bullets 20000001 and 20000002.
    void SpawnOneOfEach() {
        AirShipInfo ship;
        ship.ShipID = 101;
        registry.SpawnAirShip(ship, EFactionType::Defense, false);
        registry.SpawnMonster(201, 0, 1, {}, Vector2::up());
        registry.SpawnPlane(nullptr, EFactionType::Defense);
        // The two bullets are spawned apart, one in the middle and one at the end, so that
        // removing them has to close a gap without disturbing the others' order.
        registry.SpawnBullet(401, nullptr, nullptr, 0.0f, 1, nullptr, 0, {}, 0, 0, {}, Vector2::up());
        registry.SpawnCannon(nullptr, nullptr, EFactionType::Defense, {}, Vector2::up());
        registry.SpawnGravitySummons(601, ESummonsType::Gravity, {}, EFactionType::Defense);
        registry.SpawnBullet(402, nullptr, nullptr, 0.0f, 1, nullptr, 0, {}, 0, 0, {}, Vector2::up());
        // Drops what spawning wrote, so each test compares only its own calls.
        battle.journal.clear();
    }

    template <class Fake>
    Fake& Get(uint32_t srl) {
        IFighter* fighter = nullptr;
        registry.TryGetFighter(srl, fighter);
        // The serial must belong to a registered fighter, because the lookup's result isn't
        // checked. A fighter of another type makes the cast throw std::bad_cast.
        return dynamic_cast<Fake&>(*fighter);
    }

    std::vector<uint32_t> Srls(EFighterType kind) const {
        std::vector<uint32_t> srls;
        for (const IFighter* fighter : registry.GetFightersByType(kind)) {
            srls.push_back(fighter->Srl());
        }
        return srls;
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> texts;
        for (const std::string& line : log->Messages(engine::LogType::Error)) {
            // Cuts the log prefix up to its first closing bracket and space; a line without one is
            // kept whole.
            std::size_t end = line.find("] ");
            texts.push_back(end == std::string::npos ? line : line.substr(end + 2));
        }
        return texts;
    }

    // Declared before the registry, which takes it by reference. Members are destroyed in reverse,
    // so the battle also outlives the registry.
    SnapBattle battle;
    FighterLogicColletion registry{battle};
};

TEST_F(SnapshotTest, SaveDropsEveryViewClearsSkillTargetsAndUnregistersTheBullets) {
    SpawnOneOfEach();
    // Only the ship and the second bullet get skills, so the first bullet must not show up with a
    // ClearOnSnap line.
    Get<SnapShip>(1).GiveSkills();
    Get<SkilledFighter<IFighter>>(20000002).GiveSkills();

    registry.Save();

    // Views go first, then the skill targets, then the bullets. Bullet 20000002 is still
    // registered when its skills are cleared. Turret 2001 has no line: it stays registered and
    // gets no command of its own.
    EXPECT_EQ(battle.journal,
              (Lines_t{"SnapSave 1", "AirShipDead 1", "SnapSave 5001", "MonsterDead 5001", "CbaDestroy 4001",
                       "SummonsDestroy 40000001", "ClearOnSnap 1", "ClearOnSnap 20000002", "BulletDestroy 20000001",
                       "Clear 20000001", "BulletDestroy 20000002", "Clear 20000002"}));
    IFighter* bullet = nullptr;
    EXPECT_FALSE(registry.TryGetFighter(20000001, bullet));
    EXPECT_FALSE(registry.TryGetFighter(20000002, bullet));
    EXPECT_TRUE(Srls(EFighterType::Bullet).empty());
    EXPECT_EQ(Srls(EFighterType::Cannon), (std::vector<uint32_t>{2001}));
    EXPECT_TRUE(Errors().empty());

    // The master list kept its order: the step still walks the survivors back to front.
    battle.journal.clear();
    registry.Update(120);
    // Spawn order was 1, 5001, 4001, 2001, 40000001 with the bullets between; the update runs
    // through it backwards.
    EXPECT_EQ(battle.journal, (Lines_t{"Update 40000001", "Update 2001", "Update 4001", "Update 5001", "Update 1"}));
}

TEST_F(SnapshotTest, LoadRebuildsTheViewsWhereTheFightersStandAndLeavesSummonsWithout) {
    SpawnOneOfEach();
    registry.Save();
    // The fighters are moved after the save, so the positions expected below can only come from
    // the fighters themselves, not from values kept while parking.
    Get<SnapShip>(1).pos = Vector2(1.0f, 2.0f);
    Get<SnapMonster>(5001).pos = Vector2(3.0f, 4.0f);
    auto& plane = Get<SnapPlane>(4001);
    plane.pos = Vector2(5.0f, 6.0f);
    plane.dir = Vector2(1.0f, 0.0f);
    plane.mecha.emplace(
        [] {
            pb::ProtoPlaneInfo info;
            // Position 2 differs from the default 0 and returns as the last number of the
            // CreateCba line.
            info.SetPosition(2);
            return info;
        }(),
        0);
    Get<FakeCannon>(2001).pos = Vector2(7.0f, 8.0f);
    battle.journal.clear();

    registry.Load();

    // CreateCba 2 4001 1 301 61 2 reads faction, serial, owner, config id, hangar and position. It
    // carries no place, size or facing, so three sync commands follow. Summons 40000001 has no
    // line at all.
    EXPECT_EQ(battle.journal,
              (Lines_t{"Joystick 1 false", "SnapLoad 1", "CreatAirShip 2 1 101 0 (1,2) (0,1)", "SnapLoad 5001",
                       "CreateMonster 1 5001 201 (3,4) (0,1)", "CreateCba 2 4001 1 301 61 2", "CbaSyncPos 4001 (5,6)",
                       "CbaSyncScale 4001 1", "CbaSyncDir 4001 (1,0)", "ModifyTowardType 4001 1",
                       "CreateCannon 2 2001 501 77 1 (7,8) (0,1)"}));
}

TEST_F(SnapshotTest, AShieldColliderComesBackInTheStateItHadBeforeSaving) {
    SpawnOneOfEach();
    AirShipInfo second;
    registry.SpawnAirShip(second, EFactionType::Defense, false);
    // Switched off before the save. A load that simply enabled every collider would pass for ship
    // 1 and fail for this one.
    Get<SnapShip>(2).colliderEnabled = false;

    registry.Save();
    EXPECT_FALSE(Get<SnapShip>(1).colliderEnabled);
    EXPECT_FALSE(Get<SnapMonster>(5001).colliderEnabled);
    registry.Load();

    EXPECT_TRUE(Get<SnapShip>(1).colliderEnabled);
    EXPECT_TRUE(Get<SnapMonster>(5001).colliderEnabled);
    EXPECT_FALSE(Get<SnapShip>(2).colliderEnabled);
}

struct PlaneCase {
    const char* name;
    // A plain function pointer, so the lambdas given for it can't capture anything.
    void (*prepare)(SnapPlane&);
    Lines_t view;
    Lines_t errors;
};

class PlaneLoadTest : public SnapshotTest, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(PlaneLoadTest, APlaneIsRecreatedByItsFormOrSkippedWithTheMissingPartsShownEmpty) {
    // An Attacker, so the faction in the expected CreateCba line is 1, not the 2 of the tests
    // above.
    registry.SpawnPlane(nullptr, EFactionType::Attacker);
    auto& plane = Get<SnapPlane>(4001);
    plane.pos = Vector2(5.0f, 6.0f);
    plane.dir = Vector2(1.0f, 0.0f);
    GetParam().prepare(plane);
    battle.journal.clear();

    // Load runs without a save before it: rebuilding a plane's view depends only on the plane's
    // present state.
    registry.Load();

    EXPECT_EQ(battle.journal, GetParam().view);
    EXPECT_EQ(Errors(), GetParam().errors);
}

// The robot is shown facing (0,1) although its own direction is (1,0), with toward type 3 instead
// of 1. A dead plane is skipped silently. The error lists serial, owner, mecha number, form and
// hangar between equals signs. Owner and mecha are reached through the data, the hangar through
// the form, so NoData and NoForm each blank two parts.
INSTANTIATE_TEST_SUITE_P(
    Forms, PlaneLoadTest,
    ::testing::Values(PlaneCase{"Robot",
                                [](SnapPlane& p) { p.robot = true; },
                                {"CreateCba 1 4001 1 301 61 0", "CbaSyncPos 4001 (5,6)", "CbaSyncScale 4001 1",
                                 "CbaSyncDir 4001 (0,1)", "ModifyTowardType 4001 3"},
                                {}},
                      PlaneCase{"Dead", [](SnapPlane& p) { p.alive = false; }, {}, {}},
                      PlaneCase{"NoData", [](SnapPlane& p) { p.hasData = false; }, {}, {"异常报空=4001===Cba=61"}},
                      PlaneCase{"NoMecha", [](SnapPlane& p) { p.mecha.reset(); }, {}, {"异常报空=4001=1==Cba=61"}},
                      PlaneCase{"NoForm", [](SnapPlane& p) { p.hasForm = false; }, {}, {"异常报空=4001=1=0=="}},
                      PlaneCase{"NoHangar", [](SnapPlane& p) { p.hangarId.reset(); }, {}, {"异常报空=4001=1=0=Cba="}}),
    [](const ::testing::TestParamInfo<PlaneCase>& info) { return std::string(info.param.name); });

TEST_F(SnapshotTest, WithoutAViewTheFightersStillParkAndTheBulletsStillGo) {
    SpawnOneOfEach();
    // Taken away only after spawning, so the registry holds the same fighters as in the other
    // tests.
    battle.hasView = false;

    registry.Save();
    registry.Load();

    // The fighters' own calls remain and every view command is gone. The bullets are still
    // cleared, so their removal doesn't hang on the presenter.
    EXPECT_EQ(battle.journal, (Lines_t{"SnapSave 1", "SnapSave 5001", "Clear 20000001", "Clear 20000002",
                                       "Joystick 1 false", "SnapLoad 1", "SnapLoad 5001"}));
    EXPECT_TRUE(Srls(EFighterType::Bullet).empty());
}

}  // namespace
}  // namespace game::testing

// The registry itself: set-up from battle data, spawning, registration with its view
// commands, the logic step with swap-removal, removal by kind and disposal.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/SuperWeaponInfo.h"
#include "tests/battle/registry/RegistryFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;
using Lines_t = std::vector<std::string>;

// Runs FighterLogicColletion in a fake battle and judges it by the battle's journal, where view
// commands, AI starts, steps and pool returns stand as text lines in the order they happened. A
// test usually spawns fighters, calls Forget to skip the set-up lines, then steps, removes or
// disposes and compares what follows. Serials are predictable because each test starts with a
// fresh registry: ships count from 1, sub-ships from 1001, cannons from 2001, planes from 4001,
// monsters from 5001, bullets from 20000001 and summons from 40000001. With those serials the
// tests reach a fake again to change its state.
const Vector2 kUp(0.0f, 1.0f);

// The journal without the pool returns, which every test checks on its own.
Lines_t WithoutClears(const Lines_t& lines) {
    Lines_t kept;
    for (const std::string& line : lines) {
        if (!line.starts_with("Clear")) {
            kept.push_back(line);
        }
    }
    return kept;
}

// Both ships are described as attackers, yet their create commands carry side 2, the defense. Only
// the ship of player 7, whom the battle knows, has its values sent, such as Hp 102 for ship 101;
// ship 201 of player 8 is just created.
TEST_F(RegistryTest, InitPveSpawnsEveryShipOnTheDefenseSideRecordsKnownPlayersAndStartsNoAI) {
    AirShipInfo& first = AddShip(101, EFactionType::Attacker, 7, true, 2);
    AddShip(201, EFactionType::Attacker, 8);
    pb::ProtoSingGirlInfo singGirl;
    singGirl.SetSingGirlId(9);
    // The ship's info owns the weapon, and the battle data holds a raw pointer to it.
    SuperWeaponInfo* weapon =
        first.SuperWeaponInfos.emplace_back(std::make_unique<SuperWeaponInfo>(singGirl, first)).get();
    data.SuperWeaponInfos.push_back(weapon);
    battle.KnowPlayer(7);

    registry.InitPve(data);

    EXPECT_EQ(data.AirShipInfos[0]->Srl, 1u);
    EXPECT_EQ(data.AirShipInfos[1]->Srl, 2u);
    EXPECT_EQ(first.SubAirShips[0]->Srl, 1001u);
    EXPECT_EQ(first.SubAirShips[1]->Srl, 1002u);
    EXPECT_EQ(WithoutClears(Lines()), (Lines_t{"CreatAirShip 2 1 101 1010",
                                               "SetAirShip 1 101 101 false",
                                               "Hp 1 102",
                                               "MaxHp 1 103",
                                               "Shield 1 104",
                                               "MaxShield 1 105",
                                               "CreatAirShip 2 1001 102 1020",
                                               "SetAirShip 1001 102 102 true",
                                               "Hp 1001 103",
                                               "MaxHp 1001 104",
                                               "Shield 1001 105",
                                               "MaxShield 1001 106",
                                               "CreatAirShip 2 1002 103 1030",
                                               "SetAirShip 1002 103 103 true",
                                               "Hp 1002 104",
                                               "MaxHp 1002 105",
                                               "Shield 1002 106",
                                               "MaxShield 1002 107",
                                               "SubShips 1: 1001,1002",
                                               "CreatAirShip 2 2 201 2010",
                                               "SubShips 2: "}));
    EXPECT_EQ(Srls(registry.GetAirShips()), (std::vector<uint32_t>{1, 1001, 1002, 2}));
    IFighter* superWeapon = nullptr;
    // The super weapon draws from the same run of serials as the mother ships; getting 3 shows it
    // is spawned after both of them.
    ASSERT_TRUE(registry.TryGetFighter(3, superWeapon));
    EXPECT_EQ(superWeapon->FighterType(), EFighterType::SuperWeapon);
}

TEST_F(RegistryTest, InitPvpKeepsEachShipsSideAndStartsTheSubShipsAIBeforeTheMotherShips) {
    battle.battleType = EBattleType::PVP;
    AddShip(101, EFactionType::Attacker, 0, true, 2);
    AddShip(201, EFactionType::Defense);

    registry.InitPvp(data);

    // A sub-ship's AI starts even before the view is told to create that sub-ship. The mother ship
    // is created first, but its AI waits until the list of its sub-ships is sent, which happens
    // even when the list is empty.
    EXPECT_EQ(Lines(), (Lines_t{"CreatAirShip 1 1 101 1010", "StartAI 1001", "CreatAirShip 1 1001 102 1020",
                                "StartAI 1002", "CreatAirShip 1 1002 103 1030", "SubShips 1: 1001,1002", "StartAI 1",
                                "CreatAirShip 2 2 201 2010", "SubShips 2: ", "StartAI 2"}));
}

TEST_F(RegistryTest, ASpawnUnderATakenSerialOrSerialZeroIsRefusedAndGoesBackToItsPool) {
    battle.forcedBulletSrl = 20000001;
    EXPECT_EQ(registry.SpawnBullet(0, nullptr, nullptr, 0.0f, 0, nullptr, 0, {}, 0, 0, {}, kUp), 20000001u);
    const struct {
        uint32_t srl;
        const char* error;
    } refused[] = {
        {20000001, "重复注册Fighter 20000001"},
        {0, "a fighter of type 4 spawned under serial 0 (its serial range is used up) is refused"},
    };
    for (const auto& c : refused) {
        // Log and journal start empty for each case, so the one error and the one Clear line
        // belong to this spawn alone.
        log->Reset();
        Forget();
        battle.forcedBulletSrl = c.srl;
        EXPECT_EQ(registry.SpawnBullet(0, nullptr, nullptr, 0.0f, 0, nullptr, 0, {}, 0, 0, {}, kUp), 0u);
        EXPECT_EQ(Logged(engine::LogType::Error), (Lines_t{c.error}));
        EXPECT_EQ(Lines(), (Lines_t{fmt::format("Clear {0}", c.srl)})) << "back to its pool, nothing sent";
        EXPECT_EQ(Srls(registry.GetFightersByType(EFighterType::Bullet)), (std::vector<uint32_t>{20000001}));
        EXPECT_EQ(Get<FakeFighter>(20000001).Srl(), battle.spawned.front()->Srl());
    }
    IFighter* none = nullptr;
    EXPECT_FALSE(registry.TryGetFighter(0, none));
}

TEST_F(RegistryTest, ShipsBeyondTheirSerialRangesAreRefusedAndStartNoAI) {
    battle.battleType = EBattleType::PVP;
    // 500 ships with two sub-ships each use up the sub-ships' 1000 serials.
    AirShipInfo& ship = AddShip(101, EFactionType::Attacker, 0, true, 2);
    // Takes mother serials 1 to 500 and sub-ship serials 1001 to 2000; 2001 is already the first
    // cannon's.
    for (int32_t i = 0; i < 500; ++i) registry.SpawnAirShip(ship, EFactionType::Attacker, false);
    Forget();
    // The mother ship is accepted as 501, but its two sub-ships get serial 0 and go back to the
    // pool, hence the empty SubShips list and two Clear lines.
    EXPECT_EQ(registry.SpawnAirShip(ship, EFactionType::Attacker, false), 501u);
    EXPECT_EQ(WithoutClears(Lines()), (Lines_t{"CreatAirShip 1 501 101 1010", "SubShips 501: ", "StartAI 501"}));
    EXPECT_EQ(Lines("Clear"), (Lines_t{"Clear 0", "Clear 0"}));

    // The mother ships' 1000 serials used up too.
    for (int32_t i = 0; i < 499; ++i) registry.SpawnAirShip(ship, EFactionType::Attacker, false);
    Forget();
    // The ships above took 502 to 1000. Now the mother ship itself is refused, and the single
    // Clear line shows that its sub-ships are not even tried.
    EXPECT_EQ(registry.SpawnAirShip(ship, EFactionType::Attacker, false), 0u);
    EXPECT_EQ(Lines(), (Lines_t{"Clear 0"})) << "no sub-ship, no view, no AI";
    // 1000 mother ships plus 1000 sub-ships.
    EXPECT_EQ(registry.GetAirShips().size(), 2000u);
    IFighter* none = nullptr;
    EXPECT_FALSE(registry.TryGetFighter(0, none));
}

// The list is 5001, 5002, 5003 and the step starts at the back. 5003 updates and appends 5004.
// 5002 no longer exists, so it is removed without an update and 5004, the last, moves into its
// place. Then 5001 updates. 5004 now sits in a place the step has already passed, so it first
// updates in the next step, between 5003 and 5001.
TEST_F(RegistryTest, StepRemovesVanishedFightersBackToFrontAndStepsNewcomersNextTime) {
    for (int32_t i = 0; i < 3; ++i) {
        registry.SpawnMonster(1, 0, 1, {}, kUp);
    }
    Get<FakeMonster>(5002).exist = false;
    // Keeps the second step from spawning another monster.
    bool spawnedOne = false;
    Get<FakeMonster>(5003).onUpdate = [&] {
        if (!spawnedOne) {
            spawnedOne = true;
            registry.SpawnMonster(1, 0, 1, {}, kUp);
        }
    };
    Forget();

    registry.Update(120);

    EXPECT_EQ(Lines(), (Lines_t{"Update 5003", "CreateMonster 1 5004 1 (0,0)", "MonsterDead 5002", "Clear 5002",
                                "Update 5001"}));
    IFighter* gone = nullptr;
    EXPECT_FALSE(registry.TryGetFighter(5002, gone));
    Forget();
    registry.Update(120);
    EXPECT_EQ(Lines("Update"), (Lines_t{"Update 5003", "Update 5004", "Update 5001"}));
}

TEST_F(RegistryTest, RemovalMovesTheLastFighterIntoTheFreedPlace) {
    // Taking 5001 out of 5001, 5002, 5003 leaves 5003, 5002, so spawn order does not survive a
    // removal. Taking out the last one moves nothing.
    struct Case {
        uint32_t removed;
        std::vector<uint32_t> left;
    } cases[] = {{5002, {5001, 5003}}, {5001, {5003, 5002}}, {5003, {5001, 5002}}};
    for (const Case& c : cases) {
        for (int32_t i = 0; i < 3; ++i) {
            registry.SpawnMonster(1, 0, 1, {}, kUp);
        }
        registry.DeSpawnFighter(c.removed, EFighterType::Monster);
        EXPECT_EQ(Srls(registry.GetFightersByType(EFighterType::Monster)), c.left) << c.removed;
        // Restarts the serials, so the next case spawns 5001 to 5003 again.
        registry.Dispose();
    }
}

TEST_F(RegistryTest, EachKindIsFiledInItsListAndTellsTheViewOfItsBirthAndDeath) {
    AirShipInfo& ship = AddShip(101, EFactionType::Defense);
    registry.SpawnAirShip(ship, EFactionType::Defense, false);
    registry.SpawnMonster(3, 0, 1, {3.0f, 4.0f}, kUp);
    registry.SpawnPlane(nullptr, EFactionType::Defense);
    registry.SpawnBullet(0, nullptr, nullptr, 0.0f, 0, nullptr, 0, {}, 0, 0, {}, kUp);
    registry.SpawnCannon(nullptr, nullptr, EFactionType::Defense, {20.0f, 20.0f}, kUp);
    registry.SpawnGravitySummons(6, ESummonsType::Gravity, {}, EFactionType::Defense);
    registry.SpawnSuperWeapon(
        ship.SuperWeaponInfos.emplace_back(std::make_unique<SuperWeaponInfo>(pb::ProtoSingGirlInfo{}, ship)).get());
    const std::vector<uint32_t> all{1, 5001, 4001, 20000001, 2001, 40000001, 2};

    // The short prefix catches both spellings, Creat and Create. The plane, the bullet, the
    // summons and the super weapon send no such command.
    EXPECT_EQ(Lines("Creat"),
              (Lines_t{"CreatAirShip 2 1 101 1010", "CreateMonster 1 5001 3 (3,4)", "CreateCannon 2 2001 501 77 1"}));
    // Summons and super weapons can be reached by serial, yet the lists for their kinds stay
    // empty.
    struct KindList {
        EFighterType kind;
        std::vector<uint32_t> srls;
    } lists[] = {{EFighterType::AirShip, {1}},       {EFighterType::Monster, {5001}},  {EFighterType::Mecha, {4001}},
                 {EFighterType::Bullet, {20000001}}, {EFighterType::Cannon, {2001}},   {EFighterType::Summons, {}},
                 {EFighterType::SuperWeapon, {}},    {EFighterType::VirtualPlayer, {}}};
    for (const KindList& list : lists) {
        EXPECT_EQ(Srls(registry.GetFightersByType(list.kind)), list.srls) << static_cast<int32_t>(list.kind);
    }
    // The cannon was spawned at this very spot but is not entered in the grid, so a grid search
    // does not return it.
    std::vector<uint32_t> nearCannon;
    registry.GridMgr().GetFightersInRange({20.0f, 20.0f}, 1.0f, 1.0f, nearCannon);
    EXPECT_TRUE(nearCannon.empty());

    for (uint32_t srl : all) {
        State(srl).exist = false;
    }
    Forget();
    registry.Update(120);

    // Removal runs in reverse order of spawning, with the death command ahead of the pool return.
    // The super weapon and the cannon have only the pool return.
    EXPECT_EQ(Lines(), (Lines_t{"Clear 2", "SummonsDestroy 40000001", "Clear 40000001", "Clear 2001",
                                "BulletDestroy 20000001", "Clear 20000001", "CbaDestroy 4001", "Clear 4001",
                                "MonsterDead 5001", "Clear 5001", "AirShipDead 1", "Clear 1"}));
    IFighter* fighter = nullptr;
    for (uint32_t srl : all) {
        EXPECT_FALSE(registry.TryGetFighter(srl, fighter)) << srl;
    }
    // A removed fighter must leave the grid as well, or a range search could still return its
    // serial.
    EXPECT_EQ(registry.GridMgr().GridDic().Count(), 0);
}

TEST_F(RegistryTest, WithoutAViewFightersComeAndGoSilently) {
    battle.hasView = false;
    registry.SpawnMonster(1, 0, 1, {}, kUp);
    State(5001).exist = false;
    registry.Update(120);
    EXPECT_EQ(Lines(), (Lines_t{"Clear 5001"}));
}

TEST_F(RegistryTest, DeSpawnFighterRemovesOnlyARegisteredFighterOfTheNamedKind) {
    registry.SpawnMonster(1, 0, 1, {}, kUp);
    Forget();

    // The serial is registered, but under another kind: the call logs an error and leaves the
    // monster in place.
    registry.DeSpawnFighter(5001, EFighterType::Mecha);
    EXPECT_EQ(Logged(engine::LogType::Error), (Lines_t{"异常移除!!!请程序检查！！！"}));
    // An unregistered serial is ignored silently; the one error counted here is from the call
    // above.
    registry.DeSpawnFighter(4711, EFighterType::Monster);
    EXPECT_EQ(Logged(engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(registry.IsMonsterExist());

    // Takes effect at once, without waiting for a step.
    registry.DeSpawnFighter(5001, EFighterType::Monster);
    EXPECT_EQ(Lines(), (Lines_t{"MonsterDead 5001", "Clear 5001"}));
    EXPECT_FALSE(registry.IsMonsterExist());
    registry.Update(120);
    EXPECT_TRUE(Lines("Update").empty());
}

TEST_F(RegistryTest, GravityIsTheOnlySummonsKindThatSpawns) {
    // The refused kind uses up no serial, since the next summons still gets the first one.
    EXPECT_EQ(registry.SpawnGravitySummons(6, ESummonsType::None, {}, EFactionType::Defense), nullptr);
    EXPECT_TRUE(battle.spawned.empty());
    IFighter* summons = registry.SpawnGravitySummons(6, ESummonsType::Gravity, {}, EFactionType::Defense);
    ASSERT_NE(summons, nullptr);
    EXPECT_EQ(summons->Srl(), 40000001u);
}

TEST_F(RegistryTest, AStepSurvivesAFighterThatRemovesOthersBelowIt) {
    for (int32_t i = 0; i < 4; ++i) {
        registry.SpawnMonster(1, 0, 1, {}, kUp);
    }
    // 5004 updates first, at place 3. Removing 5001 moves 5004 to place 0, and removing 5002 moves
    // 5003 to place 1. Only two fighters are left, so place 2, the next one down, lies past the
    // end and must be skipped. 5003 is still stepped exactly once.
    State(5004).onUpdate = [this] {
        registry.DeSpawnFighter(5001, EFighterType::Monster);
        registry.DeSpawnFighter(5002, EFighterType::Monster);
    };

    registry.Update(120);

    EXPECT_EQ(Srls(registry.GetFightersByType(EFighterType::Monster)), (std::vector<uint32_t>{5004, 5003}));
    EXPECT_EQ(Lines("Update 5003").size(), 1u);
}

TEST_F(RegistryTest, DisposeReturnsEveryFighterAndStartsTheSerialsAgain) {
    AddShip(101, EFactionType::Defense, 0, true, 1);
    registry.InitPve(data);
    registry.SpawnMonster(1, 0, 1, {}, kUp);
    Forget();

    registry.Dispose();

    // Disposal runs in order of registration and sends no death commands, only the pool returns.
    EXPECT_EQ(Lines(), (Lines_t{"Clear 1", "Clear 1001", "Clear 5001"}));
    IFighter* fighter = nullptr;
    EXPECT_FALSE(registry.TryGetFighter(1, fighter));
    EXPECT_TRUE(registry.GetAirShips().empty());
    EXPECT_FALSE(registry.IsMonsterExist());
    EXPECT_EQ(registry.GridMgr().GridDic().Count(), 0);
    EXPECT_EQ(registry.SpawnAirShip(*data.AirShipInfos[0], EFactionType::Defense, false), 1u);
}

}  // namespace
}  // namespace game::testing

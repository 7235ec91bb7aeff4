// The per-player statistics of a battle: entries as fighters start, damage and hurt as
// they fight, hp and shield through the game events, names, reloads and totals.

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/BattleData.h"
#include "battle/core/IFightDataSource.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVSoundGirlConfig.h"
#include "config/tables/CSVTurretConfig.h"
#include "core/events/GameEventCenter.h"
#include "network/PlayerManager.h"
#include "tests/battle/check/BattleCheckFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// Players have 64-bit ids, the ships, turrets and planes 32-bit serials. The sub-ship's 1001 also
// occurs below as a ship id, which is a different number space.
constexpr int64_t kSelf = 7;
constexpr int64_t kEnemy = 8;
constexpr int64_t kTeammate = 9;
constexpr uint32_t kMainShip = 1;
constexpr uint32_t kSubShip = 1001;
constexpr uint32_t kAidShip = 5;
constexpr uint32_t kEnemyShip = 2;
constexpr uint32_t kTurret = 2001;
constexpr uint32_t kPlane = 10000001;

// Stands in for the running battle: a test puts ships, plane owners and the time into the fields,
// and an unlisted serial gives nullopt.
struct FakeSource final : IFightDataSource {
    std::optional<FightDataShip> FindAirShip(uint32_t srl) const override {
        const auto found = ships.find(srl);
        return found == ships.end() ? std::nullopt : std::optional(found->second);
    }
    std::optional<int64_t> FindPlaneOwner(uint32_t srl) const override {
        const auto found = planes.find(srl);
        return found == planes.end() ? std::nullopt : std::optional(found->second);
    }
    int32_t GetBattleDurTime() const override { return battleTime; }

    std::map<uint32_t, FightDataShip> ships;
    std::map<uint32_t, int64_t> planes;
    int32_t battleTime = 0;
};

// Wires one controller to a fake source and to recorders for the three damage events. The event
// center and the installed source outlive a single test, so whatever SetUp puts there TearDown has
// to take out again.
class FightStatistics : public BattleCheckTest {
protected:
    void SetUp() override {
        BattleCheckTest::SetUp();
        // Name and position columns hold text ids. The tests see them as the id with an L in
        // front, so 9021 reads as L9021.
        Load<CSV::CSVTurretConfig>("{ [11] = Row{ Id = 11, PosName = 8011 }, [12] = Row{ Id = 12, PosName = 8012 } }");
        Load<CSV::CSVEquipConfigNew>(
            "{ [21] = Row{ ID = 21, Name = 9021 }, [22] = Row{ ID = 22, Name = 9022 }, [23] = Row{ ID = 23, Name = "
            "9023 } }");
        Load<CSV::CSVMechaConfig>("{ [31] = Row{ ID = 31, Name = 9031 } }");
        Load<CSV::CSVSoundGirlConfig>("{ [41] = Row{ ID = 41, Name = 9041 } }");
        // GetPlayer without an argument returns the record of this id.
        Player::PlayerManager::Instance().SetPlayerID(kSelf);
        source.ships = {{kMainShip, {kSelf, "main"}}, {kSubShip, {kSelf, "sub"}}, {kEnemyShip, {kEnemy, "enemy"}}};
        source.planes = {{kPlane, kSelf}};
        IFightDataSource::Install(&source);
        ctrl.Init(MakeBattleData());
        // Each post is stored with its event id, in order of arrival. The delegates capture this
        // fixture, so they must not stay registered after it is gone.
        for (const GameEventID id :
             {GameEventID::MechaDamageChanged, GameEventID::ShipDamageChanged, GameEventID::CannonDamageChanged}) {
            GameEventCenter::Instance().RegisterEvent(
                id, engine::Delegate<void(uint32_t)>([this, id](uint32_t srl) { posts.emplace_back(id, srl); }));
        }
    }

    void TearDown() override {
        GameEventCenter::Instance().Clear();
        IFightDataSource::Install(nullptr);
        BattleCheckTest::TearDown();
    }

    // Players 7 and 9 defend, 8 attacks. Ship 1 (turret 11 with equipment 21) carries the
    // sub-ship 1001 (turret 12, equipment 22); the reinforcement 5 has turret 11 with equipment 23.
    static std::shared_ptr<BattleData> MakeBattleData() {
        auto data = std::make_shared<BattleData>();
        for (const auto& [playerId, faction] :
             {std::pair(kSelf, EFactionType::Defense), std::pair(kEnemy, EFactionType::Attacker),
              std::pair(kTeammate, EFactionType::Defense)}) {
            auto info = std::make_unique<MultiPlayerInfo>();
            info->playerId = playerId;
            info->factionType = faction;
            data->multiPlayerInfos.Add(playerId, std::move(info));
        }
        auto main = Ship(EFactionType::Defense, 501, kMainShip, kSelf);
        main->FortList.emplace_back(Fort(11, 21), 0);
        auto sub = Ship(EFactionType::Defense, 0, kSubShip, kSelf);
        sub->FortList.emplace_back(Fort(12, 22), 0);
        // The sub-ship has to be attached before main is moved into the list, because main is
        // empty after that.
        main->SubAirShips.push_back(std::move(sub));
        data->AirShipInfos.push_back(std::move(main));
        auto aid = Ship(EFactionType::Defense, 502, kAidShip, kSelf);
        aid->FortList.emplace_back(Fort(11, 23), 0);
        data->AidShipInfos.push_back(std::move(aid));
        return data;
    }

    // Dereferences without a check, so it must not be called after Dispose, when there is no
    // record left.
    PlayerFightInfo& Self() { return *ctrl.GetPlayer(kSelf); }

    FakeSource source;
    PlayerFightDataCtrl ctrl;
    std::vector<std::pair<GameEventID, uint32_t>> posts;
};

TEST_F(FightStatistics, EveryPlayerOfTheBattleHasARecord) {
    EXPECT_EQ(ctrl.GetPlayers().Count(), 3);
    EXPECT_EQ(ctrl.GetPlayer(), ctrl.GetPlayer(kSelf));
    EXPECT_EQ(ctrl.GetPlayer(kEnemy)->playerId, kEnemy);
    EXPECT_EQ(ctrl.GetPlayer(kEnemy)->multiPlayerInfo->factionType, EFactionType::Attacker);
    EXPECT_EQ(ctrl.GetPlayer(42), nullptr);
}

TEST_F(FightStatistics, SubShipsAreListedButAreNoMainShips) {
    pb::ProtoShipInfo prepare;
    prepare.SetShipId(1001);
    prepare.SetPrepare(7);
    // The ship record has to be in place before SetAirShip, which takes beforePrepare from it.
    Player::PlayerManager::Instance().UpdateShipInfo(prepare);
    // The third argument is the ship id that links to the prepare value; its 1001 has nothing to
    // do with the serial of kSubShip.
    Self().SetAirShip(kMainShip, 301, 1001, false);
    Self().SetAirShip(kSubShip, 302, 1002, true);
    // Registering ship 1 again changes nothing: configId stays 301, not 399.
    Self().SetAirShip(kMainShip, 399, 1099, false);

    EXPECT_EQ(Self().airshipFightDatas.Count(), 2);
    // The last argument of SetAirShip marks a sub-ship, which keeps it out of this map but not out
    // of the entity list.
    EXPECT_EQ(Self().mainshipFightDatas.Count(), 1);
    EXPECT_TRUE(Self().mainshipFightDatas.ContainsKey(kMainShip));
    EXPECT_EQ(Self().entityFightDataLst().size(), 2u);
    const AirShipFightData& main = *Self().airshipFightDatas.At(kMainShip);
    EXPECT_EQ(main.configId, 301);
    EXPECT_EQ(main.shipName(), "main");
    EXPECT_EQ(Self().airshipFightDatas.At(kSubShip)->entityName(), "sub");
    EXPECT_EQ(main.beforePrepare, 7);
    prepare.SetPrepare(3);
    Player::PlayerManager::Instance().UpdateShipInfo(prepare);
    // beforePrepare is a snapshot from registration, while curPrepare follows the player manager,
    // so the pair shows the change from 7 to 3.
    EXPECT_EQ(main.beforePrepare, 7);
    EXPECT_EQ(main.curPrepare(), 3);
}

TEST_F(FightStatistics, TurretsAreNamedAfterTheEquipmentTheBattleDataGivesThem) {
    struct Case {
        uint32_t ship;
        int32_t turret;
        std::string name;
    };
    // Turret id alone does not settle the name: turret 11 carries equipment 21 on ship 1 and 23 on
    // ship 5. Sub-ships and reinforcements have to be searched too. Ship 1 has no turret 12, so
    // the last case gets an empty name and a logged error.
    const Case cases[] = {
        {kMainShip, 11, "L9021"}, {kSubShip, 12, "L9022"}, {kAidShip, 11, "L9023"}, {kMainShip, 12, ""}};
    // Counting up gives each case its own serial. Ship 1 occurs twice, and a serial it already has
    // would be ignored.
    uint32_t turretSrl = kTurret;
    for (const Case& c : cases) {
        Self().SetAirShip(c.ship, 0, 0, false);
        Self().SetConnonLogic(c.ship, turretSrl, c.turret);
        EXPECT_EQ(Self().airshipFightDatas.At(c.ship)->cannonFightDatas.At(turretSrl)->cannonName(), c.name)
            << c.ship << " " << c.turret;
        ++turretSrl;
    }
    EXPECT_TRUE(Logged(engine::LogType::Error, "当前名字读取有问题, 1  12"));

    Self().SetSuperWeaponLogic(kMainShip, 3, 41);
    Self().SetPlaneLogic(kPlane, 31);
    const auto* superWeapon = Self().airshipFightDatas.At(kMainShip)->cannonFightDatas.At(3);
    EXPECT_EQ(superWeapon->entityName(), "L9041");
    EXPECT_EQ(Self().planeFightDatas.At(kPlane)->planeName(), "L9031");
}

TEST_F(FightStatistics, WeaponsAreRecordedOnlyOnKnownShipsAndOnce) {
    // A turret on an unregistered ship is dropped and does not bring the ship into being.
    Self().SetConnonLogic(kMainShip, kTurret, 11);
    EXPECT_EQ(Self().airshipFightDatas.Count(), 0);
    Self().SetAirShip(kMainShip, 0, 0, false);
    Self().SetConnonLogic(kMainShip, kTurret, 11);
    // The serial is taken by the turret, so this adds nothing and the name stays L9021 instead of
    // becoming L9041.
    Self().SetSuperWeaponLogic(kMainShip, kTurret, 41);
    const AirShipFightData& ship = *Self().airshipFightDatas.At(kMainShip);
    EXPECT_EQ(ship.cannonFightDatas.Count(), 1);
    EXPECT_EQ(ship.cannonFightDatas.At(kTurret)->cannonName(), "L9021");
}

TEST_F(FightStatistics, HitsAddToTheWeaponTheShipAndThePlayerAndAreAnnounced) {
    Self().SetAirShip(kMainShip, 0, 0, false);
    Self().SetConnonLogic(kMainShip, kTurret, 11);
    Self().SetPlaneLogic(kPlane, 31);

    Self().AddAirShipDamage(kMainShip, kTurret, 100, ESkillDamageType::JiGuang);
    // No turret has this serial. The 40 still count for the ship and the player, and the cannon
    // event is posted all the same.
    Self().AddAirShipDamage(kMainShip, kTurret + 1, 40, ESkillDamageType::ShiDan);
    // An unknown ship loses the whole hit: no total changes and no event is posted.
    Self().AddAirShipDamage(99, kTurret, 1000, ESkillDamageType::ShiDan);
    Self().AddPlaneDamage(kPlane, 7, ESkillDamageType::ShiDan);
    Self().AddPlaneDamage(kPlane + 1, 1000, ESkillDamageType::ShiDan);
    Self().AddAirShipHurt(kMainShip, 30);
    Self().AddPlaneHurt(kPlane, 5);
    Self().AddAirShipHurt(99, 1000);

    const AirShipFightData& ship = *Self().airshipFightDatas.At(kMainShip);
    const CannonFightData& turret = *ship.cannonFightDatas.At(kTurret);
    EXPECT_EQ(ship.damageValue, 140);
    EXPECT_EQ(turret.damageValue, 100);
    // The damage type arrives with the hit, and the weapon name follows from it.
    EXPECT_EQ(turret.skillDamageType(), ESkillDamageType::JiGuang);
    EXPECT_EQ(turret.weaponName(), "激光");
    EXPECT_EQ(Self().planeFightDatas.At(kPlane)->weaponName(), "实弹");
    EXPECT_EQ(Self().damageValue, 147);
    EXPECT_EQ(ship.hurtValue, 30);
    EXPECT_EQ(Self().hurtValue, 35);
    // For each counted ship hit the ship is announced before the weapon. Taking hurt posts none of
    // the three events.
    EXPECT_THAT(posts, ElementsAre(Pair(GameEventID::ShipDamageChanged, kMainShip),
                                   Pair(GameEventID::CannonDamageChanged, kTurret),
                                   Pair(GameEventID::ShipDamageChanged, kMainShip),
                                   Pair(GameEventID::CannonDamageChanged, kTurret + 1),
                                   Pair(GameEventID::MechaDamageChanged, kPlane)));
}

TEST_F(FightStatistics, HpAndShieldEventsReachTheOwnersEntry) {
    Self().SetAirShip(kMainShip, 0, 0, false);
    Self().SetPlaneLogic(kPlane, 31);
    ctrl.GetPlayer(kEnemy)->SetAirShip(kEnemyShip, 0, 0, false);
    GameEventCenter& events = GameEventCenter::Instance();
    // Each event carries only a serial and a value. The source lists ship 1 and the plane under
    // player 7 and ship 2 under player 8.
    events.Post(GameEventID::AirShipHpChanged, kMainShip, int32_t{500});
    events.Post(GameEventID::AirShipShieldChanged, kMainShip, int32_t{60});
    events.Post(GameEventID::AirShipMaxHpChanged, kMainShip, int32_t{900});
    events.Post(GameEventID::AirShipMaxShieldChanged, kMainShip, int32_t{80});
    events.Post(GameEventID::AirShipHpChanged, kEnemyShip, int32_t{11});
    events.Post(GameEventID::MechaHpChanged, kPlane, int32_t{33});
    // A plane serial is no air ship, an unregistered one is nobody's.
    events.Post(GameEventID::AirShipHpChanged, kPlane, int32_t{1});
    events.Post(GameEventID::MechaHpChanged, kPlane + 1, int32_t{1});

    const AirShipFightData& ship = *Self().airshipFightDatas.At(kMainShip);
    EXPECT_EQ(ship.hpValue, 500);
    EXPECT_EQ(ship.shieldValue, 60);
    EXPECT_EQ(ship.maxHpValue, 900);
    EXPECT_EQ(ship.maxShieldValue, 80);
    EXPECT_EQ(ctrl.GetPlayer(kEnemy)->airshipFightDatas.At(kEnemyShip)->hpValue, 11);
    // The air ship event with this serial came after the 33, so a wrong match would have left 1
    // here.
    EXPECT_EQ(Self().planeFightDatas.At(kPlane)->hpValue, 33);
    EXPECT_TRUE(log->Errors().empty());
}

TEST_F(FightStatistics, DamagePerMillisecondDropsTheFraction) {
    Self().SetAirShip(kMainShip, 0, 0, false);
    Self().AddAirShipDamage(kMainShip, kTurret, 10, ESkillDamageType::ShiDan);
    // With 10 damage, time 3 gives 10 / 3 = 3 and time 20 gives 0. Time 0 yields 0 instead of a
    // division by zero.
    for (const auto& [time, dps] : {std::pair(0, 0), std::pair(3, 3), std::pair(20, 0), std::pair(10, 1)}) {
        Self().SetDamageDps(time);
        EXPECT_EQ(Self().damageDps, dps) << time;
    }
}

TEST_F(FightStatistics, ListsRunFromTheLargestDamageAndTotalsCountDefenseOnly) {
    Self().SetAirShip(kMainShip, 0, 0, false);
    Self().SetAirShip(kSubShip, 0, 0, true);
    Self().SetPlaneLogic(kPlane, 31);
    Self().SetConnonLogic(kMainShip, kTurret, 11);
    Self().SetConnonLogic(kMainShip, kTurret + 1, 11);
    // Weapon serial 0 is not registered, so the damage is booked on the ship and the player but on
    // no weapon.
    Self().AddAirShipDamage(kSubShip, 0, 5, ESkillDamageType::ShiDan);
    Self().AddPlaneDamage(kPlane, 9, ESkillDamageType::ShiDan);
    Self().AddAirShipDamage(kMainShip, kTurret + 1, 2, ESkillDamageType::ShiDan);
    ctrl.GetPlayer(kTeammate)->SetAirShip(3, 0, 0, false);
    ctrl.GetPlayer(kTeammate)->AddAirShipDamage(3, 0, 100, ESkillDamageType::ShiDan);
    ctrl.GetPlayer(kEnemy)->SetAirShip(kEnemyShip, 0, 0, false);
    ctrl.GetPlayer(kEnemy)->AddAirShipDamage(kEnemyShip, 0, 1000, ESkillDamageType::ShiDan);

    std::vector<uint32_t> order;
    // Damage is 9 for the plane, 5 for the sub-ship and 2 for the main ship. The teammate's ship
    // with 100 is absent: the list covers the own player's entries, although the total below
    // includes the other defender.
    for (const EntityFightData* entry : ctrl.GetDefenseFightDatas()) order.push_back(entry->srl);
    EXPECT_THAT(order, ElementsAre(kPlane, kSubShip, kMainShip));
    const std::vector<CannonFightData*>& weapons = Self().airshipFightDatas.At(kMainShip)->cannonFightDataLst();
    ASSERT_EQ(weapons.size(), 2u);
    EXPECT_EQ(weapons[0]->srl, kTurret + 1);
    // 5 + 9 + 2 from player 7 and 100 from the teammate; the attacker's 1000 stay out.
    EXPECT_EQ(ctrl.GetDefenseDamageValue(), 116);
}

TEST_F(FightStatistics, AReloadIsShownForDefensePlayersAtTheBattleTime) {
    source.battleTime = 4800;
    // Both players get the same ship and turret serials, so faction alone decides whose turret is
    // updated.
    for (const int64_t playerId : {kSelf, kEnemy}) {
        ctrl.GetPlayer(playerId)->SetAirShip(kMainShip, 0, 0, false);
        ctrl.GetPlayer(playerId)->SetConnonLogic(kMainShip, kTurret, 11);
    }
    ctrl.RefreshReloadTime(kMainShip, kTurret, 2500);
    ctrl.RefreshReloadTime(kMainShip, kTurret + 1, 2500);

    const CannonFightData& turret = *Self().airshipFightDatas.At(kMainShip)->cannonFightDatas.At(kTurret);
    EXPECT_EQ(turret.startRoloadTime, 4800);
    EXPECT_EQ(turret.reloadTime, 2500);
    // The part name comes from the turret's PosName, not from its equipment.
    EXPECT_EQ(turret.reloadPartName, "L8011");
    const CannonFightData& enemy =
        *ctrl.GetPlayer(kEnemy)->airshipFightDatas.At(kMainShip)->cannonFightDatas.At(kTurret);
    EXPECT_EQ(enemy.reloadTime, 0);
    EXPECT_THAT(enemy.reloadPartName, IsEmpty());
}

TEST_F(FightStatistics, DisposedOrDestroyedStatisticsNoLongerFollowTheEvents) {
    Self().SetAirShip(kMainShip, 0, 0, false);
    // After Dispose the records are gone, and the event posted below must not be handled with
    // them.
    ctrl.Dispose();
    EXPECT_EQ(ctrl.GetPlayers().Count(), 0);
    EXPECT_EQ(ctrl.GetPlayer(), nullptr);
    GameEventCenter::Instance().Post(GameEventID::AirShipHpChanged, kMainShip, int32_t{1});

    auto scoped = std::make_unique<PlayerFightDataCtrl>();
    scoped->Init(MakeBattleData());
    // Destroyed without Dispose, the controller has to unregister itself; a handler left behind
    // would run on a dead object.
    scoped.reset();
    GameEventCenter::Instance().Post(GameEventID::AirShipHpChanged, kMainShip, int32_t{1});
    EXPECT_TRUE(log->Errors().empty());
}

}  // namespace
}  // namespace game::testing

// The list queries: ships by side, role, owner and slot, the main ships, the nearest and
// the random ship, planes, monsters by round, super weapons, normal attack, durability.

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/MultiPlayerInfo.h"
#include "battle/core/RandomUtils.h"
#include "battle/core/SuperWeaponInfo.h"
#include "network/PlayerManager.h"
#include "tests/battle/registry/RegistryFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

const Vector2 kUp(0.0f, 1.0f);

// Expected serials follow the order of spawning: mother ships count from 1, sub-ships from 1001,
// planes from 4001 and monsters from 5001. 4711 and 4999 stand for serials that no fighter has.
class ListQueryTest : public RegistryTest {
protected:
    // Spawns the ship with its own side and answers the mother ship.
    FakeMotherShip& Spawn(AirShipInfo& info) {
        return Get<FakeMotherShip>(registry.SpawnAirShip(info, info.FactionType, false));
    }

    std::vector<uint32_t> Found() const { return Srls(found.List()); }

    // Shared by the queries of a test, which clear it in between wherever they do not want to rely
    // on the query emptying it.
    ListRecycle<IFighter*> found;
};

TEST_F(ListQueryTest, TacticsPickTheShipsOfTheSideByRole) {
    Spawn(AddShip(101, EFactionType::Attacker, 0, true));
    AirShipInfo& supply = AddShip(201, EFactionType::Attacker);
    // FakeAirShip takes ship type 1 as a supply ship; the value has to be set before Spawn, which
    // copies the record.
    supply.ShipType = 1;
    Spawn(supply);
    Spawn(AddShip(301, EFactionType::Attacker));
    Spawn(AddShip(401, EFactionType::Defense, 0, true));

    struct Case {
        EShipTactics tactics;
        std::vector<uint32_t> ships;
    } cases[] = {{EShipTactics::Free, {1, 2, 3}}, {EShipTactics::Master, {1}}, {EShipTactics::Supply, {2}}};
    for (const Case& c : cases) {
        found.Clear();
        registry.GetAirShipByFaction(EFactionType::Attacker, c.tactics, found);
        EXPECT_EQ(Found(), c.ships) << static_cast<int32_t>(c.tactics);
    }
    // Follow is refused only when there is a ship to judge by it: the Attacker side throws, while
    // the Self side, which has no ships here, passes quietly.
    EXPECT_THROW(registry.GetAirShipByFaction(EFactionType::Attacker, EShipTactics::Follow, found), std::out_of_range);
    EXPECT_NO_THROW(registry.GetAirShipByFaction(EFactionType::Self, EShipTactics::Follow, found));
    found.Clear();
    registry.GetAirShipByFaction(EFactionType::Defense, found);
    EXPECT_EQ(Found(), (std::vector<uint32_t>{4}));
}

TEST_F(ListQueryTest, MainShipsSlotsAndMotherShipsSkipSubShipsWhereTheyMust) {
    AirShipInfo& carrier = AddShip(101, EFactionType::Defense, 0, false, 1);
    carrier.PosIndex = 5;
    carrier.SubAirShips[0]->IsMain = true;
    // Sub-ship 1001 shares slot 2 with the flagship and is marked main as well, so it competes
    // with ship 2 in both the slot query and the main ship query.
    carrier.SubAirShips[0]->PosIndex = 2;
    Spawn(carrier);
    AirShipInfo& flagship = AddShip(201, EFactionType::Defense, 0, true);
    flagship.PosIndex = 2;
    Spawn(flagship);
    AirShipInfo& enemy = AddShip(301, EFactionType::Attacker, 0, false, 1);
    enemy.SubAirShips[0]->IsMain = true;
    Spawn(enemy);
    Spawn(AddShip(401, EFactionType::Attacker, 0, true));

    // Sub-ship 1001 hides the flagship: the answer is null while it is there, and ship 2 once it
    // is despawned at the end.
    EXPECT_EQ(registry.GetSelfMainAirShip(), nullptr);
    IAirShipFighter* ship = nullptr;
    ASSERT_TRUE(registry.TryGetAirShipByPosIndex(2, ship));
    EXPECT_EQ(ship->Srl(), 2u);
    // A miss also overwrites the output with null, so the ship found before does not linger.
    EXPECT_FALSE(registry.TryGetAirShipByPosIndex(9, ship));
    EXPECT_EQ(ship, nullptr);
    registry.GetMontherAirShipByFaction(EFactionType::Defense, found);
    EXPECT_EQ(Found(), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(registry.GetAirShipBySrl(1001)->Srl(), 1001u);
    EXPECT_EQ(registry.GetAirShipBySrl(4711), nullptr);
    // The enemy query does accept a sub-ship: it answers 1002 although mother ship 4 is marked
    // main too.
    EXPECT_EQ(registry.GetEnemyMainAirShip()->Srl(), 1002u);

    registry.DeSpawnFighter(1001, EFighterType::AirShip);
    ASSERT_NE(registry.GetSelfMainAirShip(), nullptr);
    EXPECT_EQ(registry.GetSelfMainAirShip()->Srl(), 2u);
}

TEST_F(ListQueryTest, OwnShipsAreThoseOfThePlayerTheBattleDataMarksSelf) {
    auto me = std::make_unique<MultiPlayerInfo>();
    me->self = true;
    data.multiPlayerInfos.Add(7, std::move(me));
    data.multiPlayerInfos.Add(8, std::make_unique<MultiPlayerInfo>());
    FakeMotherShip& mine = Spawn(AddShip(101, EFactionType::Defense, 7, true, 1));
    FakeMotherShip& mate = Spawn(AddShip(201, EFactionType::Defense, 8));
    Spawn(AddShip(301, EFactionType::Attacker, 9));
    // The variable holds a plane, a fighter that is not a ship and so cannot count as the player's
    // own.
    IFighter* monster = registry.SpawnPlane(nullptr, EFactionType::Defense);

    registry.GetSelfAirShip(found);
    EXPECT_EQ(Found(), (std::vector<uint32_t>{1, 1001}));
    EXPECT_TRUE(registry.CheckAirshipIsSelf(&mine));
    EXPECT_FALSE(registry.CheckAirshipIsSelf(&mate));
    EXPECT_FALSE(registry.CheckAirshipIsSelf(monster));
    EXPECT_FALSE(registry.CheckAirshipIsSelf(nullptr));
    EXPECT_FALSE(registry.CheckPlayerDeath(8));
    // Player 10 has no ship in the registry, which counts as dead; player 8 still has ship 2.
    EXPECT_TRUE(registry.CheckPlayerDeath(10));

    // Without battle data nobody is marked as self, so even the player's own ship is no longer
    // recognised.
    battle.battleData = nullptr;
    EXPECT_FALSE(registry.CheckAirshipIsSelf(&mine));
}

TEST_F(ListQueryTest, TheNearestShipIsTheFirstOfEqualDistancesAndTheViewRangeIsStrict) {
    EXPECT_EQ(registry.GetMinDisAirShip({}), nullptr);
    // Distances from the origin are 5, 3 and 3. Ships 2 and 3 tie, and the one spawned first wins.
    Vector2 places[] = {{5.0f, 0.0f}, {3.0f, 0.0f}, {0.0f, -3.0f}};
    for (Vector2 at : places) {
        Spawn(AddShip(101, EFactionType::Defense)).MoveTo(registry, at);
    }

    EXPECT_EQ(registry.GetMinDisAirShip({})->Srl(), 2u);
    // The range is compared with the squared distance: 3 squared is 9, so 9.0 just fails and 9.01
    // passes.
    EXPECT_FALSE(registry.IsExistAirShipInViewRange({}, 9.0f));
    EXPECT_TRUE(registry.IsExistAirShipInViewRange({}, 9.01f));
}

TEST_F(ListQueryTest, ARandomMotherShipOfTheSideTakesOneDrawAndNoneTakesNone) {
    Spawn(AddShip(101, EFactionType::Defense, 0, false, 1));
    Spawn(AddShip(201, EFactionType::Attacker));
    Spawn(AddShip(301, EFactionType::Defense));
    RandomUtils::Init(4999);
    // Foretells the draw from the same seed: index 0 is ship 1 and index 1 is ship 3, as neither
    // the sub-ship nor the Attacker is a candidate.
    const uint32_t expected = RandomUtils::RandomRange(0, 1) == 0 ? 1u : 3u;
    const float nextDraw = RandomUtils::Random01();
    RandomUtils::Init(4999);

    EXPECT_EQ(registry.GetRandomAirShip(EFactionType::Defense)->Srl(), expected);
    EXPECT_EQ(registry.GetRandomAirShip(EFactionType::Self), nullptr);
    // Matching the second value of the sequence proves that both queries together used one draw,
    // so the side without ships used none.
    EXPECT_EQ(RandomUtils::Random01(), nextDraw);
}

TEST_F(ListQueryTest, DurabilityLostIsInTenThousandthsOfTheMaximumHitPoints) {
    struct Case {
        int32_t hp;
        int32_t maxHp;
        int32_t lost;
    } cases[] = {{30, 120, 7500}, {-5, 120, 10000}, {120, 120, 0}, {2, 3, 3333}, {0, 0, 10000}};
    for (const Case& c : cases) {
        FakeMotherShip& ship = Spawn(AddShip(101, EFactionType::Defense));
        ship.hp = c.hp;
        ship.maxHp = c.maxHp;
        pb::Long2Int durability = registry.GetShipDurability(ship.srl, 880088, 101);
        EXPECT_EQ(durability.key(), 880088);
        EXPECT_EQ(durability.value(), c.lost) << c.hp << "/" << c.maxHp;
        registry.Dispose();
    }
    EXPECT_EQ(Logged(engine::LogType::Error).size(), 1u);
    // The registry was disposed of in the loop, so serial 1 is unknown, which is reported as a
    // full loss.
    EXPECT_EQ(registry.GetShipDurability(1, 5, 101).value(), 10000);
}

TEST_F(ListQueryTest, OnlyAMotherShipOfTheCurrentBattleCanSwitchNormalAttackOff) {
    AirShipInfo& info = AddShip(101, EFactionType::Defense, 0, true, 1);
    info.nomalAttack = false;
    info.SubAirShips[0]->nomalAttack = false;
    Spawn(info);

    EXPECT_FALSE(registry.GetNomalAttack(1));
    // The sub-ship's record says false too, but its flag is not heeded; an unknown serial likewise
    // answers true.
    EXPECT_TRUE(registry.GetNomalAttack(1001));
    EXPECT_TRUE(registry.GetNomalAttack(4711));
    // The flag is looked up through the battle's current registry, and without one the answer
    // falls back to true.
    battle.current = nullptr;
    EXPECT_TRUE(registry.GetNomalAttack(1));
}

TEST_F(ListQueryTest, SuperWeaponsAreTheSignedInPlayersLivingOnesWithASkillOfTheirOwn) {
    Player::PlayerManager::Instance().SetPlayerID(7);
    AirShipInfo& mine = AddShip(101, EFactionType::Defense, 7);
    AirShipInfo& other = AddShip(201, EFactionType::Defense, 8);
    AirShipInfo& enemy = AddShip(301, EFactionType::Attacker, 7);
    auto addWeapon = [this](AirShipInfo& ship, int32_t skillAttrId) {
        auto& info =
            *ship.SuperWeaponInfos.emplace_back(std::make_unique<SuperWeaponInfo>(pb::ProtoSingGirlInfo{}, ship));
        info.SkillAttrId = skillAttrId;
        data.SuperWeaponInfos.push_back(&info);
        return &info;
    };
    // Only the first weapon can qualify: the second has skill 0, the third sits on a ship of
    // player 8 and the fourth on an Attacker ship.
    addWeapon(mine, 5);
    addWeapon(mine, 0);
    addWeapon(other, 5);
    addWeapon(enemy, 5);
    registry.InitPvp(data);
    registry.SpawnSuperWeapon(mine.SuperWeaponInfos.front().get());
    // A leftover entry, which the query has to drop before it fills the list.
    found.Add(nullptr);

    registry.GetSuperWeapon(EFactionType::Defense, found);
    // Super weapons draw from the same serials as mother ships, so after three ships this one is
    // number 4.
    EXPECT_EQ(Found(), (std::vector<uint32_t>{4}));

    State(4).exist = false;
    registry.Update(120);
    registry.GetSuperWeapon(EFactionType::Defense, found);
    EXPECT_EQ(found.Count(), 0);
}

TEST_F(ListQueryTest, MonstersByRoundAndPlanesBySideOrSerial) {
    EXPECT_FALSE(registry.IsMonsterExist());
    registry.SpawnMonster(1, 0, 1, {}, kUp);
    registry.SpawnMonster(1, 0, 2, {}, kUp);
    registry.SpawnPlane(nullptr, EFactionType::Defense);
    registry.SpawnPlane(nullptr, EFactionType::Attacker);

    EXPECT_TRUE(registry.IsMonsterExist());
    EXPECT_TRUE(registry.CheckRoundMonsterExist(2));
    EXPECT_FALSE(registry.CheckRoundMonsterExist(3));
    registry.GetMonsters(found);
    EXPECT_EQ(Found(), (std::vector<uint32_t>{5001, 5002}));
    found.Clear();
    registry.GetPlaneLogicByFaction(EFactionType::Attacker, found);
    EXPECT_EQ(Found(), (std::vector<uint32_t>{4002}));
    EXPECT_EQ(registry.GetPlaneLogicBySrl(4001)->Srl(), 4001u);
    // An unknown serial gives null and one warning, while the successful lookup before it logs
    // nothing.
    EXPECT_EQ(registry.GetPlaneLogicBySrl(4999), nullptr);
    EXPECT_EQ(Logged(engine::LogType::Warning), (std::vector<std::string>{"没有对应4999 的小飞机"}));
}

}  // namespace
}  // namespace game::testing

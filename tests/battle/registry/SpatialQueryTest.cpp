// The spatial queries: grid candidates filtered by side, kind, distance, sector, existence
// and stealth, and the two collider queries.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/Sector.h"
#include "tests/battle/registry/RegistryFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

// Places fake monsters, planes and ships on the map and checks which of them the registry's
// spatial queries return. The helpers spawn a fighter at a position and hand back its fake, so a
// test can hide it or end its existence before asking. Results land in the shared list found,
// which the tests clear between queries, and Found turns it into serials in result order. The side
// passed to a query is the side of the fighters wanted: monsters answer to Attacker, while planes
// take the side they are spawned with.
const Vector2 kUp(0.0f, 1.0f);

class SpatialQueryTest : public RegistryTest {
protected:
    FakeMonster& MonsterAt(Vector2 pos) { return Get<FakeMonster>(registry.SpawnMonster(1, 0, 1, pos, kUp)); }

    FakeFighter& PlaneAt(EFactionType faction, Vector2 pos) {
        // SpawnPlane returns the fighter rather than its serial and takes no position, so the
        // plane is moved afterwards.
        auto& plane = dynamic_cast<FakeFighter&>(*registry.SpawnPlane(nullptr, faction));
        plane.MoveTo(registry, pos);
        return plane;
    }

    FakeMotherShip& ShipAt(Vector2 pos) {
        AirShipInfo& info = AddShip(101, EFactionType::Defense);
        auto& ship = Get<FakeMotherShip>(registry.SpawnAirShip(info, EFactionType::Defense, false));
        ship.MoveTo(registry, pos);
        return ship;
    }

    std::vector<uint32_t> Found() const { return Srls(found.List()); }

    ListRecycle<IFighter*> found;
};

TEST_F(SpatialQueryTest, RangeTakesTheDistanceOnAnAxisButNotOnTheDiagonal) {
    // The limit is the true distance and includes its end: (3, 4) is exactly 5 away and counts.
    // (5, 5) lies inside the square around the circle but is about 7.07 away, and (-3.6, 3.6) is
    // about 5.09 away.
    struct Case {
        Vector2 pos;
        bool inRange;
    } cases[] = {{{5.0f, 0.0f}, true},  {{0.0f, -5.0f}, true},  {{3.0f, 4.0f}, true},
                 {{5.0f, 5.0f}, false}, {{5.01f, 0.0f}, false}, {{-3.6f, 3.6f}, false}};
    for (const Case& c : cases) {
        uint32_t srl = MonsterAt(c.pos).srl;
        found.Clear();
        registry.GetFightersInRangeByType({}, 5.0f, EFactionType::Attacker, {EFighterType::Monster}, found, true);
        EXPECT_EQ(Found() == std::vector<uint32_t>{srl}, c.inRange) << c.pos.x << "," << c.pos.y;
        // Leaves the next case with a single monster.
        registry.Dispose();
    }
}

TEST_F(SpatialQueryTest, RangeFiltersSideAndKindAndStealthOnlyWhenAsked) {
    MonsterAt({1.0f, 0.0f}).SetStealth(true);
    uint32_t visible = MonsterAt({2.0f, 0.0f}).srl;
    MonsterAt({2.5f, 0.0f}).SetStealth(false);
    uint32_t plane = PlaneAt(EFactionType::Defense, {1.0f, 1.0f}).srl;

    // The last argument decides whether stealthed fighters are dropped: with false the hidden 5001
    // is returned too.
    registry.GetFightersInRangeByType({}, 3.0f, EFactionType::Attacker, {EFighterType::Monster}, found, false);
    EXPECT_EQ(Found(), (std::vector<uint32_t>{5001, visible, 5003}));
    found.Clear();
    registry.GetFightersInRangeByType({}, 3.0f, EFactionType::Attacker, {EFighterType::Monster}, found, true);
    EXPECT_EQ(Found(), (std::vector<uint32_t>{visible, 5003}));
    found.Clear();
    // Both kinds are asked for, but the monsters are on the other side, so only the plane remains.
    registry.GetFightersInRangeByType({}, 3.0f, EFactionType::Defense, {EFighterType::Monster, EFighterType::Mecha},
                                      found, true);
    EXPECT_EQ(Found(), (std::vector<uint32_t>{plane}));
}

TEST_F(SpatialQueryTest, SectorsAndKindListsNeverFindStealthedFighters) {
    const Sector ahead({}, kUp, 10.0f, 45.0f, 45.0f);
    FakeMonster& hidden = MonsterAt({0.0f, 5.0f});
    hidden.SetStealth(true);
    // About 6.1 away and 9.5 degrees off the axis, well inside the sector; the next monster stands
    // behind its origin.
    FakeMonster& open = MonsterAt({1.0f, 6.0f});
    MonsterAt({0.0f, -5.0f});

    registry.GetFightersInSectorByTypes(ahead, {EFighterType::Monster}, EFactionType::Attacker, found);
    EXPECT_EQ(Found(), (std::vector<uint32_t>{open.srl}));
    EXPECT_TRUE(registry.IsHasFighterInSectorByType(ahead, EFactionType::Attacker, {EFighterType::Monster}));
    EXPECT_FALSE(registry.IsHasFighterInSectorByType(ahead, EFactionType::Defense, {EFighterType::Monster}));
    found.Clear();
    registry.GetFightersByTypes(EFactionType::Attacker, std::vector<EFighterType>{EFighterType::Monster}, found);
    EXPECT_EQ(Found(), (std::vector<uint32_t>{5002, 5003}));
    found.Clear();
    // Unlike the overload with a list of kinds, the one for a single kind also returns the
    // stealthed 5001.
    registry.GetFightersByTypes(EFactionType::Attacker, EFighterType::Monster, found);
    EXPECT_EQ(Found(), (std::vector<uint32_t>{5001, 5002, 5003}));

    open.SetStealth(true);
    EXPECT_FALSE(registry.IsHasFighterInSectorByType(ahead, EFactionType::Attacker, {EFighterType::Monster}));
}

TEST_F(SpatialQueryTest, ASectorTestAfterAQueryOfManyCandidatesStillAnswers) {
    // Fills rows of eight, the last with four. The farthest monster, at (7, 6), is about 9.2 away,
    // so a range of 20 takes all 60.
    for (int32_t i = 0; i < 60; ++i) {
        MonsterAt({static_cast<float>(i % 8), static_cast<float>(i / 8)});
    }
    registry.GetFightersInRangeByType({}, 20.0f, EFactionType::Attacker, {EFighterType::Monster}, found, true);
    ASSERT_EQ(found.Count(), 60);
    // The monster at (0, 0) is 1 straight ahead of this sector's origin.
    EXPECT_TRUE(registry.IsHasFighterInSectorByType(Sector({0.0f, -1.0f}, kUp, 3.0f, 30.0f, 30.0f),
                                                    EFactionType::Attacker, {EFighterType::Monster}));
}

TEST_F(SpatialQueryTest, BulletTargetsAreTheExistingVisibleFightersOfTheSideUnderItsBox) {
    uint32_t target = MonsterAt({3.0f, 3.0f}).srl;
    // Each fighter from here on fails one condition: existence, visibility, position or, for the
    // plane, kind.
    MonsterAt({4.0f, 4.0f}).exist = false;
    MonsterAt({5.0f, 5.0f}).SetStealth(true);
    MonsterAt({15.0f, 5.0f});
    PlaneAt(EFactionType::Attacker, {2.0f, 2.0f});
    IFighter* bullet = nullptr;
    registry.TryGetFighter(registry.SpawnBullet(0, nullptr, nullptr, 0.0f, 0, nullptr, 0, {}, 0, 0, {}, kUp), bullet);

    registry.GetBulletColliderTarget(bullet, EFactionType::Attacker, {EFighterType::Monster}, found);
    EXPECT_EQ(Found(), (std::vector<uint32_t>{target}));

    // A second bullet, spawned with a zero shape radius, finds nothing, not even the monster the
    // first one found.
    battle.shapeRadius = 0.0f;
    registry.TryGetFighter(registry.SpawnBullet(0, nullptr, nullptr, 0.0f, 0, nullptr, 0, {}, 0, 0, {}, kUp), bullet);
    found.Clear();
    registry.GetBulletColliderTarget(bullet, EFactionType::Attacker, {EFighterType::Monster}, found);
    EXPECT_EQ(found.Count(), 0);
}

TEST_F(SpatialQueryTest, ShipColliderTargetsAreTheShipItselfAndShipsTouchingAnySideOfIt) {
    battle.shapeRadius = 1.5f;
    // Its box [8, 11] reaches into the cell from 10; the other's [10.5, 13.5] lies in that cell only.
    FakeMotherShip& ship = ShipAt({9.5f, 0.0f});
    // The two boxes overlap from 10.5 to 11 on the x axis. The ship at 50 is too far away, and the
    // monster at 9 is inside the box but is no ship.
    uint32_t touching = ShipAt({12.0f, 0.0f}).srl;
    ShipAt({50.0f, 0.0f});
    MonsterAt({9.0f, 0.0f});

    registry.GetAirShipColliderTarget(&ship, found);

    EXPECT_EQ(Found(), (std::vector<uint32_t>{ship.srl, touching}));
}

}  // namespace
}  // namespace game::testing

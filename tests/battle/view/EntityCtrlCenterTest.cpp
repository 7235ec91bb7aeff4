// The entity centre behind the presenter bridge of a running battle: ships and their
// turrets in either arrival order, deaths, monsters and effects that end by time, the
// thumbnail mode and red boxes.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/EBattleFieldPresenterFunc.h"
#include "battle/core/PresenterBridge.h"
#include "battle/view/AirShipEntity.h"
#include "battle/view/BulletEntities.h"
#include "battle/view/EntityRedBoxCom.h"
#include "battle/view/TurretEntity.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Renderer.h"
#include "tests/battle/view/EntityCtrlCenterFixture.h"

namespace game::testing {
namespace {

using F = EBattleFieldPresenterFunc;

// Each order in a test of its own: parked objects of an earlier battle would arrive at once.
TEST_F(EntityCtrlCenterTest, ATurretArrivingBeforeItsShipSitsAtItsMount) { ExpectMountedAfterArrival(true); }

// Here the ship's object is already there when the turret's arrives, so the turret has to be
// attached on its own arrival rather than the ship's.
TEST_F(EntityCtrlCenterTest, ATurretArrivingAfterItsShipSitsAtItsMount) { ExpectMountedAfterArrival(false); }

// The removals differ in time: the ship goes within the death call, while its turret waits for the
// next update. A death effect is added in the ship's place.
TEST_F(EntityCtrlCenterTest, AShipsDeathPostsItsEventRemovesItAtOnceAndItsTurretAtTheNextUpdate) {
    StartPVE();
    ShipWithTurret();
    prefabs.CompleteAll();
    std::vector<std::pair<uint32_t, EFactionType>> deaths;
    GameEventCenter::Instance().RegisterEvent(
        GameEventID::AirShipDead, engine::Delegate<void(uint32_t, EFactionType)>(
                                      [&deaths](uint32_t srl, EFactionType side) { deaths.emplace_back(srl, side); }));
    // Pools can hold entities from earlier battles, so the checks compare with these counts rather
    // than with zero.
    const int32_t parkedShips = Parked<AirShipEntity>();
    const int32_t parkedTurrets = Parked<TurretEntity>();

    Bridge().Run(F::AirShipDead, shipSrl);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].first, shipSrl);
    EXPECT_EQ(deaths[0].second, EFactionType::Defense);
    EXPECT_EQ(Entity(shipSrl), nullptr);
    EXPECT_EQ(Parked<AirShipEntity>(), parkedShips + 1);
    // The turret is still listed but marked for recycling; the update below takes it out.
    ASSERT_NE(Entity(turretSrl), nullptr);
    EXPECT_EQ(Entity(turretSrl)->BattleEntityState(), EBattleEntityState::WaitingRecycle);
    // The death effect stands where the ship was.
    ASSERT_EQ(Entities().Entitys().size(), 2u);
    // New entities go to the end of the list, so with the ship gone it holds the turret and then
    // the effect.
    EXPECT_EQ(Entities().Entitys().back()->Position(), kShipPos);

    View().Update(120);
    EXPECT_EQ(Entity(turretSrl), nullptr);
    EXPECT_EQ(Parked<TurretEntity>(), parkedTurrets + 1);
}

// Both lives are 300 and an update passes 120, so monster and effect are still there at 120 and
// 240 and gone at 360.
TEST_F(EntityCtrlCenterTest, ADeadSkeletalBossStaysForItsDeathAnimationAndAnEffectForItsLife) {
    StartPVE();
    std::vector<std::string> events;
    GameEventCenter::Instance().RegisterEvent(
        GameEventID::BossBron, engine::Delegate<void(uint32_t, int32_t)>([&events](uint32_t srl, int32_t id) {
            events.push_back("born " + std::to_string(srl) + " " + std::to_string(id));
        }));
    GameEventCenter::Instance().RegisterEvent(
        GameEventID::BossDead,
        engine::Delegate<void(int32_t)>([&events](int32_t id) { events.push_back("dead " + std::to_string(id)); }));
    EXPECT_EQ(Entities().GetEndDieMonsterPos(), engine::Vector2(0.0f, 0.0f));

    Bridge().Run(F::CreateMonster, EFactionType::Attacker, kMonster, 1, engine::Vector2{4.0f, 6.0f},
                 engine::Vector2{0.0f, -1.0f});
    prefabs.CompleteAll();
    // Moved away from where it was created, so the check shows that the last synced position is
    // kept, not the starting one (4, 6).
    Bridge().Run(F::MonsterSyncPos, kMonster, engine::Vector2{4.0f, 7.0f});
    Bridge().Run(F::MonsterDead, kMonster);
    EXPECT_EQ(Entities().GetEndDieMonsterPos(), engine::Vector2(4.0f, 7.0f));
    // What the chapter result reads through the battle's view root.
    EXPECT_EQ(Battle().GetBattleFieldRender()->EntityCtrlCenter()->GetEndDieMonsterPos(), engine::Vector2(4.0f, 7.0f));
    // The birth event carries serial and row id, the death event the row id alone.
    EXPECT_EQ(events, (std::vector<std::string>{"born 30001 1", "dead 1"}));

    Bridge().Run(F::CreateSummonsEffect, 14, 300, engine::Vector2{1.0f, 1.0f});
    ASSERT_EQ(Entities().Entitys().size(), 2u);
    EntityBase* effect = Entities().Entitys().back();
    EXPECT_EQ(effect->EntityType(), EEntityType::Effect);
    for (int step = 1; step <= 2; ++step) {
        View().Update(120);
        EXPECT_NE(Entity(kMonster), nullptr) << "step " << step;
        EXPECT_EQ(Entities().Entitys().size(), 2u) << "step " << step;
    }
    View().Update(120);
    EXPECT_EQ(Entity(kMonster), nullptr);
    EXPECT_TRUE(Entities().Entitys().empty());
}

// The mode takes effect when a bullet is created: bullets made while it is on get a thumbnail
// asset, and one made after it is switched off gets its own asset again.
TEST_F(EntityCtrlCenterTest, ThumbnailModeDrawsBulletsAsTheirCheckersShapes) {
    StartPVE();
    Battle().ChangeBulletIsThumbnail(true);
    Bridge().Run(F::CreateBullet, EFactionType::Defense, kBullet, 15, 500, 1, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    ASSERT_EQ(prefabs.pending.back().path, "Thumb/Circle");
    prefabs.CompleteAll();
    EntityBase* circle = Entity(kBullet);
    EXPECT_EQ(circle->AssetConfig()->iConfigID, BulletEntityBase::kThumbnailCircle);
    // Skill 500 leads to checker 1 with a radius of 1.5, so the circle is scaled to its diameter
    // of 3. The colour is the checker's too.
    ExpectNear(circle->CacheTransform()->localScale(), {3.0f, 3.0f, 0.0f});
    EXPECT_EQ(circle->CacheTransform()->GetComponent<engine::SpriteRenderer>()->color(),
              engine::Color(0.0f, 1.0f, 0.0f, 0.5f));

    constexpr uint32_t kLaser = 40003;
    // Skill 502 uses the same checker as the circle, yet the laser's asset gives a line; the 1.5
    // is then its width and is not doubled.
    Bridge().Run(F::CreateBullet, EFactionType::Defense, kLaser, 16, 502, 1, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    ASSERT_EQ(prefabs.pending.back().path, "Thumb/Line");
    prefabs.CompleteAll();
    auto* line = Entity(kLaser)->CacheTransform()->GetComponent<engine::LineRenderer>();
    EXPECT_FLOAT_EQ(line->startWidth(), 1.5f);
    EXPECT_FLOAT_EQ(line->endWidth(), 1.5f);
    EXPECT_EQ(line->positionCount(), 2);
    // The thumbnail line still follows the laser's points, growing from two to three.
    Bridge().Run(F::BulletJiGuangSyncPos_FanShe, kLaser,
                 std::vector<engine::Vector2>{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 2.0f}});
    EXPECT_EQ(line->positionCount(), 3);

    Battle().ChangeBulletIsThumbnail(false);
    constexpr uint32_t kPlain = 40004;
    // The last argument is the bullet's scale: outside the mode it sets x and y to 2 and leaves z
    // at 1.
    Bridge().Run(F::CreateBullet, EFactionType::Defense, kPlain, 15, 501, 1, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f}, 2.0f);
    ASSERT_EQ(prefabs.pending.back().path, "Bullet");
    prefabs.CompleteAll();
    ExpectNear(Entity(kPlain)->CacheTransform()->localScale(), {2.0f, 2.0f, 1.0f});
}

TEST_F(EntityCtrlCenterTest, OnlyAnOpponentOutsidePVEGetsARedBoxOfItsAssetsSize) {
    struct Case {
        bool pvp;
        EFactionType faction;
        bool box;
    };
    // The first two cases differ in the kind of battle alone, the last two in the side alone, so
    // both conditions are shown to count.
    for (const Case c : {Case{false, EFactionType::Attacker, false}, Case{true, EFactionType::Attacker, true},
                         Case{true, EFactionType::Defense, false}}) {
        SCOPED_TRACE(std::string(c.pvp ? "PVP " : "PVE ") + (c.faction == EFactionType::Attacker ? "opponent" : "own"));
        if (c.pvp) {
            StartPVP();
        } else {
            StartPVE();
        }
        // Both objects are parked first, so ship and box are there as soon as the ship is created
        // and nothing has to be completed.
        ParkOne("Ship");
        ParkOne(EntityRedBoxCom::kPath);
        shipSrl = 10001;
        Bridge().Run(F::CreatAirShip, c.faction, shipSrl, 1, 0, kShipPos, kShipDir);
        engine::GameObject* box = Entity(shipSrl)->GetEntityCom<EntityRedBoxCom>()->RedBox();
        EXPECT_EQ(box != nullptr, c.box);
        if (box != nullptr) {
            EXPECT_EQ(box->transform()->parent(), Entity(shipSrl)->CacheTransform());
            // The size is the Size of {3, 2} in asset row 11.
            EXPECT_EQ(box->GetComponent<engine::SpriteRenderer>()->size(), engine::Vector2(3.0f, 2.0f));
        }
        // Ends this round's battle, so the next one starts anew and can use serial 10001 again.
        Battle().DisposeBattle(false);
    }
}

}  // namespace
}  // namespace game::testing

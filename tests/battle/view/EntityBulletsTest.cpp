// Bullet entities: laser points drawn once their object is there, and a bullet's sounds.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/EBattleFieldPresenterFunc.h"
#include "battle/core/PresenterBridge.h"
#include "battle/view/BulletEntities.h"
#include "platform/engine/LineRenderer.h"
#include "tests/battle/view/EntityKindsFixture.h"

namespace game::testing {
namespace {

using F = EBattleFieldPresenterFunc;

// Points sent before the laser's object arrives are dropped, and points sent afterwards are drawn.
// The destroy puts a line of four points back to two before its object is used again.
TEST_F(EntityKindsTest, ALaserDrawsItsPointsOnlyOnceItsObjectIsThere) {
    StartPVE();
    Bridge().Run(F::CreateBullet, EFactionType::Defense, 40001u, 16, 500, 1, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    auto* laser = dynamic_cast<BulletLREntity*>(Entity(40001));
    ASSERT_NE(laser, nullptr);
    Bridge().Run(F::BulletJiGuangSyncPos, 40001u, engine::Vector2{0.0f, 0.0f}, engine::Vector2{0.0f, 5.0f});
    // Moves the laser itself to (1, 1). The later checks rest on this, as the line's points are
    // relative to the laser's position.
    Bridge().Run(F::BulletSyncPos, 40001u, engine::Vector2{1.0f, 1.0f});
    prefabs.CompleteNext("Laser");
    auto* line = laser->CacheTransform()->GetComponent<engine::LineRenderer>();
    EXPECT_EQ(line->GetPositions(), (std::vector<engine::Vector3>{engine::Vector3::zero(), engine::Vector3::zero()}));
    // With the object there the same command draws: the end (1, 6) less the laser's position (1,
    // 1) gives the local point (0, 5).
    Bridge().Run(F::BulletJiGuangSyncPos, 40001u, engine::Vector2{1.0f, 1.0f}, engine::Vector2{1.0f, 6.0f});
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(laser->HitPointEffect()->localPosition(), engine::Vector3(0.0f, 5.0f, 0.0f));
    // The hit point follows the last of the points: (4, 3) less (1, 1) is (3, 2).
    Bridge().Run(F::BulletJiGuangSyncPos_FanShe, 40001u,
                 std::vector<engine::Vector2>{{1.0f, 1.0f}, {2.0f, 1.0f}, {2.0f, 3.0f}, {4.0f, 3.0f}});
    EXPECT_EQ(line->positionCount(), 4);
    EXPECT_EQ(laser->HitPointEffect()->localPosition(), engine::Vector3(3.0f, 2.0f, 0.0f));

    engine::GameObject* object = laser->CacheTransform()->gameObject();
    Bridge().Run(F::BulletDestroy, 40001u);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(line->positionCount(), 2);
    ParkOne("Laser");
    Bridge().Run(F::CreateBullet, EFactionType::Defense, 40002u, 16, 500, 1, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    EXPECT_TRUE(Entity(40002)->CacheTransform()->gameObject()->activeSelf());
}

// The loop sound's serial comes through a task, so it can arrive after the bullet's end. The first
// half covers that case, the second a serial that arrives while the bullet lives.
TEST_F(EntityKindsTest, ABulletsSoundsPlayAndALoopStartingAfterItsEndIsStopped) {
    StartPVE();
    ParkOne("Bullet");
    Bridge().Run(F::CreateBullet, EFactionType::Defense, 40001u, 15, 500, 1, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    EXPECT_EQ(sound.played, std::vector<int32_t>{31});
    Bridge().Run(F::BulletDestroy, 40001u);
    // Serial 77 comes when its bullet has gone and can't stop it later, so it has to be stopped on
    // arrival.
    sound.loop.TrySetResult(77u);
    EXPECT_EQ(sound.stopped, std::vector<uint32_t>{77u});

    ParkOne("Bullet");
    Bridge().Run(F::CreateBullet, EFactionType::Defense, 40002u, 15, 500, 1, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    sound.loop.TrySetResult(78u);
    EXPECT_EQ(dynamic_cast<BulletEntityBase*>(Entity(40002))->LoopSoundSrl(), 78u);
    // Here the bullet already holds serial 78, and its own destroy stops it.
    Bridge().Run(F::BulletDestroy, 40002u);
    EXPECT_EQ(sound.stopped, (std::vector<uint32_t>{77u, 78u}));
}

}  // namespace
}  // namespace game::testing

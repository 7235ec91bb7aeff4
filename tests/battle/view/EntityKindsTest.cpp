// The entity kinds beyond the centre's commands: monster turning and skill animations,
// aircraft starts and skill effects, drifting monsters, ship skins and lone turrets.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/EBattleFieldPresenterFunc.h"
#include "battle/core/PresenterBridge.h"
#include "battle/view/EntityAnimCom.h"
#include "battle/view/EntityData.h"
#include "battle/view/EntitySpineAnimCtrl.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/view/EntityKindsFixture.h"

namespace game::testing {
namespace {

using F = EBattleFieldPresenterFunc;

TEST_F(EntityKindsTest, AMonsterTurnsAlongItsMoveAndLoopsASkillAnimationForItsTime) {
    StartPVE();
    // Parked, so the monster has its object and skeleton as soon as it is created.
    ParkOne("Monster");
    Bridge().Run(F::CreateMonster, EFactionType::Attacker, 30003u, 3, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f});
    EntityBase* monster = Entity(30003);
    const engine::Quaternion facing = monster->Rotation();
    // A sync to the same place gives no direction to turn to, so the facing is kept.
    Bridge().Run(F::MonsterSyncPos, 30003u, engine::Vector2{0.0f, 0.0f});
    EXPECT_EQ(monster->Rotation(), facing);
    // The move from (0, 0) to (-2, 0) has the direction (-1, 0), and the monster's up side is
    // turned onto it.
    Bridge().Run(F::MonsterSyncPos, 30003u, engine::Vector2{-2.0f, 0.0f});
    EXPECT_EQ(monster->Rotation(),
              engine::Quaternion::FromToRotation(engine::Vector3::up(), engine::Vector3(-1.0f, 0.0f, 0.0f)));

    // The cast holds because asset 13 is a skeleton, which gets the spine controller.
    auto* skin =
        static_cast<EntitySpineAnimCtrl*>(monster->GetEntityCom<EntityAnimCom>()->AnimCtrl())->SkeletonAnimation();
    // AnimTime is 360: after 120 and 240 the skill's animation still runs, and at 360 the monster
    // row's idle is back.
    Bridge().Run(F::EntityUsedSkill, 30003u, 900, 1);
    EXPECT_EQ(skin->AnimationName(), "attack");
    View().Update(120);
    View().Update(120);
    EXPECT_EQ(skin->AnimationName(), "attack");
    View().Update(120);
    EXPECT_EQ(skin->AnimationName(), "idle");
}

// Two aircraft share hangar 8 but use mecha rows 5 and 6; the first starts turned by the hangar's
// angle, the second unturned.
TEST_F(EntityKindsTest, AnAircraftStartsAtItsHangarFacingItsAngleAndItsSkillEffectAlignsWithIt) {
    StartPVE();
    Bridge().Run(F::CreateCba, EFactionType::Defense, 50001u, 10001u, 5, 8, 2);
    Bridge().Run(F::CreateCba, EFactionType::Defense, 50002u, 10001u, 6, 8, 3);
    prefabs.CompleteAll();
    EntityBase* angled = Entity(50001);
    EXPECT_EQ(angled->Position(), engine::Vector2(3.0f, 4.0f));
    EXPECT_EQ(angled->LocalScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    // A quarter turn to the left takes up from (0, 1) to (-1, 0); the tolerance allows for
    // rounding in the rotation.
    const engine::Vector3 facing = angled->CacheTransform()->up();
    EXPECT_NEAR(facing.x, -1.0f, 1e-5f);
    EXPECT_NEAR(facing.y, 0.0f, 1e-5f);
    EXPECT_EQ(Entity(50002)->Rotation(), engine::Quaternion::identity());

    // The effect of skill 900 becomes a child of the aircraft, so its offset {1, 2} and its lack
    // of rotation are in the aircraft's own axes.
    Bridge().Run(F::EntityUsedSkill, 50001u, 900, 1);
    EntityBase* effect = Entities().Entitys().back();
    ASSERT_EQ(effect->EntityType(), EEntityType::Effect);
    prefabs.CompleteAll();
    EXPECT_EQ(effect->ParentEntity(), angled);
    EXPECT_EQ(effect->CacheTransform()->localRotation(), engine::Quaternion::identity());
    EXPECT_EQ(effect->CacheTransform()->localPosition(), engine::Vector3(1.0f, 2.0f, 0.0f));
    // Toward type 3: right-facing turns half round the vertical, left-facing is unturned, straight up keeps it.
    Bridge().Run(F::CbaSyncDir, 50002u, engine::Vector2{1.0f, 0.0f});
    const engine::Quaternion half = Entity(50002)->Rotation();
    EXPECT_EQ(half, engine::Quaternion::AngleAxis(-180.0f, engine::Vector3::up()));
    Bridge().Run(F::CbaSyncDir, 50002u, engine::Vector2{0.0f, 1.0f});
    EXPECT_EQ(Entity(50002)->Rotation(), half);
    Bridge().Run(F::CbaSyncDir, 50002u, engine::Vector2{-1.0f, 0.0f});
    EXPECT_EQ(Entity(50002)->Rotation(), engine::Quaternion::identity());

    // The effect lives for 300, so it is there at 240 and gone at 360. The two aircraft stay, so
    // the list still has a last entry to compare.
    for (int step = 1; step <= 2; ++step) View().Update(120);
    EXPECT_EQ(Entities().Entitys().back(), effect);
    View().Update(120);
    EXPECT_NE(Entities().Entitys().back(), effect);
}

TEST_F(EntityKindsTest, ADriftingMonsterSpinsAndAPlainOneGoesAtTheFirstUpdateAfterDeath) {
    StartPVE();
    // Monster row 4 uses asset 15, the bullet's sprites, so that is the object to park.
    ParkOne("Bullet");
    Bridge().Run(F::CreateMonster, EFactionType::Attacker, 30004u, 4, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f});
    EntityBase* drifting = Entity(30004);
    ASSERT_TRUE(drifting->IsLoaded());
    EXPECT_EQ(drifting->CacheTransform()->GetComponent<EntityData>()->Srl, 30004u);
    View().Update(120);
    View().Update(120);
    // At 90 degrees a second, two updates of 120 milliseconds turn it by 90 * 0.24 = 21.6.
    EXPECT_NEAR(drifting->CacheTransform()->eulerAngles().z, 21.6f, 1e-3f);
    // This row names no death animation to wait for, so one update is enough.
    Bridge().Run(F::MonsterDead, 30004u);
    View().Update(120);
    EXPECT_EQ(Entity(30004), nullptr);
}

TEST_F(EntityKindsTest, AShipShowsItsSkinsAssetAndPlaysItsIdleOnlyWhenItsObjectWasThere) {
    StartPVE();
    // A skin of 13 wins over the ship row's own asset 11, so the object asked for is Monster.
    Bridge().Run(F::CreatAirShip, EFactionType::Defense, 10001u, 1, 13, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f});
    EXPECT_EQ(prefabs.pending.back().path, "Monster");
    // A skin of 0 falls back to the asset of ship row 2, which is 13 as well.
    Bridge().Run(F::CreatAirShip, EFactionType::Defense, 10003u, 2, 0, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f});
    prefabs.CompleteAll();
    auto skinOf = [this](uint32_t srl) {
        return static_cast<EntitySpineAnimCtrl*>(Entity(srl)->GetEntityCom<EntityAnimCom>()->AnimCtrl())
            ->SkeletonAnimation();
    };
    EXPECT_EQ(skinOf(10003)->AnimationName(), "idle");  // the template's own
    // With an object parked, the row's idle 'attack' is played at creation; the ship whose object
    // came late kept the template's animation.
    ParkOne("Monster");
    Bridge().Run(F::CreatAirShip, EFactionType::Defense, 10002u, 2, 0, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f});
    EXPECT_EQ(skinOf(10002)->AnimationName(), "attack");
}

TEST_F(EntityKindsTest, ATurretWithoutItsShipIsLoggedAndGoesAtTheNextUpdate) {
    StartPVE();
    // No ship 10001 exists in this battle. The turret is listed for the moment, but no object is
    // asked for and the next update takes it out.
    Bridge().Run(F::CreateCannon, EFactionType::Defense, 20001u, 501, 77, 10001u, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f});
    EXPECT_TRUE(AnyContains(log->Errors(), "Cannot find entity with id 10001"));
    EXPECT_NE(Entity(20001), nullptr);
    EXPECT_TRUE(prefabs.pending.empty());
    View().Update(120);
    EXPECT_EQ(Entity(20001), nullptr);
    EXPECT_TRUE(Entities().Entitys().empty());
}

}  // namespace
}  // namespace game::testing

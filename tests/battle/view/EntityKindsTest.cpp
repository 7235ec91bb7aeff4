// The entity kinds and components beyond the centre's commands: bars by level and kind,
// monster turning and skill animations, aircraft starts, skill effects, laser points,
// the loop sound of a bullet, and the centre's disposal.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/EBattleFieldPresenterFunc.h"
#include "battle/core/ESummonsType.h"
#include "battle/view/AirShipEntity.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/BulletEntities.h"
#include "battle/view/CbaEntity.h"
#include "battle/view/EntityAnimCom.h"
#include "battle/view/EntityBarCom.h"
#include "battle/view/EntityData.h"
#include "battle/view/EntitySpineAnimCtrl.h"
#include "battle/view/MonsterEntity.h"
#include "battle/view/TurretEntity.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVGravitySummons.h"
#include "config/tables/CSVHangarConfig.h"
#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/view/ViewBattleFixture.h"
#include "tests/battle/view/ViewObjects.h"

namespace game::testing {
namespace {

using F = EBattleFieldPresenterFunc;

// Bar content that notes what it was given.
class NotedBarItem final : public IBarProgressItem {
public:
    void Init(engine::Transform* itemTrans, uint32_t rootSrl, EEntityType enityType) override {
        trans = itemTrans;
        srl = rootSrl;
        type = enityType;
    }
    void Clear() override {
        trans = nullptr;
        srl = 0;
    }
    engine::Transform* trans = nullptr;
    uint32_t srl = 0;
    EEntityType type = EEntityType::Base;
};

// A loop sound whose serial arrives when the test says so.
class HeldSound final : public IBattleViewSound {
public:
    void PlaySound(int32_t soundId) override { played.push_back(soundId); }
    tasks::Task<uint32_t> PlayLoopSound(int32_t) override {
        loop = tasks::CompletionSource<uint32_t>::Rent();
        return loop.Task();
    }
    void StopSoundBySrl(uint32_t soundSrl) override { stopped.push_back(soundSrl); }
    void PlayBGM(int32_t) override {}

    std::vector<int32_t> played;
    std::vector<uint32_t> stopped;
    tasks::CompletionSource<uint32_t> loop;
};

class EntityKindsTest : public ViewBattleTest {
protected:
    void SetUp() override {
        ViewBattleTest::SetUp();
        Assets(
            "{ [11] = Row{ ConfigID = 11, ResourceType = 1, Path = 'Ship', Toward = 1 },"
            "  [13] = Row{ ConfigID = 13, ResourceType = 4, Path = 'Monster', Toward = 1 },"
            "  [14] = Row{ ConfigID = 14, ResourceType = 3, Path = 'Fx' },"
            "  [15] = Row{ ConfigID = 15, ResourceType = 1, Path = 'Bullet', Toward = 1 },"
            "  [16] = Row{ ConfigID = 16, ResourceType = 5, Path = 'Laser' },"
            "  [17] = Row{ ConfigID = 17, ResourceType = 4, Path = 'Plane', Toward = 3 },"
            "  [77] = Row{ ConfigID = 77, ResourceType = 1, Path = 'Turret', Toward = 1 } }");
        Load<CSV::CSVAirShipConfig>(
            "{ [1] = Row{ Id = 1, ShipMode = 11, HpBarAxisY = 1.5 },"
            "  [2] = Row{ Id = 2, ShipMode = 13, Anim_Idle = 'attack' } }");
        Load<CSV::CSVMonsterConfig_N>(
            "{ [1] = Row{ Id = 1, MonsterType = 1, Model = 13 }, [3] = Row{ Id = 3, MonsterType = 3, Model = 13, "
            "HpBarAxisY = 2, Anim_Idle = 'idle' },"
            "  [4] = Row{ Id = 4, MonsterType = 4, Model = 15, SelfAngleSpeed = 90 } }");
        Load<CSV::CSVSkillConfig_N>(
            "{ [900] = Row{ SkillID = 900, AnimName = 'attack', AnimTime = 360, EffectId = 14, EffectTime = 300, "
            "EffectSkew = {1, 2} } }");
        Load<CSV::CSVMechaConfig>(
            "{ [5] = Row{ ID = 5, Type = 1, ModelId = 17, InitialZoom = 0.5 },"
            "  [6] = Row{ ID = 6, Type = 2, ModelId = 17, InitialZoom = 1 } }");
        Load<CSV::CSVHangarConfig>("{ [8] = Row{ Id = 8, InitialAngle = 90, Pos = {3, 4} } }");
        Load<CSV::CSVBulletAttrConfig>(
            "{ [1] = Row{ Id = 1, SkillId = 500, SkillLevel = 1, BulletSoundID = 31, BulletSoundLoop = 32, "
            "BulletHitSoundId = 33, Event = {}, Buff = {} } }");
        prefabs.Define("Ship", TwoSprites);
        prefabs.Define("Turret", TwoSprites);
        prefabs.Define("Monster", LoopingSkeleton);
        prefabs.Define("Plane", LoopingSkeleton);
        prefabs.Define("Fx", TwoParticleSystems);
        prefabs.Define("Bullet", TwoSprites);
        prefabs.Define("Laser", [](engine::GameObject& go) {
            go.AddComponent<engine::LineRenderer>();
            AddChild(*AddChild(go, "FX"), "Hit");
        });
        BattleViewServices::InstallBarItems([] { return Pools().SpawnClass<NotedBarItem>(); });
        BattleViewServices::InstallSound(&sound);
    }

    void TearDown() override {
        ViewBattleTest::TearDown();
        BattleViewServices::InstallBarItems({});
        BattleViewServices::InstallSound(nullptr);
    }

    EntityBarCtrlCenter& Bars() { return View().bars; }

    HeldSound sound;
};

TEST_F(EntityKindsTest, BarsFollowShipsInChaptersAndBossesInMainLevels) {
    struct Case {
        int32_t level;
        bool shipBar;
        bool commonMonsterBar;
        bool bossBar;
    };
    for (const Case c : {Case{CHAPTER, true, false, false}, Case{MAIN_LEVEL, true, false, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        StartPVE(c.level);
        Bridge().Run(F::CreatAirShip, EFactionType::Defense, 10001u, 1, 0, engine::Vector2{1.0f, 1.0f},
                     engine::Vector2{0.0f, 1.0f});
        Bridge().Run(F::CreateMonster, EFactionType::Attacker, 30001u, 1, engine::Vector2{0.0f, 0.0f},
                     engine::Vector2{0.0f, 1.0f});
        Bridge().Run(F::CreateMonster, EFactionType::Attacker, 30003u, 3, engine::Vector2{0.0f, 0.0f},
                     engine::Vector2{0.0f, 1.0f});
        EXPECT_EQ(Entity(10001)->GetEntityCom<EntityBarCom>() != nullptr, c.shipBar);
        EXPECT_EQ(Entity(30001)->GetEntityCom<EntityBarCom>() != nullptr, c.commonMonsterBar);
        EXPECT_EQ(Entity(30003)->GetEntityCom<EntityBarCom>() != nullptr, c.bossBar);
        // A main-line level hides the bars while the scripts do not show the main view.
        EXPECT_EQ(Bars().BarRoot()->gameObject()->activeSelf(), c.level != MAIN_LEVEL);
        Battle().DisposeBattle(false);
        prefabs.CompleteAll();
    }
}

TEST_F(EntityKindsTest, ABarAppearsAtItsEntityPlusItsOffsetAndFollowsIt) {
    StartPVE();
    Bridge().Run(F::CreatAirShip, EFactionType::Defense, 10001u, 1, 0, engine::Vector2{1.0f, 1.0f},
                 engine::Vector2{0.0f, 1.0f});
    prefabs.CompleteNext("Ship");
    EXPECT_EQ(Bars().BarCount(), 1);
    Bridge().Run(F::AirShipSyncPos, 10001u, engine::Vector2{2.0f, 3.0f});  // before the bar's object arrives
    engine::GameObject* bar = prefabs.CompleteNext(EntityBarLogic::kPath);
    EXPECT_EQ(bar->transform()->parent(), Bars().BarRoot());
    EXPECT_EQ(bar->transform()->position(), engine::Vector3(2.0f, 4.5f, -0.1f));
    Bridge().Run(F::AirShipSyncPos, 10001u, engine::Vector2{5.0f, 5.0f});
    EXPECT_EQ(bar->transform()->position(), engine::Vector3(5.0f, 6.5f, -0.1f));

    Battle().SetAllEntityBarActive(false);
    EXPECT_FALSE(Bars().BarRoot()->gameObject()->activeSelf());
    Battle().SetAllEntityBarActive(true);
    EXPECT_TRUE(bar->activeInHierarchy());

    const int32_t parkedItems = Parked<NotedBarItem>();
    Bridge().Run(F::AirShipDead, 10001u);
    EXPECT_EQ(Bars().BarCount(), 0);
    EXPECT_EQ(Parked<NotedBarItem>(), parkedItems + 1);
    EXPECT_EQ(Pools().GetObjectPool<engine::GameObject>(EntityBarLogic::kPath)->GetItemCount(), 1);
}

TEST_F(EntityKindsTest, AnEntityGoneWhileItsBarLoadsSendsTheLateBarToThePool) {
    StartPVE();
    Bridge().Run(F::CreatAirShip, EFactionType::Defense, 10001u, 1, 0, engine::Vector2{1.0f, 1.0f},
                 engine::Vector2{0.0f, 1.0f});
    prefabs.CompleteNext("Ship");
    Bridge().Run(F::AirShipDead, 10001u);
    EXPECT_EQ(Bars().BarCount(), 0);
    engine::GameObject* late = prefabs.CompleteNext(EntityBarLogic::kPath);
    EXPECT_NE(late->transform()->parent(), Bars().BarRoot());
    EXPECT_EQ(Pools().GetObjectPool<engine::GameObject>(EntityBarLogic::kPath)->GetItemCount(), 1);
}

TEST_F(EntityKindsTest, AMonsterTurnsAlongItsMoveAndLoopsASkillAnimationForItsTime) {
    StartPVE();
    ParkOne("Monster");
    Bridge().Run(F::CreateMonster, EFactionType::Attacker, 30003u, 3, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f});
    EntityBase* monster = Entity(30003);
    const engine::Quaternion facing = monster->Rotation();
    Bridge().Run(F::MonsterSyncPos, 30003u, engine::Vector2{0.0f, 0.0f});
    EXPECT_EQ(monster->Rotation(), facing);
    Bridge().Run(F::MonsterSyncPos, 30003u, engine::Vector2{-2.0f, 0.0f});
    EXPECT_EQ(monster->Rotation(),
              engine::Quaternion::FromToRotation(engine::Vector3::up(), engine::Vector3(-1.0f, 0.0f, 0.0f)));

    auto* skin =
        static_cast<EntitySpineAnimCtrl*>(monster->GetEntityCom<EntityAnimCom>()->AnimCtrl())->SkeletonAnimation();
    Bridge().Run(F::EntityUsedSkill, 30003u, 900, 1);
    EXPECT_EQ(skin->AnimationName(), "attack");
    View().Update(120);
    View().Update(120);
    EXPECT_EQ(skin->AnimationName(), "attack");
    View().Update(120);
    EXPECT_EQ(skin->AnimationName(), "idle");
}

TEST_F(EntityKindsTest, AnAircraftStartsAtItsHangarFacingItsAngleAndItsSkillEffectAlignsWithIt) {
    StartPVE();
    Bridge().Run(F::CreateCba, EFactionType::Defense, 50001u, 10001u, 5, 8, 2);
    Bridge().Run(F::CreateCba, EFactionType::Defense, 50002u, 10001u, 6, 8, 3);
    prefabs.CompleteAll();
    EntityBase* angled = Entity(50001);
    EXPECT_EQ(angled->Position(), engine::Vector2(3.0f, 4.0f));
    EXPECT_EQ(angled->LocalScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    const engine::Vector3 facing = angled->CacheTransform()->up();
    EXPECT_NEAR(facing.x, -1.0f, 1e-5f);
    EXPECT_NEAR(facing.y, 0.0f, 1e-5f);
    EXPECT_EQ(Entity(50002)->Rotation(), engine::Quaternion::identity());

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

    for (int step = 1; step <= 2; ++step) View().Update(120);
    EXPECT_EQ(Entities().Entitys().back(), effect);
    View().Update(120);
    EXPECT_NE(Entities().Entitys().back(), effect);
}

TEST_F(EntityKindsTest, ALaserDrawsItsPointsOnlyOnceItsObjectIsThere) {
    StartPVE();
    Bridge().Run(F::CreateBullet, EFactionType::Defense, 40001u, 16, 500, 1, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    auto* laser = dynamic_cast<BulletLREntity*>(Entity(40001));
    ASSERT_NE(laser, nullptr);
    Bridge().Run(F::BulletJiGuangSyncPos, 40001u, engine::Vector2{0.0f, 0.0f}, engine::Vector2{0.0f, 5.0f});
    Bridge().Run(F::BulletSyncPos, 40001u, engine::Vector2{1.0f, 1.0f});
    prefabs.CompleteNext("Laser");
    auto* line = laser->CacheTransform()->GetComponent<engine::LineRenderer>();
    EXPECT_EQ(line->GetPositions(), (std::vector<engine::Vector3>{engine::Vector3::zero(), engine::Vector3::zero()}));
    Bridge().Run(F::BulletJiGuangSyncPos, 40001u, engine::Vector2{1.0f, 1.0f}, engine::Vector2{1.0f, 6.0f});
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(laser->HitPointEffect()->localPosition(), engine::Vector3(0.0f, 5.0f, 0.0f));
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

TEST_F(EntityKindsTest, ABulletsSoundsPlayAndALoopStartingAfterItsEndIsStopped) {
    StartPVE();
    ParkOne("Bullet");
    Bridge().Run(F::CreateBullet, EFactionType::Defense, 40001u, 15, 500, 1, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    EXPECT_EQ(sound.played, std::vector<int32_t>{31});
    Bridge().Run(F::BulletDestroy, 40001u);
    sound.loop.TrySetResult(77u);
    EXPECT_EQ(sound.stopped, std::vector<uint32_t>{77u});

    ParkOne("Bullet");
    Bridge().Run(F::CreateBullet, EFactionType::Defense, 40002u, 15, 500, 1, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    sound.loop.TrySetResult(78u);
    EXPECT_EQ(dynamic_cast<BulletEntityBase*>(Entity(40002))->LoopSoundSrl(), 78u);
    Bridge().Run(F::BulletDestroy, 40002u);
    EXPECT_EQ(sound.stopped, (std::vector<uint32_t>{77u, 78u}));
}

TEST_F(EntityKindsTest, ADriftingMonsterSpinsAndAPlainOneGoesAtTheFirstUpdateAfterDeath) {
    StartPVE();
    ParkOne("Bullet");
    Bridge().Run(F::CreateMonster, EFactionType::Attacker, 30004u, 4, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f});
    EntityBase* drifting = Entity(30004);
    ASSERT_TRUE(drifting->IsLoaded());
    EXPECT_EQ(drifting->CacheTransform()->GetComponent<EntityData>()->Srl, 30004u);
    View().Update(120);
    View().Update(120);
    EXPECT_NEAR(drifting->CacheTransform()->eulerAngles().z, 21.6f, 1e-3f);
    Bridge().Run(F::MonsterDead, 30004u);
    View().Update(120);
    EXPECT_EQ(Entity(30004), nullptr);
}

TEST_F(EntityKindsTest, AShipShowsItsSkinsAssetAndPlaysItsIdleOnlyWhenItsObjectWasThere) {
    StartPVE();
    Bridge().Run(F::CreatAirShip, EFactionType::Defense, 10001u, 1, 13, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f});
    EXPECT_EQ(prefabs.pending.back().path, "Monster");
    Bridge().Run(F::CreatAirShip, EFactionType::Defense, 10003u, 2, 0, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f});
    prefabs.CompleteAll();
    auto skinOf = [this](uint32_t srl) {
        return static_cast<EntitySpineAnimCtrl*>(Entity(srl)->GetEntityCom<EntityAnimCom>()->AnimCtrl())
            ->SkeletonAnimation();
    };
    EXPECT_EQ(skinOf(10003)->AnimationName(), "idle");  // the template's own
    ParkOne("Monster");
    Bridge().Run(F::CreatAirShip, EFactionType::Defense, 10002u, 2, 0, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f});
    EXPECT_EQ(skinOf(10002)->AnimationName(), "attack");
}

// The battle's own registry spawns and ends its fighters through the bridge.
TEST_F(EntityKindsTest, EveryFighterTheBattleSpawnsGetsAnEntityAndNoneOutlivesTheBattle) {
    StartPVE();
    const int32_t parkedShips = Parked<AirShipEntity>();
    const int32_t parkedTurrets = Parked<TurretEntity>();
    const int32_t parkedMonsters = Parked<MonsterEntity>();
    AirShipInfo ship;
    ship.ShipID = 1;
    const uint32_t first = Registry().SpawnAirShip(ship, EFactionType::Defense, false);
    const uint32_t second = Registry().SpawnAirShip(ship, EFactionType::Attacker, false);
    factory.classes.cannonShipSrl = first;
    const uint32_t turret = Registry().SpawnCannon(nullptr, nullptr, EFactionType::Defense, {}, {0.0f, 1.0f})->Srl();
    const uint32_t boss = Registry().SpawnMonster(3, 0, 1, {2.0f, 2.0f}, {0.0f, 1.0f});
    const uint32_t common = Registry().SpawnMonster(1, 0, 1, {3.0f, 3.0f}, {0.0f, 1.0f});
    for (const uint32_t srl : {first, second, turret, boss, common}) {
        EXPECT_NE(Entity(srl), nullptr) << srl;
    }
    prefabs.CompleteAll();

    Registry().DeSpawnFighter(boss, EFighterType::Monster);
    Registry().DeSpawnFighter(first, EFighterType::AirShip);
    View().Update(120);
    EXPECT_EQ(Entity(boss), nullptr);
    EXPECT_EQ(Entity(first), nullptr);
    EXPECT_EQ(Entity(turret), nullptr);
    Battle().DisposeBattle(false);
    EXPECT_EQ(Parked<AirShipEntity>(), parkedShips + 2);
    EXPECT_EQ(Parked<TurretEntity>(), parkedTurrets + 1);
    EXPECT_EQ(Parked<MonsterEntity>(), parkedMonsters + 2);
    EXPECT_EQ(Pools().GetObjectPool<engine::GameObject>("Ship")->GetItemCount(), 2);
    EXPECT_EQ(Pools().GetObjectPool<engine::GameObject>("Monster")->GetItemCount(), 2);
}

// A summon keeps its row for as long as it stands; taken from its pool again for a row that
// is missing, it keeps none of the old one.
TEST_F(EntityKindsTest, ASummonKeepsItsGravityRowAndItsNextUseKeepsOnlyItsOwn) {
    Load<CSV::CSVGravitySummons>("{ [3] = Row{ Id = 3, SustainEffect = 14 } }");
    StartPVE();
    Bridge().Run(F::CreateSummons, 60001u, ESummonsType::Gravity, 3, engine::Vector2{2.0f, 5.0f});
    auto* summon = dynamic_cast<SummonEntity*>(Entity(60001));
    ASSERT_NE(summon, nullptr);
    ASSERT_NE(summon->GravitySummonsConfig(), nullptr);
    EXPECT_EQ(summon->GravitySummonsConfig()->iId, 3);
    EXPECT_EQ(summon->SummonsType(), static_cast<int32_t>(ESummonsType::Gravity));
    EXPECT_EQ(summon->Position(), engine::Vector2(2.0f, 5.0f));

    Bridge().Run(F::SummonsDestroy, 60001u);
    View().Update(120);
    Bridge().Run(F::CreateSummons, 60002u, ESummonsType::Gravity, 99, engine::Vector2{0.0f, 0.0f});
    auto* again = dynamic_cast<SummonEntity*>(Entity(60002));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, summon) << "the pool gives the same object back";
    EXPECT_EQ(again->GravitySummonsConfig(), nullptr);
    EXPECT_TRUE(AnyContains(log->Errors(), "GravitySummons 99 不存在"));
}

TEST_F(EntityKindsTest, ATurretWithoutItsShipIsLoggedAndGoesAtTheNextUpdate) {
    StartPVE();
    Bridge().Run(F::CreateCannon, EFactionType::Defense, 20001u, 501, 77, 10001u, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f});
    EXPECT_TRUE(AnyContains(log->Errors(), "Cannot find entity with id 10001"));
    EXPECT_NE(Entity(20001), nullptr);
    EXPECT_TRUE(prefabs.pending.empty());
    View().Update(120);
    EXPECT_EQ(Entity(20001), nullptr);
    EXPECT_TRUE(Entities().Entitys().empty());
}

TEST_F(EntityKindsTest, DisposalEmptiesTheCentreAndItsRoots) {
    StartPVE();
    EXPECT_NE(engine::GameObject::Find("EntityCtrlCenter/Monster"), nullptr);
    Bridge().Run(F::CreatAirShip, EFactionType::Defense, 10001u, 1, 0, engine::Vector2{1.0f, 1.0f},
                 engine::Vector2{0.0f, 1.0f});
    prefabs.CompleteAll();
    const int32_t parkedShips = Parked<AirShipEntity>();
    Entities().Dispose();
    EXPECT_TRUE(Entities().Entitys().empty());
    EXPECT_EQ(Entity(10001), nullptr);
    EXPECT_EQ(Parked<AirShipEntity>(), parkedShips + 1);
    engine::Engine::Frame(0.02f);
    EXPECT_EQ(engine::GameObject::Find("EntityCtrlCenter"), nullptr);
}

}  // namespace
}  // namespace game::testing

// The entity centre behind the presenter bridge of a running battle: ships and their
// turrets in either arrival order, deaths, hits with their numbers and flashes, monsters
// and effects that end by time, the thumbnail mode, buff numbers and red boxes, and the
// walk's pass over entities at rest.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleConst.h"
#include "battle/core/EBattleFieldPresenterFunc.h"
#include "battle/view/AirShipEntity.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/BulletEntities.h"
#include "battle/view/EffectEntities.h"
#include "battle/view/EntityAnimCom.h"
#include "battle/view/EntityAttrCom.h"
#include "battle/view/EntityData.h"
#include "battle/view/EntityRedBoxCom.h"
#include "battle/view/FlyWordItemLogic.h"
#include "battle/view/MonsterEntity.h"
#include "battle/view/TurretEntity.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVDamageCheckerConfig.h"
#include "config/tables/CSVFlyWordConfig.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "core/events/GameEventCenter.h"
#include "platform/lua/Lua.h"
#include "tests/battle/view/ViewBattleFixture.h"
#include "tests/battle/view/ViewObjects.h"
#include "tests/support/PatchCases.h"

namespace game::testing {
namespace {

using F = EBattleFieldPresenterFunc;

constexpr uint32_t kBullet = 40001;
constexpr uint32_t kMonster = 30001;
const engine::Vector2 kShipPos{10.0f, 5.0f};
const engine::Vector2 kShipDir{0.6f, 0.8f};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class EntityCtrlCenterTest : public ViewBattleTest {
protected:
    void SetUp() override {
        ViewBattleTest::SetUp();
        Assets(
            "{ [11] = Row{ ConfigID = 11, ResourceType = 1, Path = 'Ship', Toward = 1, Size = {3, 2} },"
            "  [77] = Row{ ConfigID = 77, ResourceType = 1, Path = 'Turret', Toward = 1 },"
            "  [13] = Row{ ConfigID = 13, ResourceType = 4, Path = 'Monster', Toward = 1 },"
            "  [14] = Row{ ConfigID = 14, ResourceType = 3, Path = 'Fx' },"
            "  [15] = Row{ ConfigID = 15, ResourceType = 1, Path = 'Bullet', Toward = 1 },"
            "  [16] = Row{ ConfigID = 16, ResourceType = 5, Path = 'Laser' },"
            "  [99994] = Row{ ConfigID = 99994, ResourceType = 1, Path = 'Thumb/Circle', Toward = 1 },"
            "  [99995] = Row{ ConfigID = 99995, ResourceType = 1, Path = 'Thumb/Rect', Toward = 1 },"
            "  [99996] = Row{ ConfigID = 99996, ResourceType = 5, Path = 'Thumb/Line' } }");
        Load<CSV::CSVAirShipConfig>(
            "{ [1] = Row{ Id = 1, ShipMode = 11, TunnelModelSize = 50, DieEffect = 14, DieEffectTime = 300 } }");
        Load<CSV::CSVMonsterConfig_N>(
            "{ [1] = Row{ Id = 1, MonsterType = 3, Model = 13, Anim_Idle = 'idle', Anim_Die = 'die', "
            "Anim_Die_time = 300 } }");
        Load<CSV::CSVBulletAttrConfig>(
            "{ [1] = Row{ Id = 1, SkillId = 500, SkillLevel = 1, DamageCheckId = 1, Event = {}, Buff = {} },"
            "  [2] = Row{ Id = 2, SkillId = 501, SkillLevel = 1, DamageCheckId = 2, Event = {}, Buff = {} },"
            "  [3] = Row{ Id = 3, SkillId = 502, SkillLevel = 1, DamageCheckId = 1, Event = {}, Buff = {} } }");
        Load<CSV::CSVDamageCheckerConfig>(
            "{ [1] = Row{ BoxId = 1, Shape = 1, ShapeParam = {1.5}, Color = {0, 1, 0, 0.5} },"
            "  [2] = Row{ BoxId = 2, Shape = 2, ShapeParam = {4, 2}, Color = {1, 0, 0, 1} } }");
        Load<CSV::CSVFlyWordConfig>(
            "{ [1] = Row{ Id = 1, Type = 1, RandomOffset = '0#0', AnimationDuration = 900 },"
            "  [2] = Row{ Id = 2, Type = 2, RandomOffset = '0#0', AnimationDuration = 900 },"
            "  [3] = Row{ Id = 3, IsAdd = true, Type = 1, RandomOffset = '0#0', AnimationDuration = 900 } }");
        prefabs.Define("Ship", TwoSprites);
        prefabs.Define("Turret", TwoSprites);
        prefabs.Define("Monster", LoopingSkeleton);
        prefabs.Define("Fx", TwoParticleSystems);
        prefabs.Define("Bullet", TwoSprites);
        prefabs.Define("Thumb/Circle", TwoSprites);
        prefabs.Define("Thumb/Line", [](engine::GameObject& go) { go.AddComponent<engine::LineRenderer>(); });
        prefabs.Define(EntityRedBoxCom::kPath,
                       [](engine::GameObject& go) { go.AddComponent<engine::SpriteRenderer>(); });
    }

    // Whether a step of the view reaches a patch that raises ('reached').
    bool ReachedFromTheWalk() {
        try {
            View().Update(120);
        } catch (const lua::LuaException&) {
            return true;
        }
        return false;
    }

    void TearDown() override {
        Battle().ChangeBulletIsThumbnail(false);
        ViewBattleTest::TearDown();
    }

    // A ship of row 1 spawned by the battle, moved to kShipPos facing kShipDir, and a
    // turret spawned 2 to the ship's right and 1 ahead.
    void ShipWithTurret(EFactionType faction = EFactionType::Defense) {
        AirShipInfo data;
        data.ShipID = 1;
        shipSrl = Registry().SpawnAirShip(data, faction, false);
        auto* ship = dynamic_cast<FakeAirShip*>(Registry().GetAirShipBySrl(shipSrl));
        ASSERT_NE(ship, nullptr);
        ship->pos = kShipPos;
        ship->dir = kShipDir;
        Bridge().Run(F::AirShipSyncDir, shipSrl, kShipDir);
        Bridge().Run(F::AirShipSyncPos, shipSrl, kShipPos);
        const engine::Vector2 right{kShipDir.y, -kShipDir.x};
        const engine::Vector2 at = kShipPos + right * 2.0f + kShipDir * 1.0f;
        factory.classes.cannonShipSrl = shipSrl;
        turretSrl = Registry().SpawnCannon(nullptr, nullptr, faction, at, kShipDir)->Srl();
    }

    // Words of the damage-number centre as (row, value).
    std::vector<std::pair<int32_t, int32_t>> Words() {
        std::vector<std::pair<int32_t, int32_t>> words;
        for (FlyWordItemLogic* item : View().words.FlyWordItems()) {
            words.emplace_back(item->FlyWordConfig()->iId, item->DamageValue());
        }
        return words;
    }

    // The turret is created before either object arrives, then they arrive in the order given.
    void ExpectMountedAfterArrival(bool turretFirst) {
        StartPVE();
        ShipWithTurret();
        engine::GameObject* shipObject = nullptr;
        if (turretFirst) {
            prefabs.CompleteNext("Turret");
            shipObject = prefabs.CompleteNext("Ship");
        } else {
            shipObject = prefabs.CompleteNext("Ship");
            prefabs.CompleteNext("Turret");
        }
        auto* turret = dynamic_cast<TurretEntity*>(Entity(turretSrl));
        ASSERT_NE(turret, nullptr);
        ASSERT_TRUE(turret->IsLoaded());
        EXPECT_EQ(turret->CacheTransform()->parent(), shipObject->transform());
        ExpectNear(turret->CacheTransform()->localPosition(), {2.0f, 1.0f, 0.0f});
        ExpectNear(turret->CacheTransform()->localScale(), {0.5f, 0.5f, 1.0f});
        const engine::Vector2 right{kShipDir.y, -kShipDir.x};
        const engine::Vector2 mount = kShipPos + right * 2.0f + kShipDir;
        ExpectNear(turret->CacheTransform()->position(), {mount.x, mount.y, 0.0f});
        ASSERT_NE(shipObject->GetComponent<EntityData>(), nullptr);
        EXPECT_EQ(shipObject->GetComponent<EntityData>()->Srl, shipSrl);
    }

    uint32_t shipSrl = 0;
    uint32_t turretSrl = 0;
};

// Each order in a test of its own: parked objects of an earlier battle would arrive at once.
TEST_F(EntityCtrlCenterTest, ATurretArrivingBeforeItsShipSitsAtItsMount) { ExpectMountedAfterArrival(true); }

TEST_F(EntityCtrlCenterTest, ATurretArrivingAfterItsShipSitsAtItsMount) { ExpectMountedAfterArrival(false); }

TEST_F(EntityCtrlCenterTest, AShipsDeathPostsItsEventRemovesItAtOnceAndItsTurretAtTheNextUpdate) {
    StartPVE();
    ShipWithTurret();
    prefabs.CompleteAll();
    std::vector<std::pair<uint32_t, EFactionType>> deaths;
    GameEventCenter::Instance().RegisterEvent(
        GameEventID::AirShipDead, engine::Delegate<void(uint32_t, EFactionType)>(
                                      [&deaths](uint32_t srl, EFactionType side) { deaths.emplace_back(srl, side); }));
    const int32_t parkedShips = Parked<AirShipEntity>();
    const int32_t parkedTurrets = Parked<TurretEntity>();

    Bridge().Run(F::AirShipDead, shipSrl);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].first, shipSrl);
    EXPECT_EQ(deaths[0].second, EFactionType::Defense);
    EXPECT_EQ(Entity(shipSrl), nullptr);
    EXPECT_EQ(Parked<AirShipEntity>(), parkedShips + 1);
    ASSERT_NE(Entity(turretSrl), nullptr);
    EXPECT_EQ(Entity(turretSrl)->BattleEntityState(), EBattleEntityState::WaitingRecycle);
    // The death effect stands where the ship was.
    ASSERT_EQ(Entities().Entitys().size(), 2u);
    EXPECT_EQ(Entities().Entitys().back()->Position(), kShipPos);

    View().Update(120);
    EXPECT_EQ(Entity(turretSrl), nullptr);
    EXPECT_EQ(Parked<TurretEntity>(), parkedTurrets + 1);
}

TEST_F(EntityCtrlCenterTest, AHitShowsHpThenShieldAtOneAnchorButNoNumbersOnItselfAndNoFlashOnABullet) {
    StartPVE();
    ShipWithTurret();
    prefabs.CompleteAll();
    Bridge().Run(F::CreateBullet, EFactionType::Attacker, kBullet, 15, 500, 1, engine::Vector2{1.0f, 1.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    prefabs.CompleteAll();

    Bridge().Run(F::BulletHitTarget, EFactionType::Attacker, kBullet, 99u, shipSrl, DamageInfo{50, 120});
    EXPECT_EQ(Words(), (std::vector<std::pair<int32_t, int32_t>>{{1, 120}, {2, 50}}));
    for (FlyWordItemLogic* item : View().words.FlyWordItems()) EXPECT_EQ(item->InitPos(), kShipPos);
    // The ship and its turret flash.
    View().Update(120);
    EXPECT_NE(Entity(shipSrl)->CacheTransform()->GetComponent<engine::SpriteRenderer>()->color(),
              engine::Color::white());
    EXPECT_NE(Entity(turretSrl)->CacheTransform()->GetComponent<engine::SpriteRenderer>()->color(),
              engine::Color::white());

    Bridge().Run(F::BulletHitTarget, EFactionType::Attacker, kBullet, shipSrl, shipSrl, DamageInfo{50, 120});
    EXPECT_EQ(Words().size(), 2u);

    constexpr uint32_t kOtherBullet = 40002;
    Bridge().Run(F::CreateBullet, EFactionType::Defense, kOtherBullet, 15, 500, 1, engine::Vector2{2.0f, 2.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    prefabs.CompleteAll();
    Bridge().Run(F::BulletHitTarget, EFactionType::Attacker, kBullet, 99u, kOtherBullet, DamageInfo{5, 5});
    EXPECT_EQ(Words().size(), 2u);
    View().Update(120);
    EXPECT_EQ(Entity(kOtherBullet)->CacheTransform()->GetComponent<engine::SpriteRenderer>()->color(),
              engine::Color::white());
}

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
    Bridge().Run(F::MonsterSyncPos, kMonster, engine::Vector2{4.0f, 7.0f});
    Bridge().Run(F::MonsterDead, kMonster);
    EXPECT_EQ(Entities().GetEndDieMonsterPos(), engine::Vector2(4.0f, 7.0f));
    // What the chapter result reads through the battle's view root.
    EXPECT_EQ(Battle().GetBattleFieldRender()->EntityCtrlCenter()->GetEndDieMonsterPos(), engine::Vector2(4.0f, 7.0f));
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

TEST_F(EntityCtrlCenterTest, ThumbnailModeDrawsBulletsAsTheirCheckersShapes) {
    StartPVE();
    Battle().ChangeBulletIsThumbnail(true);
    Bridge().Run(F::CreateBullet, EFactionType::Defense, kBullet, 15, 500, 1, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    ASSERT_EQ(prefabs.pending.back().path, "Thumb/Circle");
    prefabs.CompleteAll();
    EntityBase* circle = Entity(kBullet);
    EXPECT_EQ(circle->AssetConfig()->iConfigID, BulletEntityBase::kThumbnailCircle);
    ExpectNear(circle->CacheTransform()->localScale(), {3.0f, 3.0f, 0.0f});
    EXPECT_EQ(circle->CacheTransform()->GetComponent<engine::SpriteRenderer>()->color(),
              engine::Color(0.0f, 1.0f, 0.0f, 0.5f));

    constexpr uint32_t kLaser = 40003;
    Bridge().Run(F::CreateBullet, EFactionType::Defense, kLaser, 16, 502, 1, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    ASSERT_EQ(prefabs.pending.back().path, "Thumb/Line");
    prefabs.CompleteAll();
    auto* line = Entity(kLaser)->CacheTransform()->GetComponent<engine::LineRenderer>();
    EXPECT_FLOAT_EQ(line->startWidth(), 1.5f);
    EXPECT_FLOAT_EQ(line->endWidth(), 1.5f);
    EXPECT_EQ(line->positionCount(), 2);
    Bridge().Run(F::BulletJiGuangSyncPos_FanShe, kLaser,
                 std::vector<engine::Vector2>{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 2.0f}});
    EXPECT_EQ(line->positionCount(), 3);

    Battle().ChangeBulletIsThumbnail(false);
    constexpr uint32_t kPlain = 40004;
    Bridge().Run(F::CreateBullet, EFactionType::Defense, kPlain, 15, 501, 1, engine::Vector2{0.0f, 0.0f},
                 engine::Vector2{0.0f, 1.0f}, 2.0f);
    ASSERT_EQ(prefabs.pending.back().path, "Bullet");
    prefabs.CompleteAll();
    ExpectNear(Entity(kPlain)->CacheTransform()->localScale(), {2.0f, 2.0f, 1.0f});
}

TEST_F(EntityCtrlCenterTest, ABuffsHpChangeShowsItsRoundedUpNumber) {
    StartPVE();
    ShipWithTurret();
    prefabs.CompleteAll();
    struct Case {
        float oldValue;
        float newValue;
        std::vector<std::pair<int32_t, int32_t>> words;
    };
    for (const Case& c : {Case{100.0f, 87.3f, {{1, -12}}}, Case{100.0f, 99.7f, {}}, Case{100.0f, 112.2f, {{3, 13}}},
                          Case{100.0f, 220.0f, {{3, 120}}}}) {
        SCOPED_TRACE(std::to_string(c.newValue - c.oldValue));
        View().words.Dispose();
        View().words.Init();
        Entity(shipSrl)->GetEntityCom<EntityAttrCom>()->AttrChange(EFighterAttrType::Hp, EFighterAttrChangeCause::Buff,
                                                                   c.oldValue, c.newValue);
        EXPECT_EQ(Words(), c.words);
    }
    // Hits and shields show nothing here.
    View().words.Dispose();
    View().words.Init();
    Bridge().Run(F::FighterAttrChange, EFactionType::Defense, shipSrl, 100, 80, EFighterAttrType::Hp,
                 EFighterAttrChangeCause::Other);
    Bridge().Run(F::FighterAttrChange, EFactionType::Defense, shipSrl, 100, 80, EFighterAttrType::Shield,
                 EFighterAttrChangeCause::Buff);
    EXPECT_TRUE(Words().empty());
    Bridge().Run(F::FighterAttrChange, EFactionType::Defense, shipSrl, 100, 80, EFighterAttrType::Hp,
                 EFighterAttrChangeCause::Buff);
    EXPECT_EQ(Words(), (std::vector<std::pair<int32_t, int32_t>>{{1, -20}}));
}

TEST_F(EntityCtrlCenterTest, OnlyAnOpponentOutsidePVEGetsARedBoxOfItsAssetsSize) {
    struct Case {
        bool pvp;
        EFactionType faction;
        bool box;
    };
    for (const Case c : {Case{false, EFactionType::Attacker, false}, Case{true, EFactionType::Attacker, true},
                         Case{true, EFactionType::Defense, false}}) {
        SCOPED_TRACE(std::string(c.pvp ? "PVP " : "PVE ") + (c.faction == EFactionType::Attacker ? "opponent" : "own"));
        if (c.pvp) {
            StartPVP();
        } else {
            StartPVE();
        }
        ParkOne("Ship");
        ParkOne(EntityRedBoxCom::kPath);
        shipSrl = 10001;
        Bridge().Run(F::CreatAirShip, c.faction, shipSrl, 1, 0, kShipPos, kShipDir);
        engine::GameObject* box = Entity(shipSrl)->GetEntityCom<EntityRedBoxCom>()->RedBox();
        EXPECT_EQ(box != nullptr, c.box);
        if (box != nullptr) {
            EXPECT_EQ(box->transform()->parent(), Entity(shipSrl)->CacheTransform());
            EXPECT_EQ(box->GetComponent<engine::SpriteRenderer>()->size(), engine::Vector2(3.0f, 2.0f));
        }
        Battle().DisposeBattle(false);
    }
}

TEST_F(EntityCtrlCenterTest, AFlashRunsThroughTheWalkToItsEndAndAShipGivenBackMidFlashComesBackAtRest) {
    StartPVE();
    Battle().ChangeTimeScale(1);
    ShipWithTurret();
    prefabs.CompleteAll();
    EntityBase* ship = Entity(shipSrl);
    const auto color = [&ship] { return ship->CacheTransform()->GetComponent<engine::SpriteRenderer>()->color(); };
    // Flashes, then rests: 14 steps a phase at speed 1.
    const auto flashThroughTheWalk = [&] {
        ship->GetEntityCom<EntityAnimCom>()->ShowHitEffectAnim();
        EXPECT_TRUE(ship->HasStepWork());
        for (int32_t step = 0; step < 14; ++step) View().Update(120);
        EXPECT_EQ(color(), BattleConst::HIT_FLICKER_COLOR);
        for (int32_t step = 0; step < 14; ++step) View().Update(120);
        EXPECT_EQ(color(), engine::Color::white());
        EXPECT_FALSE(ship->HasStepWork());
    };
    View().Update(120);
    EXPECT_FALSE(ship->HasStepWork());
    EXPECT_FALSE(Entity(turretSrl)->HasStepWork());
    flashThroughTheWalk();
    flashThroughTheWalk();

    ship->GetEntityCom<EntityAnimCom>()->ShowHitEffectAnim();
    View().Update(120);
    Bridge().Run(F::AirShipDead, shipSrl);
    constexpr uint32_t kNextShip = 10077;
    Bridge().Run(F::CreatAirShip, EFactionType::Defense, kNextShip, 1, 0, kShipPos, kShipDir);
    prefabs.CompleteAll();
    ASSERT_EQ(Entity(kNextShip), ship);
    EXPECT_EQ(color(), engine::Color::white());
    EXPECT_FALSE(ship->HasStepWork());
    flashThroughTheWalk();
}

TEST_F(EntityCtrlCenterTest, EntitiesAtRestStillReachThePatchesOfTheirUpdates) {
    StartPVE();
    ShipWithTurret();
    Bridge().Run(F::CreateMonster, EFactionType::Attacker, kMonster, 1, engine::Vector2{4.0f, 6.0f},
                 engine::Vector2{0.0f, -1.0f});
    prefabs.CompleteAll();
    View().Update(120);
    ASSERT_EQ(Entities().Entitys().size(), 3u);
    for (EntityBase* entity : Entities().Entitys()) EXPECT_FALSE(entity->HasStepWork());

    namespace m = methods;
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    const char* reached = "function(self, dt) error('reached') end";
    const auto reachedFromTheWalk = [this] { return ReachedFromTheWalk(); };
    ::testsupport::RunPatchCases({
        {"EntityBase.Update", number(m::EntityBase::Update), reached, reachedFromTheWalk},
        {"MonsterEntity.Update", number(m::MonsterEntity::Update), reached, reachedFromTheWalk},
        {"EntityComBase.Update", number(m::EntityComBase::Update), reached, reachedFromTheWalk},
        {"EntityAnimCom.Update", number(m::EntityAnimCom::Update), reached, reachedFromTheWalk},
        {"EntityPictureAnimCtrl.Update", number(m::EntityPictureAnimCtrl::Update), reached, reachedFromTheWalk},
        {"EntitySpineAnimCtrl.Update", number(m::EntitySpineAnimCtrl::Update), reached, reachedFromTheWalk},
    });
}

// A dying monster and an effect step by their own timers while their components rest, and
// each still passes through the entity's update where a patch replaces it.
TEST_F(EntityCtrlCenterTest, OwnStepsOverRestingComponentsStillReachThePatchOfTheEntitysUpdate) {
    const auto reachedFromTheWalk = [this] { return ReachedFromTheWalk(); };
    for (const bool monster : {true, false}) {
        SCOPED_TRACE(monster ? "a dying monster" : "an effect");
        StartPVE();
        if (monster) {
            Bridge().Run(F::CreateMonster, EFactionType::Attacker, kMonster, 1, engine::Vector2{4.0f, 6.0f},
                         engine::Vector2{0.0f, -1.0f});
            prefabs.CompleteAll();
            Bridge().Run(F::MonsterDead, kMonster);
        } else {
            Bridge().Run(F::CreateSummonsEffect, 14, 300, engine::Vector2{1.0f, 1.0f});
            prefabs.CompleteAll();
        }
        ASSERT_EQ(Entities().Entitys().size(), 1u);
        EntityBase* entity = Entities().Entitys().front();
        EXPECT_TRUE(entity->HasStepWork());
        EXPECT_FALSE(entity->HasComponentWork());
        ::testsupport::RunPatchCases({
            {"EntityBase.Update", ::testsupport::MethodNumber(methods::EntityBase::Update),
             "function(self, dt) error('reached') end", reachedFromTheWalk},
        });
        // It still ends by its timer of 300 ms, at the third step.
        View().Update(120);
        View().Update(120);
        EXPECT_EQ(Entities().Entitys().size(), 1u);
        View().Update(120);
        EXPECT_TRUE(Entities().Entitys().empty());
        Battle().DisposeBattle(false);
    }
}

// A live monster's flash runs through its own step to its end.
TEST_F(EntityCtrlCenterTest, AMonstersFlashRunsThroughItsOwnStepToItsEnd) {
    StartPVE();
    Battle().ChangeTimeScale(1);
    Bridge().Run(F::CreateMonster, EFactionType::Attacker, kMonster, 1, engine::Vector2{4.0f, 6.0f},
                 engine::Vector2{0.0f, -1.0f});
    prefabs.CompleteAll();
    EntityBase* monster = Entity(kMonster);
    EXPECT_FALSE(monster->HasComponentWork());
    monster->GetEntityCom<EntityAnimCom>()->ShowHitEffectAnim();
    EXPECT_TRUE(monster->HasComponentWork());
    int32_t steps = 0;
    while (monster->HasComponentWork() && steps < 100) {
        View().Update(120);
        ++steps;
    }
    EXPECT_GT(steps, 1);
    EXPECT_FALSE(monster->HasComponentWork());
    EXPECT_EQ(Entity(kMonster), monster);
}

// A turn command is passed over while no registered entity turns, so the count must follow
// every change of a toward type, every registration and removal, and a pooled life's new type.
TEST_F(EntityCtrlCenterTest, TurnCommandsTurnWhateverTheCountOfTurningEntitiesLetsThrough) {
    StartPVE();
    constexpr int32_t kStill = 14;    // an asset of toward type 0
    constexpr int32_t kTurning = 15;  // an asset of toward type 1
    const engine::Vector2 right{1.0f, 0.0f};
    const auto createBullet = [this](uint32_t srl, int32_t asset) {
        Bridge().Run(F::CreateBullet, EFactionType::Defense, srl, asset, 500, 1, engine::Vector2{1.0f, 2.0f},
                     engine::Vector2{0.0f, 1.0f}, 1.0f);
        prefabs.CompleteAll();
    };
    const auto turnedBy = [&](uint32_t srl) {
        Entity(srl)->SyncRotation(engine::Quaternion::identity());
        Bridge().Run(F::BulletSyncDir, srl, right);
        return !(Entity(srl)->Rotation() == engine::Quaternion::identity());
    };
    ASSERT_TRUE(Entities().Entitys().empty());
    EXPECT_FALSE(Entities().MayTurnEntities());

    createBullet(kBullet, kStill);
    EXPECT_FALSE(Entities().MayTurnEntities());
    struct Case {
        int32_t towardType;
        bool turns;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, true}, Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.towardType);
        Bridge().Run(F::ModifyTowardType, kBullet, c.towardType);
        EXPECT_EQ(Entities().MayTurnEntities(), c.turns);
        EXPECT_EQ(turnedBy(kBullet), c.turns);
    }
    Bridge().Run(F::BulletDestroy, kBullet);
    EXPECT_FALSE(Entities().MayTurnEntities());

    // The bullet's pooled object comes back with its turning type of the last life, and
    // takes the new asset's.
    createBullet(kBullet + 1, kStill);
    EXPECT_FALSE(Entities().MayTurnEntities());
    createBullet(kBullet + 2, kTurning);
    EXPECT_TRUE(turnedBy(kBullet + 2));
    EXPECT_FALSE(turnedBy(kBullet + 1));
    Bridge().Run(F::BulletDestroy, kBullet + 2);
    EXPECT_FALSE(Entities().MayTurnEntities());

    // A stray made for a registered serial is not counted: it is gone at the next update.
    createBullet(kBullet + 1, kTurning);
    EXPECT_FALSE(Entities().MayTurnEntities());
    View().Update(120);
    EXPECT_FALSE(Entities().MayTurnEntities());
}

TEST_F(EntityCtrlCenterTest, ATurnCommandThatTurnsNothingStillReachesThePatchesOfItsOperation) {
    StartPVE();
    Bridge().Run(F::CreateBullet, EFactionType::Defense, kBullet, 14, 500, 1, engine::Vector2{1.0f, 2.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    prefabs.CompleteAll();
    ASSERT_FALSE(Entities().MayTurnEntities());

    namespace m = methods;
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    const char* reached = "function(self, srl, dir) error('reached') end";
    const auto reachedBy = [this](F command) {
        return [this, command] {
            try {
                Bridge().Run(command, kBullet, engine::Vector2{1.0f, 0.0f});
            } catch (const lua::LuaException&) {
                return true;
            }
            return false;
        };
    };
    ::testsupport::RunPatchCases({
        {"AirShipSyncDir", number(m::EntityCtrlCenter::AirShipSyncDir), reached, reachedBy(F::AirShipSyncDir)},
        {"TurretSyncDir", number(m::EntityCtrlCenter::TurretSyncDir), reached, reachedBy(F::CannonSyncDir)},
        {"BulletSyncDir", number(m::EntityCtrlCenter::BulletSyncDir), reached, reachedBy(F::BulletSyncDir)},
        {"MonsterSyncDir", number(m::EntityCtrlCenter::MonsterSyncDir), reached, reachedBy(F::MonsterSyncDir)},
        {"CbaSyncDir", number(m::EntityCtrlCenter::CbaSyncDir), reached, reachedBy(F::CbaSyncDir)},
    });
}

}  // namespace
}  // namespace game::testing

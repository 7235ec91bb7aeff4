/*
 * Builds the battle the trajectory tests run in and replaces its gravity summons with Dummy
 * fighters. SetUp installs the substitute classes, starts the battle, then records beams, paths
 * and target changes in the fixture's vectors, newest last. Place spawns through the registry, so
 * trajectories can find a Dummy by serial as they would a real fighter. The bullet is given its
 * caster last, once the shooter exists.
 */
#include "tests/battle/weapons/MovementKit.h"

#include <utility>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleAttrDataBase.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/PresenterBridge.h"
#include "battle/core/ShapeBase.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/SkillCaster.h"
#include "core/events/GameEventCenter.h"
#include "core/pool/ObjectPoolManager.h"

namespace game::battletest {

// The serial comes from the running battle's own generator, so it does not clash with other
// summons. The config id and faction are ignored; a Dummy reports Attacker whatever is passed.
IFighter* DummyClasses::SpawnGravitySummonsLogic(int32_t, engine::Vector2 pos, EFactionType) {
    Dummy* dummy = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<Dummy>();
    dummy->srl = AirShipBattleMgr::Instance().GetFighterLogicCollection()->srlGenerator().GenSummonsSrl();
    dummy->pos = pos;
    dummy->barrel = pos;
    return dummy;
}

// Defined here because the header only forward-declares SkillCaster and ShapeBase, which the
// Pooled members hold.
FakeBullet::FakeBullet() = default;
FakeBullet::~FakeBullet() = default;

// The shape takes the bullet's position and direction at the time of the call, so set those first.
// A second call releases the previous shape, and pointers to it must not be used again.
ShapeBase* FakeBullet::UseShape(EShapeType type, const std::vector<float>& params) {
    ownedShape.reset(ShapeBase::Create(type, pos, dir, params));
    shape = ownedShape.get();
    return shape;
}

void FakeBullet::FiredBy(IFighter& fighter) {
    caster = TakePooled<SkillCaster>();
    caster->Init(&fighter);
}

MovementTest::MovementTest() = default;
MovementTest::~MovementTest() = default;

void MovementTest::SetUp() {
    BattleKitTest::SetUp();
    // This must precede the first Place, whose cast to Dummy is valid only while these classes do
    // the spawning.
    factory.fighterClasses = &classes;
    script.AddShip(EFactionType::Defense, 1, 1000, 0, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
    StartPvp();
    PresenterBridge& bridge = *Presenter().GetPresenterBridge();
    bridge.Register(EBattleFieldPresenterFunc::BulletJiGuangSyncPos,
                    engine::Delegate<void(uint32_t, engine::Vector2, engine::Vector2)>::WithToken(
                        this, 12,
                        [this](uint32_t srl, engine::Vector2 start, engine::Vector2 tip) {
                            beams.push_back({srl, start, tip});
                        },
                        engine::DelegateNames{"MovementTest", "Beam"}));
    bridge.Register(EBattleFieldPresenterFunc::BulletJiGuangSyncPos_FanShe,
                    engine::Delegate<void(uint32_t, std::vector<engine::Vector2>)>::WithToken(
                        this, 13, [this](uint32_t, std::vector<engine::Vector2> points) { paths.push_back(points); },
                        engine::DelegateNames{"MovementTest", "Path"}));
    GameEventCenter::Instance().RegisterEvent(GameEventID::BulletTargetChanged,
                                              engine::Delegate<void(uint32_t, uint32_t)>::WithToken(
                                                  this, 29,
                                                  [this](uint32_t owner, uint32_t target) {
                                                      targetEvents.push_back({owner, target});
                                                  },
                                                  engine::DelegateNames{"MovementTest", "TargetChanged"}));
    shooter = &Place({0.0f, 0.0f});
    bullet.FiredBy(*shooter);
}

void MovementTest::TearDown() { BattleKitTest::TearDown(); }

Dummy& MovementTest::Place(engine::Vector2 pos, EFighterType kind) {
    auto* dummy =
        static_cast<Dummy*>(Registry().SpawnGravitySummons(1, ESummonsType::Gravity, pos, EFactionType::Attacker));
    // The kind is set after spawning, as the registry call has no parameter for it.
    dummy->kind = kind;
    return *dummy;
}

Dummy& MovementTest::PlaceRound(engine::Vector2 pos, float radius) {
    Dummy& dummy = Place(pos);
    // The fixture owns the shape and the Dummy only borrows it. Growth of the vector moves the
    // handles, not the shapes, so earlier pointers stay valid.
    shapes.emplace_back(ShapeBase::Create(EShapeType::Circle, pos, engine::Vector2::up(), {radius}));
    dummy.shape = shapes.back().get();
    return dummy;
}

void MovementTest::Remove(Dummy& dummy) { Registry().DeSpawnFighter(dummy.srl, dummy.kind); }

void MovementTest::RemoveAndFree(Dummy& dummy) {
    StepClock clock;
    // The clock goes in before the removal, so the idle time is measured on it from the start. It
    // is a local object and must be uninstalled before the function returns.
    ServerClock::Install(&clock);
    Remove(dummy);
    clock.now += 2 * BrennoAsset::RELEASE_CHECK_INTERVAL;
    BrennoAsset::ObjectPoolManager::Instance().Update();
    ServerClock::Install(nullptr);
}

BulletMovementData MovementTest::Track(EBulletMovementType route, EBulletDir dir, float speed,
                                       std::vector<float> special, float angleSpeed) {
    BulletMovementData data;
    data.RouteType = route;
    data.DirType = dir;
    data.BulletMoveSpeed = speed;
    data.BulletAngleSpeed = angleSpeed;
    // Without special values the record still holds a pointer to an empty list, not a null
    // pointer.
    data.SpecialTrajectoryParam = std::make_shared<const std::vector<float>>(std::move(special));
    return data;
}

}  // namespace game::battletest

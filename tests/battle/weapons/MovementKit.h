#pragma once

// What the trajectory tests share: a running two-ship battle for its registry, stand-in
// fighters registered in it (targets and casters, placed and turned by the test, gone
// and reused as a test says), a stand-in bullet that a trajectory moves, and the beams
// and target events the trajectories send.

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/core/EShapeType.h"
#include "battle/core/IFighter.h"
#include "battle/units/UnitFighterClasses.h"
#include "battle/weapons/EBulletDir.h"
#include "battle/weapons/EBulletMovementType.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/PooledList.h"
#include "battle/weapons/SkillAttrData.h"
#include "core/pool/IServerClock.h"
#include "tests/battle/kit/BattleKitTest.h"

namespace game {
class BulletMovementData;
class ShapeBase;
class SkillCaster;
}  // namespace game

namespace game::battletest {

// A fighter that is where the test puts it and sees what it is shown.
class Dummy final : public IFighter {
public:
    engine::Vector2 Pos() const override { return pos; }
    engine::Vector2 Dir() const override { return dir; }
    engine::Vector2 CannonDir() const override { return cannonDir; }
    uint32_t Srl() const override { return srl; }
    ShapeBase* Shape() const override { return shape; }
    bool IsExist() const override { return exist; }
    int32_t ConfigID() const override { return 0; }
    int32_t SkinModeID() const override { return 0; }
    int32_t AttackBaseValue() const override { return 0; }
    BattleAttrDataBase* BattleAttrData() const override { return nullptr; }
    EFighterType FighterType() const override { return kind; }
    EFactionType FactionType() const override { return EFactionType::Attacker; }
    engine::Vector2 GetBarrelPos() const override { return barrel; }
    void OnDamage(DamageInfo) override {}
    void GetFightersInView(ERelationType, const std::vector<EFighterType>&, ListRecycle<IFighter*>& result) override {
        for (IFighter* fighter : inView) result.Add(fighter);
    }
    ISkillComponent* GetSkillCmp() const override { return nullptr; }
    BuffComponent* GetBuffCmp() const override { return nullptr; }
    uint32_t AttackPriorityTargetSrl() const override { return 0; }
    uint32_t HealTargetPrioritySrl() const override { return 0; }
    void Update(int32_t) override {}
    void Clear() override { *this = Dummy(); }

    uint32_t srl = 0;
    engine::Vector2 pos;
    engine::Vector2 dir = engine::Vector2::up();
    engine::Vector2 cannonDir = engine::Vector2::up();
    engine::Vector2 barrel;
    EFighterType kind = EFighterType::Monster;
    bool exist = true;
    ShapeBase* shape = nullptr;
    std::vector<IFighter*> inView;
};

// The units' classes, with every gravity summons a Dummy of the summons range.
class DummyClasses final : public UnitFighterClasses {
public:
    IFighter* SpawnGravitySummonsLogic(int32_t, engine::Vector2 pos, EFactionType) override;
};

// The server clock the pools read, moved by the test.
class StepClock final : public IServerClock {
public:
    std::int64_t GetServerTime() const override { return now; }
    // Past the local clock and past any release check a previous test left behind.
    std::int64_t now = 4'000'000'000'000'000;
};

// A bullet as a trajectory sees it. Step runs one step the way the bullet logic does:
// the position first, then the facing from the direction rule.
class FakeBullet final : public IMovingBullet {
public:
    FakeBullet();
    ~FakeBullet();

    engine::Vector2 Pos() const override { return pos; }
    engine::Vector2 Dir() const override { return dir; }
    uint32_t Srl() const override { return 20000001; }
    ShapeBase* Shape() const override { return shape; }
    uint32_t TargetSrl() const override { return targetSrl; }
    uint32_t OwnerSrl() const override { return 7; }
    float RoundRadius() const override { return roundRadius; }
    SkillCaster* Caster() const override { return caster.get(); }
    const game::SkillAttrData& SkillAttrData() const override { return skill; }
    engine::Vector2 GetLocalOffset() const override { return localOffset; }
    void ResetTarget(uint32_t srl) override { targetSrl = srl; }
    void SetDisappear(EBulletDisappearReason reason) override { disappear.push_back(reason); }

    // A pooled hit shape of the kind, owned by this bullet.
    ShapeBase* UseShape(EShapeType type, const std::vector<float>& params);

    void FiredBy(IFighter& fighter);

    engine::Vector2 pos;
    engine::Vector2 dir = engine::Vector2::up();
    uint32_t targetSrl = 0;
    float roundRadius = 0.0f;
    ShapeBase* shape = nullptr;
    engine::Vector2 localOffset;
    game::SkillAttrData skill;
    Pooled<SkillCaster> caster;
    Pooled<ShapeBase> ownedShape;
    std::vector<EBulletDisappearReason> disappear;
};

struct Beam {
    uint32_t srl;
    engine::Vector2 start;
    engine::Vector2 tip;
};

class MovementTest : public BattleKitTest {
protected:
    MovementTest();
    ~MovementTest() override;

    void SetUp() override;
    // Out of line, as are the constructor and destructor, so a test's file compiles none of the kit's.
    void TearDown() override;

    // A new registered fighter at the position.
    Dummy& Place(engine::Vector2 pos, EFighterType kind = EFighterType::Monster);

    // A registered fighter with a circular hit shape, returned to its pool after the test.
    Dummy& PlaceRound(engine::Vector2 pos, float radius);

    // Unregistered and back in its pool (its serial 0, its object free for reuse).
    void Remove(Dummy& dummy);

    // Removed, then left idle in its pool until the pool's release check deletes it.
    void RemoveAndFree(Dummy& dummy);

    // A trajectory record of the route and direction types at a speed.
    static BulletMovementData Track(EBulletMovementType route, EBulletDir dir, float speed,
                                    std::vector<float> special = {}, float angleSpeed = 0.0f);

    // One step of a kind that is also the bullet's direction rule.
    template <class Kind>
    void Fly(Kind& kind, int32_t deltaTime) {
        bullet.pos = kind.GetPos(deltaTime);
        bullet.dir = kind.GetDir(deltaTime);
    }

    DummyClasses classes;
    std::vector<Pooled<ShapeBase>> shapes;
    FakeBullet bullet;
    Dummy* shooter = nullptr;
    std::vector<Beam> beams;
    std::vector<std::vector<engine::Vector2>> paths;
    std::vector<std::pair<uint32_t, uint32_t>> targetEvents;
};

}  // namespace game::battletest

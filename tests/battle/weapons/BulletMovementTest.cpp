// The movement holder: the trajectory of each route type, the direction rule of each
// direction type (the Bezier and diffusion kinds being their own), records that name
// neither, and the return of both parts to their pools.

#include <gmock/gmock.h>

#include <cstdint>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "battle/weapons/BulletDirChangements.h"
#include "battle/weapons/BulletMovement.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/ChuanTouJiGuangMovement.h"
#include "battle/weapons/CurveDiffusionMovement.h"
#include "battle/weapons/FanSheJiGuangMovement.h"
#include "battle/weapons/HuoJianBezierMovement.h"
#include "battle/weapons/HuoJianMovement.h"
#include "battle/weapons/LianJieJiGuangMovement.h"
#include "battle/weapons/LineDiffusionBezierMovement.h"
#include "battle/weapons/LineDiffusionMovement.h"
#include "battle/weapons/LineDiffusionTraceMovement.h"
#include "battle/weapons/LineNoLockTargetMovement.h"
#include "battle/weapons/RoundMovement.h"
#include "battle/weapons/SimpleMovements.h"
#include "tests/battle/weapons/MovementKit.h"

namespace game::battletest {
namespace {

using engine::Vector2;

// One holder serves all cases of a test, so each case also shows that a holder can be filled again
// after it was cleared. The bullet has a shape, an attack range and a living target, so that every
// kind of trajectory can be initialised.
class BulletMovementTest : public MovementTest {
protected:
    void SetUp() override {
        MovementTest::SetUp();
        bullet.UseShape(EShapeType::Rect, {2.0f, 30.0f});
        bullet.skill.AttackRange = 100;
        bullet.targetSrl = Place({0.0f, 50.0f}).srl;
    }

    // The holder gives its parts back first, while the bullet they were initialised with and the
    // rest of the base fixture are still in place.
    void TearDown() override {
        holder.Clear();
        MovementTest::TearDown();
    }

    // Route and direction come as plain integers so that tests can pass values the enums do not
    // name, such as 15 or -1. The ten zero parameters are enough for the kinds that read the
    // longest list.
    void Make(int32_t route, int32_t dir) {
        holder.Clear();
        holder.Init(Track(static_cast<EBulletMovementType>(route), static_cast<EBulletDir>(dir), 100.0f,
                          std::vector<float>(10, 0.0f)),
                    &bullet);
    }

    // A type_info cannot be copied into a vector or assigned; a type_index can, and it compares by
    // type.
    template <class T>
    static std::type_index Of() {
        return typeid(T);
    }

    BulletMovement holder;
};

// The position in the list is the route type's number, so the order matters: 0 and 2 both stand
// still, and 14, the last, follows the caster.
TEST_F(BulletMovementTest, EachRouteTypeMakesItsTrajectory) {
    const std::vector<std::type_index> kinds{
        Of<NoMoveMovement>(),
        Of<LineNoLockTargetMovement>(),
        Of<NoMoveMovement>(),
        Of<HuoJianMovement>(),
        Of<ChuanTouJiGuangMovement>(),
        Of<LianJieJiGuangMovement>(),
        Of<HuoJianBezierMovement>(),
        Of<FanSheJiGuangMovement>(),
        Of<ChildHuoJianBezierMovement>(),
        Of<LineDiffusionMovement>(),
        Of<CurveDiffusionMovement>(),
        Of<LineDiffusionTraceMovement>(),
        Of<LineDiffusionBezierMovement>(),
        Of<RoundMovement>(),
        Of<FollowCasterMovement>(),
    };
    for (int32_t route = 0; route < static_cast<int32_t>(kinds.size()); ++route) {
        Make(route, 0);
        // The assertion has to come first, since typeid on a dereferenced null pointer throws
        // instead of failing the case.
        ASSERT_NE(holder.Movement(), nullptr) << route;
        EXPECT_EQ(std::type_index(typeid(*holder.Movement())), kinds[static_cast<std::size_t>(route)]) << route;
    }
}

// 15 is the first number after the table and -1 lies below it. Without parts the holder must
// answer with the bullet's own position and direction rather than zero vectors.
TEST_F(BulletMovementTest, ARouteTypeOutsideTheTableMakesNoTrajectoryAndTheBulletKeepsItsPose) {
    for (int32_t route : {15, -1}) {
        bullet.pos = {3.0f, 4.0f};
        bullet.dir = {1.0f, 0.0f};
        Make(route, 5);
        EXPECT_EQ(holder.Movement(), nullptr);
        EXPECT_EQ(holder.DirChangement(), nullptr);
        EXPECT_EQ(holder.GetPos(120), Vector2(3.0f, 4.0f));
        EXPECT_EQ(holder.GetDir(120), Vector2(1.0f, 0.0f));
    }
}

// Directions 0 to 3 get a rule object of their own. For 4, 8 and 9 to 12 the trajectory itself is
// the rule, which only works when the route made a trajectory that can also give directions.
TEST_F(BulletMovementTest, EachDirectionTypeMakesItsRuleOrTakesTheTrajectoryWhenItIsOne) {
    struct Case {
        int32_t route;
        int32_t dir;
        std::type_index rule;
    };
    // The type void stands for a missing rule, as no object can have it.
    const std::type_index none = typeid(void);
    // The values without a member are tried on route 9, whose trajectory could serve as a rule, so
    // a null result shows that the number was refused and not that the trajectory was unfit.
    const std::vector<Case> cases{
        {1, 0, Of<BulletDirNone>()},
        {1, 1, Of<BulletDirNone>()},
        {1, 2, Of<BulletDirAlwaysFaceTarget>()},
        {1, 3, Of<BulletDirFaceMoveDir>()},
        {6, 4, Of<HuoJianBezierMovement>()},
        {8, 8, Of<ChildHuoJianBezierMovement>()},
        {9, 9, Of<LineDiffusionMovement>()},
        {10, 10, Of<CurveDiffusionMovement>()},
        {11, 11, Of<LineDiffusionTraceMovement>()},
        {12, 12, Of<LineDiffusionBezierMovement>()},
        // A diffusion rule that names a plain trajectory, and the values without a member.
        {1, 9, none},
        {9, 5, none},
        {9, 6, none},
        {9, 7, none},
        {9, 13, none},
        {9, -1, none},
    };
    for (const Case& c : cases) {
        Make(c.route, c.dir);
        IBulletDirChangement* rule = holder.DirChangement();
        EXPECT_EQ(rule == nullptr ? none : std::type_index(typeid(*rule)), c.rule) << c.route << " " << c.dir;
    }
    Make(9, 9);
    // The two pointers have different base types and may hold different addresses for one object.
    // A dynamic_cast to void* yields the start of the whole object, so equality proves that they
    // share it.
    EXPECT_EQ(dynamic_cast<void*>(holder.DirChangement()), dynamic_cast<void*>(holder.Movement()));
}

// The holder has two pointers to one object. Returning it through both would put it into the pool
// twice, and two later spawns would then share it.
TEST_F(BulletMovementTest, ClearReturnsATrajectoryThatIsItsOwnDirectionRuleOnce) {
    Make(9, 9);
    // The address is kept only to compare it with what the pool hands out later.
    auto* shared = dynamic_cast<LineDiffusionMovement*>(holder.Movement());
    holder.Clear();
    EXPECT_EQ(holder.Movement(), nullptr);
    EXPECT_EQ(holder.DirChangement(), nullptr);
    auto& pools = BrennoAsset::ObjectPoolManager::Instance();
    auto* first = pools.SpawnClass<LineDiffusionMovement>();
    auto* second = pools.SpawnClass<LineDiffusionMovement>();
    // The first spawn gets the returned object back, and the second must get another one; with a
    // double return both would be the same.
    EXPECT_EQ(first, shared);
    EXPECT_NE(second, shared);
    // Both objects go back, so the test leaves none of the pool's objects in use.
    pools.DespawnClass(first);
    pools.DespawnClass(second);
}

}  // namespace
}  // namespace game::battletest

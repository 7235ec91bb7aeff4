// Hits of real bullets in a running battle, by their checkers: an area's timing, the
// pierce counts, a direct hit and the black serial.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/FighterLogicColletion.h"
#include "battle/units/AirShipBase.h"
#include "battle/units/CannonLogic.h"
#include "battle/weapons/BulletLogic.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVDamageCheckerConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/weapons/BulletHitFixture.h"

namespace game::battletest {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

// With steps of 120 ms the interval of 500 ms first runs out at step 5 (600 ms) and leaves 100 ms
// over. Those 100 ms and four more steps make 580, so the next hit comes at step 9. A timer reset
// to zero would hit at step 10 instead.
TEST_F(BulletHitTest, AnAreaBulletHitsAtSpawnThenEvery500MsKeepingTheRemainder) {
    Start(1);
    ASSERT_NE(Fire("BulletType = 3", Enemy()), nullptr);
    std::vector<int> hitSteps;
    // The hit at spawn happens inside Fire, before any Step, so it is recorded as step 0.
    if (!Hits().empty()) hitSteps.push_back(0);
    for (int step = 1; step <= 12; ++step) {
        const std::size_t before = Hits().size();
        Step();
        if (Hits().size() > before) hitSteps.push_back(step);
    }
    EXPECT_THAT(hitSteps, ElementsAre(0, 5, 9)) << "spawn, 600 ms and 1080 ms";
}

TEST_F(BulletHitTest, APiercingBulletHitsEveryOverlappingTargetOnceEvenPastItsCount) {
    Start(3);
    struct Case {
        int32_t acrossCount;
        bool endsAtOnce;
    };
    // Three fighters overlap the bullet at spawn. A count of 2 is used up, yet the third fighter
    // is still hit and the bullet ends; a count of 5 leaves 5 - 3 = 2 and the bullet lives on.
    for (const Case& c : {Case{2, true}, Case{5, false}}) {
        SCOPED_TRACE(c.acrossCount);
        Presenter().Forget();
        BulletLogic* bullet = Fire(fmt::format("BulletType = 2, AcrossCount = {0}", c.acrossCount), Enemy(1));
        ASSERT_NE(bullet, nullptr);
        EXPECT_THAT(Hits(), SizeIs(3)) << "all three touched in the spawn step";
        EXPECT_EQ(bullet->IsExist(), !c.endsAtOnce);
        if (!c.endsAtOnce) {
            // The bullet still overlaps the same fighters in these steps, so a checker that forgot
            // whom it had hit would add lines here.
            Step(3);
            EXPECT_THAT(Hits(), SizeIs(3)) << "a fighter is hit once by one piercing bullet";
            EXPECT_EQ(bullet->AcrossCount(), 2);
        }
    }
}

// The first bullet spends its count of 3 on three hits and ends. If its checker kept the list of
// fighters already hit when it went back to the pool, the second bullet would hit nobody.
TEST_F(BulletHitTest, APiercingBulletTakingAReturnedCheckerHitsTheFightersTheFirstOneHit) {
    Start(3);
    ASSERT_NE(Fire("BulletType = 2, AcrossCount = 3", Enemy(1)), nullptr);
    ASSERT_THAT(Hits(), SizeIs(3));
    // An ended bullet is unregistered in the following step, so the second shot must wait for this
    // one.
    Step();
    Presenter().Forget();
    ASSERT_NE(Fire("BulletType = 2, AcrossCount = 5", Enemy(1)), nullptr);
    EXPECT_THAT(Hits(), SizeIs(3));
}

TEST_F(BulletHitTest, ADirectHitLandsOnceOnItsTargetAndEndsTheBullet) {
    Start(2);
    BulletLogic* bullet = Fire("BulletType = 1", Enemy(0));
    ASSERT_NE(bullet, nullptr);
    ASSERT_THAT(Hits(), SizeIs(1));
    // The target's serial comes just before the bracket of the damage parts. The space in front
    // keeps serial 1 from matching the end of 11.
    EXPECT_THAT(Hits()[0], ::testing::HasSubstr(fmt::format(" {0} [", Enemy(0))));
    EXPECT_FALSE(bullet->IsExist());
}

TEST_F(BulletHitTest, TheBlackSerialIsSparedOnlyWhenTheCheckerDecidesSo) {
    Start(1);
    for (int32_t hitDecide : {1, 0}) {
        SCOPED_TRACE(hitDecide);
        // Both tables are loaded before the records are initialised and the bullet is spawned, so
        // each round runs with its own HitDecide.
        Load<CSV::CSVDamageCheckerConfig>(fmt::format(
            "{{ [1] = Row{{ BoxId = 1, Shape = 1, ShapeParam = {{100}}, Interval = 500, HitDecide = {0} }} }}",
            hitDecide));
        Load<CSV::CSVBulletAttrConfig>(
            "{ [50] = Row{ Id = 50, SkillId = 3001, SkillLevel = 0, BulletType = 3, DamageCheckId = 1, RouteId = 1,"
            "              BulletLife = 5000, LifeType = 1, Event = {}, Buff = {} } }");
        SkillAttrData skill;
        BulletAttrData record;
        ASSERT_TRUE(skill.Init(3001, 0) && record.Init(3001, 0));
        if (!shooter) shooter = &MountTurret(*ShipOf(0));
        Presenter().Forget();
        // The bullet is spawned directly because the test must choose the black serial itself: the
        // same enemy is passed as the target and, after the target types, as the serial to spare.
        Registry().SpawnBullet(0, &record, &skill, 0, shooter->Srl(), shooter, Enemy(), skill.DamageTargetTypes->List(),
                               Enemy(), 0, {}, {});
        // An area bullet hits in its spawn, so no step is needed: HitDecide 1 spares the only
        // enemy, HitDecide 0 ignores the black serial and hits it.
        EXPECT_THAT(Hits(), SizeIs(hitDecide == 1 ? 0 : 1));
    }
}
}  // namespace
}  // namespace game::battletest

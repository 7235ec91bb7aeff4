// Hits of real bullets in a running battle: the worked example of the formula reaches the
// view, each hit draws one crit roll and one roll per on-hit buff entry, and a bullet of an
// unknown type never hits. The checkers' timing and pierce counts are BulletHitCheckersTest.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/units/AirShipBase.h"
#include "battle/units/CannonLogic.h"
#include "battle/weapons/Buff.h"
#include "battle/weapons/BuffComponent.h"
#include "battle/weapons/BulletLogic.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/core/PlayerFightInfo.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVDamageCheckerConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/kit/DrawCounter.h"
#include "tests/battle/weapons/BulletHitFixture.h"

namespace game::battletest {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;

// Both ships receive 1400 in total, but the shield of the second one swaps the two parts of the
// hit. The turret's player must be credited with the sum of the parts in either case.
TEST_F(BulletHitTest, TheWorkedExampleReachesTheTargetAsShieldAndHpPartsAndTheStatistics) {
    AddShooter();
    // The statistics are read back through this player at the end, so it has to be in the script
    // before the battle starts.
    script.AddPlayer(OWN_PLAYER, EFactionType::Defense);
    script.AddShip(EFactionType::Attacker, 1, 50000, 0, OTHER_PLAYER);
    script.AddShip(EFactionType::Attacker, 3, 50000, 1, OTHER_PLAYER);
    StartPvp();
    Load<CSV::CSVDamageCheckerConfig>("{ [1] = Row{ BoxId = 1, Shape = 1, ShapeParam = {1}, Interval = 500 } }");
    struct Case {
        const char* name;
        std::size_t enemy;
        const char* parts;
    };
    // The enemy index counts the ships added after the shooter, so index 1 is the ship with the
    // shield.
    for (const Case& c : {Case{"unshielded", 0, "[200,1200]"}, Case{"shielded", 1, "[1200,200]"}}) {
        SCOPED_TRACE(c.name);
        Presenter().Forget();
        BulletLogic* bullet = Fire("ExtraDamagePPT = 100, ExtraDamagePPTLimit = 2000", Enemy(c.enemy));
        ASSERT_NE(bullet, nullptr);
        // The whole list is compared, so a second hit line, or a hit on the other ship, fails the
        // case as well.
        EXPECT_THAT(Hits(), ElementsAre(fmt::format("BulletHitTarget 2 {0} {1} {2} {3}", bullet->Srl(), shooter->Srl(),
                                                    Enemy(c.enemy), c.parts)));
    }
    const auto* players = dynamic_cast<PlayerFightDataCtrl*>(mgr->GetPlayerFightDataCtrl());
    ASSERT_NE(players, nullptr);
    // Forget clears only the recorded view lines, not the statistics, so the two cases add up:
    // (200 + 1200) + (1200 + 200) = 2800.
    EXPECT_EQ(players->GetPlayer(OWN_PLAYER)->damageValue, 2800) << "both hits count for the turret's player";
}

// Ship 0 carries the turret, ship 1 is a friend and ship 2 an enemy. The skill is switched to
// healing with TargetRelation 2, and the shot is aimed at the friend.
TEST_F(BulletHitTest, AHealingTurretSparesItsOwnShipAndGivesOthersOnlyItsBuffs) {
    AddShooter();
    script.AddShip(EFactionType::Defense, 2, 100000, 0, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 1, 100000, 0, OTHER_PLAYER);
    StartPvp();
    // The skill tables are replaced before the first shot, because the turret is mounted by that
    // shot and takes its records then.
    Load<CSV::CSVSkillConfig_N>("{ [3001] = Row{ SkillID = 3001, SkillType = 1, DamagePPTBase = 10000, IsHeal = 1 } }");
    Load<CSV::CSVSkillAttrConfig>(
        "{ [1] = Row{ SkillAttrID = 1, SkillId = 3001, SkillLevel = 0, DamageType = 1, TargetRelation = 2,"
        "             TargetType = {2}, DamageTargetType = {2}, FindTarget = 1, AttackRange = 1000,"
        "             AmmoCount = 100, AttackSpeed = 1000, BulletNum = 1, BulletOffset = {'0#0'},"
        "             BulletAngle = {0}, BulletDelay = {0} } }");
    Presenter().Forget();
    // A buff entry reads kind, rate and buff id: this one gives buff 601 to air ships at a rate of
    // 100, so the result does not depend on the roll.
    ASSERT_NE(Fire("Buff = {'2#100#601'}", ShipOf(1)->Srl()), nullptr);
    EXPECT_THAT(Hits(), SizeIs(0)) << "a heal deals no damage";
    auto hasBuff = [](const AirShipBase* ship) {
        const std::vector<Buff*>& buffs = ship->GetBuffCmp()->BuffList();
        return std::any_of(buffs.begin(), buffs.end(), [](const Buff* buff) { return buff->Id() == 601; });
    };
    EXPECT_FALSE(hasBuff(ShipOf(0))) << "the turret's own ship";
    EXPECT_TRUE(hasBuff(ShipOf(1)));
}

TEST_F(BulletHitTest, EachHitDrawsOneCritRollAndOneRollPerOnHitBuffEntry) {
    Start(1);
    // The counter starts after the battle has been set up, so only the draws made by the shot are
    // counted.
    DrawCounter draws;
    BulletLogic* bullet = Fire("Buff = {'2#0#601', '2#100#601', '1#100#601'}", Enemy());
    ASSERT_NE(bullet, nullptr);
    EXPECT_THAT(Hits(), SizeIs(1));
    // The entry with rate 0 still costs a roll, while the entry of kind 1 does not fit an air ship
    // and draws nothing: 1 crit roll + 2 entry rolls = 3. A skipped or extra draw would shift the
    // random sequence for everything after it.
    EXPECT_EQ(draws.Draws(), 3) << "the crit roll and the two entries for air ships";
    const std::vector<Buff*>& buffs = ShipOf(1)->GetBuffCmp()->BuffList();
    EXPECT_EQ(std::count_if(buffs.begin(), buffs.end(), [](const Buff* buff) { return buff->Id() == 601; }), 1)
        << "rate 0 never applies, rate 100 always";
}

// Type 0 has no checker. The failure is logged, but the bullet is still spawned and flies, which
// other tests use to get a bullet that hits nothing.
TEST_F(BulletHitTest, ABulletOfAnUnknownTypeNeverHits) {
    Start(1);
    DrawCounter draws;
    BulletLogic* bullet = Fire("BulletType = 0", Enemy());
    ASSERT_NE(bullet, nullptr);
    Step(3);
    EXPECT_THAT(Hits(), SizeIs(0));
    EXPECT_TRUE(testing::AnyContains(log->Errors(), "创建DamagerChecker失败 bulletType=0"));
}
}  // namespace
}  // namespace game::battletest

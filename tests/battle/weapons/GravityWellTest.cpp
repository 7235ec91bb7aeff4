// The gravity well a starting bullet leaves: it buffs the enemies inside while it lives,
// ends in the step that reaches its life time and takes its buffs off, shows its three
// effects once each, and pulls only monsters (an air ship inside is logged at each pull).

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/core/FighterLogicColletion.h"
#include "battle/units/AirShipBase.h"
#include "battle/weapons/Buff.h"
#include "battle/weapons/BuffComponent.h"
#include "config/tables/CSVGravitySummons.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/weapons/BulletBattle.h"

namespace game::battletest {
namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;
using ::testing::StartsWith;

// The fixture starts a two-ship battle with one summons row, 7. ShipOf(1) is the enemy the tests
// watch, because it is scripted after the shooter.
class GravityWellTest : public BulletBattleTest {
protected:
    void SetUp() override {
        BulletBattleTest::SetUp();
        Load<CSV::CSVGravitySummons>(
            "{ [7] = Row{ Id = 7, TargetType = 2, TargetRelation = 1, Range = 1000, LifeTime = 3000,"
            "             IntervalTime = 1000, AttractTime = 500, AttractSpeed = 10, Buffs = {601},"
            "             StartEffect = 11, StartEffectTime = 500, SustainEffect = 12, SustainEffectTime = 2000,"
            "             RemoveEffect = 13, RemoveEffectTime = 400 } }");
        AddShooter();
        script.AddShip(EFactionType::Attacker, 1, 100000, 0, OTHER_PLAYER);
        StartPvp();
        Presenter().Forget();
    }

    // The list is read afresh on each call, so the answer holds for the step just run. 601 is the
    // one entry in row 7's Buffs.
    bool EnemyHasWellBuff() const {
        const std::vector<Buff*>& buffs = ShipOf(1)->GetBuffCmp()->BuffList();
        return std::any_of(buffs.begin(), buffs.end(), [](const Buff* buff) { return buff->Id() == 601; });
    }
};

TEST_F(GravityWellTest, AWellOf3000MsBuffsTheEnemyFor24StepsAndEndsInThe25th) {
    ASSERT_NE(Fire("BulletType = 0, BulletLife = 120, Summons = {1, 7}", ShipOf(1)->Srl()), nullptr);
    // A step is 120 ms, so 24 steps make 2880 ms, still short of the 3000 ms life time; the 25th
    // reaches exactly 3000.
    for (int step = 1; step <= 24; ++step) {
        Step();
        ASSERT_TRUE(EnemyHasWellBuff()) << "step " << step;
    }
    EXPECT_THAT(Presenter().LinesOf("SummonsDestroy"), SizeIs(0));
    Step();
    EXPECT_FALSE(EnemyHasWellBuff()) << "the last step takes the buffs off";
    Step();
    // The destroy line is counted only after a 26th step, one later than the check that the buff
    // is gone.
    EXPECT_THAT(Presenter().LinesOf("SummonsDestroy"), SizeIs(1));

    const std::vector<std::string> effects = Presenter().LinesOf("CreateSummonsEffect");
    // ElementsAre fixes the number and order of the effects: start, sustain, remove. The space
    // ending each prefix keeps a time of 500 from also matching 5000.
    EXPECT_THAT(effects,
                ElementsAre(StartsWith("CreateSummonsEffect 11 500 "), StartsWith("CreateSummonsEffect 12 2000 "),
                            StartsWith("CreateSummonsEffect 13 400 ")));
    EXPECT_TRUE(testing::AnyContains(log->Errors(), "引力召唤物不支持对AirShip造成影响"))
        << "a pull reaches an air ship, which it does not move";
}

TEST_F(GravityWellTest, AMissingRowSpawnsNoWell) {
    EXPECT_EQ(Registry().SpawnGravitySummons(8, ESummonsType::Gravity, {0, 0}, EFactionType::Defense), nullptr);
    EXPECT_TRUE(testing::AnyContains(log->Errors(), "CSVGravitySummons has no row 8"));
    // Row 7 is loaded, so here the null result comes from the summons type and not from a missing
    // row.
    EXPECT_EQ(Registry().SpawnGravitySummons(7, ESummonsType::None, {0, 0}, EFactionType::Defense), nullptr);
}

}  // namespace
}  // namespace game::battletest

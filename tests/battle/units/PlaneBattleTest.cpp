// Two carriers fight with nothing but their planes, aircraft and robots that fire real
// bullets of skill 3001 at air ships: the battle runs until one side's carrier is
// destroyed, and run twice it gives the same digest after every step.

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/EAttrType.h"
#include "battle/core/OutsideAttrData.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "tests/battle/kit/StepDigest.h"
#include "tests/battle/units/PlaneFixture.h"
#include "tests/battle/weapons/BulletBattle.h"

namespace game::battletest {
namespace {

class PlaneBattleTest : public PlaneRowsTest<BulletBattleTest> {
protected:
    const char* BaseGlobalParams() const override { return kBulletParams; }

    void SetUp() override {
        PlaneRowsTest<BulletBattleTest>::SetUp();
        Load<CSV::CSVSkillConfig_N>(
            "{ [3001] = Row{ SkillID = 3001, SkillType = 1, DamagePPTBase = 10000, AnimName = 'atk_', AnimTime = 500 } "
            "}");
        Load<CSV::CSVBulletAttrConfig>(
            "{ [50] = Row{ Id = 50, SkillId = 3001, SkillLevel = 0, BulletType = 3, DamageCheckId = 1, RouteId = 1,"
            "              BulletLife = 400, LifeType = 1, Event = {}, Buff = {} } }");
    }

    // A carrier whose shell deepening is neutral, so its planes hit with their attack.
    void AddFightingCarrier(EFactionType faction, std::initializer_list<int32_t> mechas, int64_t playerId) {
        AirShipInfo& info = AddCarrier(faction, 1, 120, mechas, playerId);
        info.MaxHp = info.Hp = 3000;
        info.AttrData = std::make_shared<OutsideAttrData>();
        info.AttrData->AddAttr(EAttrType::CannonDeepen, 10000);
    }
};

TEST_F(PlaneBattleTest, CarriersWithPlanesOfBothFormsFightToADecisionTheSameWayTwice) {
    AddFightingCarrier(EFactionType::Defense, {308, 303}, OWN_PLAYER);
    AddFightingCarrier(EFactionType::Attacker, {309, 308}, OTHER_PLAYER);
    std::vector<StepDigest> runs[2];
    int steps[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        this->StartPvp();
        steps[run] = this->RunUntil([&] { return ShipOf(0) == nullptr || ShipOf(1) == nullptr; }, 4000, &runs[run]);
        EXPECT_TRUE(ShipOf(0) == nullptr || ShipOf(1) == nullptr) << "one side is destroyed";
        this->mgr->DisposeBattle(false);
    }
    EXPECT_EQ(steps[0], steps[1]);
    EXPECT_GT(steps[0], 84) << "only planes deal damage, and the first leaves after 10000 ms";
    EXPECT_EQ(FirstDifference(runs[0], runs[1]), std::nullopt);
}

}  // namespace
}  // namespace game::battletest

// Two ships whose turrets shoot straight, direct-hit bullets at each other until one of
// them is destroyed: the battle is decided, and run twice it gives the same digest after
// every step.

#include <gmock/gmock.h>

#include <vector>

#include "battle/core/OutsideAttrData.h"
#include "battle/units/AirShipBase.h"
#include "battle/units/CannonLogic.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVBulletTrackConfig.h"
#include "config/tables/CSVDamageCheckerConfig.h"
#include "tests/battle/weapons/BulletBattle.h"

namespace game::battletest {
namespace {

class TurretDuelTest : public BulletBattleTest {
protected:
    void SetUp() override {
        BulletBattleTest::SetUp();
        // Row 1 here and row 1 of the track table are what DamageCheckId = 1 and RouteId = 1 in
        // bullet row 50 point at, so these ids have to change together.
        Load<CSV::CSVDamageCheckerConfig>("{ [1] = Row{ BoxId = 1, Shape = 1, ShapeParam = {10}, Interval = 500 } }");
        // Straight from the barrel towards where the target stood at the shot.
        Load<CSV::CSVBulletTrackConfig>(
            "{ [1] = Row{ RouteId = 1, RouteType = 1, BulletSpeed = 400, StartPos = 1, Dir = 2 } }");
        Load<CSV::CSVBulletAttrConfig>(
            "{ [50] = Row{ Id = 50, SkillId = 3001, SkillLevel = 0, BulletType = 1, DamageCheckId = 1, RouteId = 1,"
            "              BulletLife = 3000, LifeType = 1, Event = {}, Buff = {} } }");
        AddShooter();
        AirShipInfo& enemy = script.AddShip(EFactionType::Attacker, 1, 4000, 0, OTHER_PLAYER);
        enemy.AttrData = std::make_shared<OutsideAttrData>();
        enemy.AttrData->AddAttr(EAttrType::CannonDeepen, 10000);
        // Only the own ship's hit points are set here. At the 1000 a hit that the test counts on,
        // 6000 lasts six hits against the enemy's four, which is why the enemy is expected to fall
        // first in both runs.
        script.data->AirShipInfos[0]->MaxHp = script.data->AirShipInfos[0]->Hp = 6000;
    }

    // A destroyed ship shows up either as a null record or as one that no longer exists, so both
    // count; null is tested first because IsExist needs an object.
    bool Decided() const {
        for (std::size_t record : {0u, 1u}) {
            const AirShipBase* ship = ShipOf(record);
            if (ship == nullptr || !ship->IsExist()) return true;
        }
        return false;
    }
};

TEST_F(TurretDuelTest, TurretsFireUntilOneShipIsDestroyedTheSameWayTwice) {
    std::vector<StepDigest> runs[2];
    int steps[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        StartPvp();
        // Turrets go on after StartPvp, because ShipOf answers with the ships of the running
        // battle, and each run needs turrets of its own.
        for (std::size_t record : {0u, 1u}) MountTurret(*ShipOf(record)).StartAI();
        steps[run] = RunUntil([this] { return Decided(); }, 1000, &runs[run]);
        const AirShipBase* enemy = ShipOf(1);
        EXPECT_TRUE(enemy == nullptr || !enemy->IsExist()) << "run " << run << ": the weaker ship falls first";
        EXPECT_NE(ShipOf(0), nullptr);
        EXPECT_FALSE(Presenter().LinesOf("BulletHitTarget").empty());
        // The first battle has to be gone before the next StartPvp; both runs then begin from the
        // same script and tables. The enemy pointer is not used past this point.
        mgr->DisposeBattle(false);
    }
    EXPECT_EQ(steps[0], steps[1]);
    EXPECT_GT(steps[0], 4) << "four hits of 1000 are needed";
    // RunUntil gives up at 1000 steps, so a smaller count shows that the battle ended by a
    // decision and not by the limit.
    EXPECT_LT(steps[0], 1000);
    EXPECT_EQ(FirstDifference(runs[0], runs[1]), std::nullopt);
}

}  // namespace
}  // namespace game::battletest

// A bullet's life in a running battle: a delayed start that counts its whole first step,
// the life time that ends it before it moves, the hit points it loses per hit, the
// unregistration in the following step, and the start rules of position and direction.

#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

#include "battle/core/FighterLogicColletion.h"
#include "battle/units/AirShipBase.h"
#include "battle/units/CannonLogic.h"
#include "battle/weapons/BulletLogic.h"
#include "config/tables/CSVBulletTrackConfig.h"
#include "tests/battle/weapons/BulletBattle.h"

namespace game::battletest {
namespace {

using ::testing::SizeIs;

// One shooter faces one enemy. The tests fire bullets of type 0, which have no checker, so no hit
// of their own can end them and only the life time or the hit points do.
class BulletLifeTest : public BulletBattleTest {
protected:
    void SetUp() override {
        BulletBattleTest::SetUp();
        AddShooter();
        script.AddShip(EFactionType::Attacker, 1, 100000, 0, OTHER_PLAYER);
        StartPvp();
        Presenter().Forget();
    }

    uint32_t Enemy() const { return ShipOf(1)->Srl(); }
};

// The delay is over in step 2, at 240 ms. That step counts as 120 ms of life, not as the 40 ms
// beyond the delay, so the life of 600 ms is reached four steps later, in step 6.
TEST_F(BulletLifeTest, ADelayOf200StartsInTheSecondStepAndALifeOf600EndsItBeforeItMoves) {
    BulletLogic* bullet = Fire("BulletLife = 600, BulletType = 0", Enemy(), 200);
    ASSERT_NE(bullet, nullptr);
    // The serial is copied now because the bullet leaves the registry at the end of the test,
    // where the object should no longer be read.
    const uint32_t srl = bullet->Srl();
    EXPECT_FALSE(bullet->IsRunning());
    Step();
    EXPECT_THAT(Presenter().LinesOf("CreateBullet"), SizeIs(0)) << "120 ms of 200 waited";
    Step();
    EXPECT_THAT(Presenter().LinesOf("CreateBullet"), SizeIs(1));
    EXPECT_EQ(bullet->ExistTime(), 120) << "the starting step counts fully";
    Step(3);
    // The starting step moves the bullet too: 1 + 3 = 4 positions at 480 ms of life.
    EXPECT_THAT(Presenter().LinesOf("BulletSyncPos"), SizeIs(4));
    Step();  // 600 ms
    EXPECT_FALSE(bullet->IsExist());
    EXPECT_THAT(Presenter().LinesOf("BulletSyncPos"), SizeIs(4)) << "no move in the step that ends it";
    EXPECT_THAT(Presenter().LinesOf("BulletDestroy"), SizeIs(0));
    // A bullet ends in two stages: it first stops existing, and only the next step tells the view
    // and removes it from the registry.
    Step();
    EXPECT_THAT(Presenter().LinesOf("BulletDestroy"), ::testing::ElementsAre(fmt::format("BulletDestroy {0}", srl)));
    IFighter* gone = nullptr;
    EXPECT_FALSE(Registry().TryGetFighter(srl, gone));
}

// No Step is called here, so everything checked must have happened inside the spawn itself.
TEST_F(BulletLifeTest, WithoutDelayTheBulletIsShownAndPlacedOnItsTargetDuringItsSpawn) {
    BulletLogic* bullet = Fire("BulletType = 0", Enemy());
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(bullet->IsRunning());
    EXPECT_THAT(Presenter().LinesOf("CreateBullet"), SizeIs(1));
    EXPECT_EQ(bullet->Pos(), ShipOf(1)->Pos()) << "track 1 starts on the target";
    EXPECT_EQ(bullet->Dir(), shooter->CannonDir()) << "faces the cannon's direction";
}

TEST_F(BulletLifeTest, HitPointsEndTheBulletAtTheHitThatTakesTheLast) {
    for (int32_t hp : {0, 1, 3}) {
        SCOPED_TRACE(hp);
        BulletLogic* bullet = Fire(fmt::format("BulletType = 0, Hp = {0}", hp), Enemy());
        ASSERT_NE(bullet, nullptr);
        // A bullet with 0 hit points still ends at its first hit, just like one with 1.
        const int32_t lethalHit = std::max(hp, 1);
        for (int32_t hit = 1; hit <= lethalHit; ++hit) {
            EXPECT_TRUE(bullet->IsExist()) << "before hit " << hit;
            // Each call takes one hit point whatever the damage, so a bullet with 3 points
            // survives two hits of 500 and ends at the third.
            bullet->OnDamage(DamageInfo{0, 500});
        }
        EXPECT_FALSE(bullet->IsExist());
    }
}

TEST_F(BulletLifeTest, StartDirectionFollowsTheDirectionRule) {
    // The two tracks replace the fixture's and must be loaded before the shots that name them by
    // RouteId.
    Load<CSV::CSVBulletTrackConfig>(
        "{ [1] = Row{ RouteId = 1, RouteType = 0, StartPos = 3, Dir = 0 },"
        "  [2] = Row{ RouteId = 2, RouteType = 0, StartPos = 1, Dir = 2 } }");
    BulletLogic* none = Fire("BulletType = 0, RouteId = 1", Enemy());
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->Dir(), engine::Vector2::up()) << "DirType None faces up whatever the aim";
    BulletLogic* facing = Fire("BulletType = 0, RouteId = 2", Enemy());
    ASSERT_NE(facing, nullptr);
    EXPECT_EQ(facing->Pos(), shooter->GetBarrelPos()) << "offset (0, 0) from the barrel";
    // The facing rule aims from the start position, here the barrel, to the target, and gives a
    // vector of length 1.
    EXPECT_EQ(facing->Dir(), (ShipOf(1)->Pos() - shooter->GetBarrelPos()).normalized());
}

}  // namespace
}  // namespace game::battletest

// The skill preview from its Lua surface: the 120 ms loop, the serials, where ships and
// cannons stand, casting with ammunition and limit time, bullet delay and life, the
// equipment change, the lifecycle and refused descriptions.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "battle/view/BulletEntities.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "platform/engine/Random.h"
#include "preview/XAirShipLogic.h"
#include "preview/XBulletLogic.h"
#include "preview/XCannonLogic.h"
#include "preview/XSkillRuntime.h"
#include "preview/XSubAirShipLogic.h"
#include "preview/XTurretEntity.h"
#include "tests/preview/PreviewFixture.h"

namespace game::testing {
namespace {

using namespace NerroBattle;

// Near 1000 neighbouring floats lie about 6e-5 apart, so 1e-4 leaves room for little more than one
// rounding.
void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class PreviewBattleTest : public PreviewTest {
protected:
    // With a preview already running this does not start over but acts as an equipment change, as
    // ASecondCreateIsAnEquipmentChange checks.
    void Open(const std::string& description = Description()) { Preview().CreateShowSkillBattle(Table(description)); }
    XCannonLogic* Cannon(uint32_t srl) { return dynamic_cast<XCannonLogic*>(Fighter(srl)); }
    // The serial must be that of a registered cannon with at least one skill, of which this is the
    // first.
    XSkillRuntime& Runtime(uint32_t cannonSrl) { return *Cannon(cannonSrl)->GetXSkillCmp()->SkillList()[0]; }
    XBulletLogic* Bullet(uint32_t srl) { return dynamic_cast<XBulletLogic*>(Fighter(srl)); }
    EntityBase* View(uint32_t srl) {
        EntityBase* entity = nullptr;
        return Views().GetEntityBySrl(srl, entity) ? entity : nullptr;
    }
    int32_t Bullets() { return static_cast<int32_t>(Fighters().BulletLogicList().size()); }
};

TEST_F(PreviewBattleTest, FrameTimesAreCutInto120MsStepsAndTheRestWaits) {
    struct Case {
        std::vector<float> frames;
        std::vector<int32_t> steps;
        int32_t left;
    };
    // First case: 100 ms is short of a step; 100 + 100 = 200 runs one and leaves 80; 80 + 50 = 130
    // runs one and leaves 10. Second case: 370 = 3 * 120 + 10, so one long frame runs several
    // steps.
    for (const Case& c : {Case{{0.1f, 0.1f, 0.05f}, {0, 1, 1}, 10}, Case{{0.37f}, {3}, 10}}) {
        Open();
        Preview().ShowEquipSkill(1);  // the first cast reloads: its count-down drops 120 a step
        XSkillRuntime& runtime = Runtime(2);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            const int32_t before = runtime.CountDown();
            Battle().FrameUpdate(c.frames[i]);
            EXPECT_EQ((before - runtime.CountDown()) / 120, c.steps[i]) << "frame " << i;
        }
        EXPECT_EQ(Battle().CurFrameTime(), c.left);
        Preview().DeleteShowSkillBattle(false);
    }
}

TEST_F(PreviewBattleTest, TheManagersFrameStepsThePreviewAtTheNormalSpeed) {
    Open();
    Preview().ShowEquipSkill(1);
    // This goes through the manager's frame instead of a direct FrameUpdate: 200 ms make one step
    // of 120 and leave 80, so the time arrives unscaled.
    Frame(0.2f);
    EXPECT_EQ(Runtime(2).CountDown(), 2000 - 120);
    EXPECT_EQ(Battle().CurFrameTime(), 80);
    EXPECT_FLOAT_EQ(Battle().TimeScale(), 1.0f);
}

TEST_F(PreviewBattleTest, SerialsRunShipCannonsSubShipItsCannonThenBulletsAndRestartOnARebuild) {
    Open();
    EXPECT_EQ(Fighters().MainShipLogic()->Srl(), 1u);
    EXPECT_NE(Cannon(2), nullptr);
    EXPECT_NE(Cannon(3), nullptr);
    EXPECT_NE(dynamic_cast<XSubAirShipLogic*>(Fighter(4)), nullptr);
    EXPECT_EQ(Cannon(5)->AirShipSrl(), 4u);
    EXPECT_EQ(Fighters().MainShipLogic()->SubShipList(), std::vector<uint32_t>{4});
    // The main ship's two cannons fire one bullet each, which takes the next free serials, 6 and
    // 7.
    Preview().ShowEquipSkill(1);
    EXPECT_NE(Bullet(6), nullptr);
    EXPECT_NE(Bullet(7), nullptr);

    Preview().ChangeShipEquip(Table(Description("8")));  // another ship serial: a rebuild
    EXPECT_EQ(Fighters().MainShipLogic()->Srl(), 1u);
    EXPECT_EQ(Bullets(), 0);
    // Two ships and three cannons; both bullets went with the old preview.
    EXPECT_EQ(Fighters().FighterList().size(), 5u);
}

TEST_F(PreviewBattleTest, ShipsAndCannonsStandWhereTheirRowsPlaceThem) {
    Open();
    const IFighter* main = Fighter(1);
    ExpectNear(main->Pos(), {1000.0f, 1000.0f});
    ExpectNear(main->Dir(), {0.0f, 1.0f});
    const IFighter* sub = Fighter(4);
    ExpectNear(sub->Pos(), {1005.0f, 997.0f});
    ExpectNear(sub->Dir(), {-1.0f, 0.0f});
    const XCannonLogic* cannon = Cannon(2);
    ExpectNear(cannon->Pos(), {1002.0f, 1001.0f});
    ExpectNear(cannon->Dir(), {0.0f, 1.0f});
    // The barrel lies 2 units ahead of the cannon along its facing: 1001 + 2 = 1003.
    ExpectNear(cannon->GetBarrelPos(), {1002.0f, 1003.0f});
    // The sub-ship's cannon: (0, 1) in a frame facing (-1, 0) is one unit to the left.
    ExpectNear(Cannon(5)->Pos(), {1004.0f, 997.0f});

    auto* turret = dynamic_cast<XTurretEntity*>(View(5));
    ASSERT_NE(turret, nullptr);
    // The view keeps the position in the ship's own frame, (0, 1), not the turned map offset (-1,
    // 0).
    ExpectNear(turret->LocalPos(), {0.0f, 1.0f});
    EXPECT_FLOAT_EQ(turret->LocalScaleOnShip(), 1.5f);
    EXPECT_FLOAT_EQ(dynamic_cast<XTurretEntity*>(View(2))->LocalScaleOnShip(), 1.0f);
}

TEST_F(PreviewBattleTest, AmmunitionReloadsOnTheFirstCastAndTheLimitTimeRefusesARecast) {
    Open();
    Preview().ShowEquipSkill(1);
    XSkillRuntime& runtime = Runtime(2);
    // The first cast fills the magazine and it still reads 3 with both bullets out; the count
    // drops only with the second cast.
    EXPECT_EQ(runtime.CurAmmoCount(), 3);
    EXPECT_TRUE(runtime.IsRoload());
    EXPECT_EQ(runtime.CountDown(), 2000);
    EXPECT_EQ(Bullets(), 2);

    Steps(4);  // 480 ms: still casting
    Preview().ShowEquipSkill(1);
    EXPECT_EQ(Bullets(), 2);
    EXPECT_EQ(runtime.CurAmmoCount(), 3);

    // The reload count-down still has 1400 ms to go here, yet the cast is accepted: a recast waits
    // for the limit time, not for the count-down.
    Steps(1);  // 600 ms
    Preview().ShowEquipSkill(1);
    EXPECT_EQ(Bullets(), 4);
    EXPECT_EQ(runtime.CurAmmoCount(), 2);
    EXPECT_FALSE(runtime.IsRoload());
    EXPECT_EQ(runtime.CountDown(), 800);
}

TEST_F(PreviewBattleTest, AnIdleMagazineReloadsAfterDisengage) {
    Open();
    Preview().ShowEquipSkill(1);
    // Five steps get past the limit time, so the second cast is accepted and lowers the count to
    // 2; with a full magazine the reload would not show in the count.
    Steps(5);
    Preview().ShowEquipSkill(1);
    XSkillRuntime& runtime = Runtime(2);
    ASSERT_EQ(runtime.CurAmmoCount(), 2);
    Steps(42);  // 5040 ms counted: at least 5000, but the reload waits for the next step
    EXPECT_EQ(runtime.CurAmmoCount(), 2);
    Steps(1);
    EXPECT_EQ(runtime.CurAmmoCount(), 3);
    EXPECT_TRUE(runtime.IsRoload());
}

TEST_F(PreviewBattleTest, ABulletShowsAtOnceEndsWhenItsLifeIsReachedAndVanishesAStepLater) {
    Open();
    Preview().ShowEquipSkill(2);  // the sub-ship's cannon 5, bullets of 1000 ms
    XBulletLogic* bullet = Bullet(6);
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(bullet->IsRunning());
    EXPECT_NE(dynamic_cast<BulletEntity*>(View(6)), nullptr);
    ExpectNear(bullet->Pos(), Cannon(5)->GetBarrelPos());
    // 8 * 120 = 960 is under the life of 1000, and the ninth step reaches 1080. The bullet is then
    // marked as ended but stays registered until the tenth step, so a serial can still resolve to
    // a bullet whose IsExist is false.
    Steps(8);
    EXPECT_TRUE(bullet->IsExist());
    EXPECT_EQ(bullet->ExistTime(), 960);
    Steps(1);
    EXPECT_FALSE(bullet->IsExist());
    EXPECT_EQ(bullet->ExistTime(), 1080);
    EXPECT_NE(Bullet(6), nullptr);
    Steps(1);
    EXPECT_EQ(Bullet(6), nullptr);
    EXPECT_EQ(View(6), nullptr);
}

TEST_F(PreviewBattleTest, ADelayedBulletStartsInTheStepItsDelayEnds) {
    Load<CSV::CSVSkillAttrConfig>(
        "{ [10100] = Row{ SkillAttrID = 10100, SkillId = 101, AmmoCount = 3, ReloadTime = 2000, AttackSpeed = 800,"
        "    BulletNum = 1, BulletOffset = { '0#0' }, BulletAngle = { 0 }, BulletDelay = { 100 } } }");
    Open();
    Preview().ShowEquipSkill(1);
    XBulletLogic* bullet = Bullet(6);
    EXPECT_FALSE(bullet->IsRunning());
    EXPECT_EQ(View(6), nullptr);
    Steps(1);
    EXPECT_TRUE(bullet->IsRunning());
    // The whole step counts, not only the 20 ms left after the delay of 100.
    EXPECT_EQ(bullet->ExistTime(), 120);
    EXPECT_NE(View(6), nullptr);
}

TEST_F(PreviewBattleTest, TheSameSlotWithTheSameEquipSrlRespawnsNothing) {
    Open();
    // Another equipment id and turret list on slot 1, but the same equipSrl.
    Preview().ChangeShipEquip(
        Table(Description("7", "{ { shipId = 1001, equipId = 2, equipSrl = 11, solt = 1, towerIds = { 2001 } } }")));
    // Released cannons leave the list in the next step, so one step runs before the count: 2 and 3
    // of the main ship and 5 of the sub-ship. Serial 6 being free shows that nothing was spawned
    // either.
    Steps(1);
    EXPECT_EQ(Fighters().ConnonLogicList().size(), 3u);
    EXPECT_NE(Cannon(2), nullptr);
    EXPECT_NE(Cannon(3), nullptr);
    EXPECT_EQ(Fighter(6), nullptr);
}

TEST_F(PreviewBattleTest, AnEquipmentMovedToAnotherSlotRespawnsItsCannonsThere) {
    Open();
    Preview().ChangeShipEquip(
        Table(Description("7", "{ { shipId = 1001, equipId = 1, equipSrl = 11, solt = 2, towerIds = { 2002 } } }")));
    // The new cannon takes the next serial at once, while the old ones are only marked as ended
    // and leave with the next step, so for a moment both are registered.
    EXPECT_NE(Cannon(6), nullptr);  // appears at once
    EXPECT_NE(View(6), nullptr);
    EXPECT_FALSE(Cannon(2)->IsExist());
    Steps(1);
    EXPECT_EQ(Fighter(2), nullptr);
    EXPECT_EQ(Fighter(3), nullptr);
    EXPECT_EQ(View(2), nullptr);
    EXPECT_NE(Cannon(5), nullptr);  // the sub-ship keeps its own
    ASSERT_EQ(Battle().BattleData()->MainShip->TowerInfo.Count(), 1);
    EXPECT_EQ(Battle().BattleData()->MainShip->TowerInfo[0]->Solt, 2);
    // The call passes 1 although the equipment now sits in slot 2: the number matches its equipId,
    // not its slot. With one tower there is one bullet.
    Preview().ShowEquipSkill(1);
    EXPECT_EQ(Bullets(), 1);
}

TEST_F(PreviewBattleTest, BulletsTiedToTheirCastersLifeEndTheStepAfterTheCannonIsReleased) {
    const std::string towers =
        "{ { shipId = 1001, equipId = 2, equipSrl = 21, solt = 1, towerIds = { 2001 } },"
        "  { shipId = 1001, equipId = 1, equipSrl = 22, solt = 2, towerIds = { 2002 } } }";
    Open(Description("7", towers));
    Preview().ShowEquipSkill(2);  // tied to the caster: bullet 6
    Preview().ShowEquipSkill(1);  // not tied: bullet 7
    Preview().ChangeShipEquip(Table(Description("7", "{}")));
    // The cannons' release and the bullet's end are one step apart, so bullet 6 outlives its
    // caster by a step. Bullet 7, still there at the end, shows that the tie ends a bullet and not
    // the equipment change itself.
    Steps(1);  // the cannons go
    EXPECT_EQ(Fighter(2), nullptr);
    EXPECT_TRUE(Bullet(6)->IsExist());
    Steps(1);
    EXPECT_FALSE(Bullet(6)->IsExist());
    EXPECT_TRUE(Bullet(7)->IsExist());
}

TEST_F(PreviewBattleTest, TheSpreadStartsAtItsLowEndAndWidensPerCast) {
    Load<CSV::CSVSkillAttrConfig>(
        "{ [10100] = Row{ SkillAttrID = 10100, SkillId = 101, AmmoCount = 9, ReloadTime = 2000, AttackSpeed = 800,"
        "    SpreadAngle = { 10, 30, 5 }, BulletNum = 1, BulletOffset = { '0#0' }, BulletAngle = { 0 },"
        "    BulletDelay = { 0 } } }");
    Open();
    XSkillRuntime& runtime = Runtime(2);
    runtime.AmmoReload();
    // After a reload the range is just 10 to 10, so the size of the draw is fixed; the absolute
    // value leaves its sign open.
    EXPECT_FLOAT_EQ(std::fabs(runtime.GetSeparateAngle()), 10.0f);
    // Each draw raises the upper end by 5: 15, 20, 25, 30. The second 30 checks that it stops at
    // the limit, and the reload afterwards brings it back to 10.
    for (const float high : {15.0f, 20.0f, 25.0f, 30.0f, 30.0f}) {
        const float angle = std::fabs(runtime.GetSeparateAngle());
        EXPECT_GE(angle, 10.0f);
        EXPECT_LE(angle, high);
    }
    EXPECT_FLOAT_EQ(runtime.CurSeparateAngle(), 30.0f);
    runtime.AmmoReload();
    EXPECT_FLOAT_EQ(runtime.CurSeparateAngle(), 10.0f);
}

TEST_F(PreviewBattleTest, ASpreadOfNothingDrawsNoRandomNumber) {
    Open();
    engine::Random::InitState(77);
    // The first draw after seed 77 is kept, the generator is reseeded, and the same draw must come
    // again after GetSeparateAngle. Had that call consumed a number, the sequence would have moved
    // on by one.
    const float expected = engine::Random::Range(0.0f, 1.0f);
    engine::Random::InitState(77);
    EXPECT_EQ(Runtime(2).GetSeparateAngle(), 0.0f);
    EXPECT_EQ(engine::Random::Range(0.0f, 1.0f), expected);
}

TEST_F(PreviewBattleTest, KeepingThePreviewIgnoresTheCallAndEndingItReturnsEverythingForANewOne) {
    Open();
    Preview().DeleteShowSkillBattle(true);
    ASSERT_NE(Manager::Running(), nullptr);
    Preview().ShowEquipSkill(1);
    Preview().DeleteShowSkillBattle(false);
    EXPECT_EQ(Manager::Running(), nullptr);
    Frame(0.01f);  // destruction lands at the end of the frame
    EXPECT_EQ(engine::GameObject::Find("ShowEquipSkillEntityCtrl"), nullptr);

    Open();  // from the pools again: the same numbers as a first preview
    EXPECT_EQ(Fighters().MainShipLogic()->Srl(), 1u);
    Preview().ShowEquipSkill(1);
    // Full ammunition, and an existence time of 0 below, show that the pooled objects came back
    // without the values of the first run.
    EXPECT_EQ(Runtime(2).CurAmmoCount(), 3);
    EXPECT_EQ(Bullet(6)->ExistTime(), 0);
    EXPECT_NE(Preview().GetShowSkillRenderTexture(), nullptr);
}

TEST_F(PreviewBattleTest, ASecondCreateIsAnEquipmentChange) {
    Open();
    Open(Description("7", "{ { shipId = 1001, equipId = 1, equipSrl = 31, solt = 1, towerIds = { 2001 } } }"));
    // Serial 6 tells the change from a rebuild, which would have started again at 1 and, with one
    // tower fewer, not reached 6.
    EXPECT_NE(Cannon(6), nullptr);
    EXPECT_EQ(Fighters().MainShipLogic()->Srl(), 1u);
}

TEST_F(PreviewBattleTest, ADescriptionLuaGotWrongIsLoggedAndChangesNothing) {
    // In turn: no main ship, a serial that is not a whole number, and a main ship without its
    // tower list. Each has to be refused before a preview is running.
    for (const char* bad :
         {"{ srl = 1 }", "{ srl = 1.5, mainShip = { shipId = 1001, shipSkinId = 0, allTowers = {} } }",
          "{ srl = 1, mainShip = { shipId = 1001, shipSkinId = 0 } }"}) {
        Preview().CreateShowSkillBattle(Table(bad));
        EXPECT_EQ(Manager::Running(), nullptr) << bad;
    }
    EXPECT_TRUE(LoggedError("the preview description is refused"));
    Preview().ShowEquipSkill(1);  // nothing runs: logged, no crash
}

}  // namespace
}  // namespace game::testing

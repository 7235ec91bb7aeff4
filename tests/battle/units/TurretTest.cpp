// A turret on its ship in a running battle: it finds a target, turns its barrel by
// interpolated rotations for angle / rotate speed, snaps and casts; without rotate speed
// it casts at once, and on a ship barred from normal attack it idles for good.

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>

#include "battle/core/CannonInitData.h"
#include "battle/core/CardSelectCtrl.h"
#include "battle/units/CannonLogic.h"
#include "battle/weapons/Buff.h"
#include "battle/weapons/BuffComponent.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "config/tables/CSVTurretConfig.h"
#include "tests/battle/kit/BattleKitTest.h"
#include "tests/battle/kit/BulletSpy.h"

namespace game::battletest {
namespace {

using ::testing::SizeIs;

// Fixture for a turret on a ship in a running PVP battle. SetUp describes one turret, one equip
// and one skill in tables, and StartWithTurret puts them on a ship and starts the turret's AI.
// Tests that need other rows load them before that call, since the AI may cast before it returns.
class TurretTest : public BattleKitTest {
protected:
    void SetUp() override {
        BattleKitTest::SetUp();
        // Set before a battle starts, so the bullets of a cast land in the spy's list of shots.
        factory.fighterClasses = &spy;
        Load<CSV::CSVTurretConfig>("{ [101] = Row{ Id = 101, Pos = { 0, 0 } } }");
        // The equip row ties the turret to skill 3001. Its RotateSpeed of 0 does not decide the
        // turn in StartWithTurret, which passes its own speed in CannonInitData.
        Load<CSV::CSVEquipConfigNew>(
            "{ [10] = Row{ ID = 10, Skill = 3001, ViewRange = 1000, ViewAngle = {180, 180}, RotateSpeed = 0 } }");
        Load<CSV::CSVSkillConfig_N>("{ [3001] = Row{ SkillID = 3001, SkillType = 1 } }");
        // The attack range of 1000 covers the enemy 100 units away, so range never keeps the
        // turret from casting. One bullet without delay makes one shot a cast.
        Load<CSV::CSVSkillAttrConfig>(
            "{ [1] = Row{ SkillAttrID = 1, SkillId = 3001, SkillLevel = 0, TargetRelation = 1, TargetType = {2},"
            "             FindTarget = 1, AttackRange = 1000, AmmoCount = 3, AttackSpeed = 1000, LimitTime = 300,"
            "             BulletNum = 1, BulletOffset = {'0#0'}, BulletAngle = {0}, BulletDelay = {0} } }");
        Load<CSV::CSVBulletAttrConfig>(
            "{ [50] = Row{ Id = 50, SkillId = 3001, SkillLevel = 0, Event = {}, Buff = {} } }");
    }

    // The own ship faces up; its enemy stands 100 units to its right, 90 degrees off the barrel.
    CannonLogic& StartWithTurret(int32_t rotateSpeed, bool nomalAttack = true,
                                 const std::function<void(CannonLogic&)>& beforeAI = {}) {
        // The flag goes into the ship's data before StartPvp builds the ship from it.
        script.AddShip(EFactionType::Defense, 1, 1000, 0, OWN_PLAYER).nomalAttack = nomalAttack;
        script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
        StartPvp();
        AirShipBase& ship = *ShipOf(0);
        // Placed after the start, relative to wherever the own ship stands. The offset (100, 0)
        // against a barrel along (0, 1) gives the 90 degrees.
        ShipOf(1)->SetPosAndDir(ship.Pos() + engine::Vector2{100, 0}, engine::Vector2{0, -1});
        CannonInitData init;
        init.TurrentID = 101;
        init.EquipID = 10;
        init.ViewRange = 1000;
        init.LeftAngle = 180;
        init.RightAngle = 180;
        init.RotateSpeed = rotateSpeed;
        ship.SpawnCannon(init);
        auto* cannon = dynamic_cast<CannonLogic*>(ship.GetCannonByID(101));
        cannon->GetSkillCmp()->InitAfterCardModify();
        // The last moment to change the turret before its AI acts; a buff added after StartAI
        // would come too late to stop the first cast.
        if (beforeAI) beforeAI(*cannon);
        // Drops what spawning and set-up recorded, so the tests count lines from StartAI on.
        Presenter().Forget();
        // Runs the first decision at once: by its return the turret is already turning or, without
        // rotate speed, has cast.
        cannon->StartAI();
        return *cannon;
    }

    BulletSpy spy;
};

// 90 degrees at 180 a second take 90 / 180 x 1000 = 500 ms. Steps of 120 ms reach 480 ms after
// four and 600 ms after five, so the fifth ends the turn.
TEST_F(TurretTest, AQuarterTurnAt180DegreesASecondInterpolatesFor500MsThenSnapsAndCasts) {
    CannonLogic& cannon = StartWithTurret(180);
    EXPECT_EQ(cannon.AIStateMgr().CurStateName(), "CannonTurn");
    // The cast is unchecked and relies on the state registered under this name being a
    // CannonTurnFSM.
    const auto& turn = static_cast<const CannonTurnFSM&>(*cannon.AIStateMgr().GetState("CannonTurn"));
    EXPECT_EQ(turn.Duration(), 500);
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        Step();
        EXPECT_GT(cannon.Dir().x, 0);
        // Even at 480 of 500 ms some of the turn is left, so y is small but still above zero.
        EXPECT_GT(cannon.Dir().y, 0) << "still between up and right";
        // Lines add up, so a count equal to the step means one direction sync per step and none
        // from StartAI.
        EXPECT_THAT(Presenter().LinesOf("CannonSyncDir"), SizeIs(step));
        EXPECT_THAT(Presenter().LinesOf("EntityUsedSkill"), SizeIs(0));
    }
    // Passing 500 ms sets the barrel on the target and casts within this same step.
    Step();
    EXPECT_EQ(cannon.Dir(), (engine::Vector2{1, 0}));
    EXPECT_THAT(Presenter().LinesOf("EntityUsedSkill"), SizeIs(1));
    EXPECT_EQ(cannon.AIStateMgr().CurStateName(), "CannonUseSkill");
    EXPECT_THAT(spy.shots, SizeIs(1));
}

TEST_F(TurretTest, WithoutRotateSpeedTheTurretCastsInTheStepItFindsItsTarget) {
    CannonLogic& cannon = StartWithTurret(0);
    // No Step has run here, so the search and the cast both happened inside StartAI.
    EXPECT_EQ(cannon.AIStateMgr().CurStateName(), "CannonUseSkill");
    EXPECT_THAT(Presenter().LinesOf("EntityUsedSkill"), SizeIs(1));
    EXPECT_THAT(Presenter().LinesOf("CannonSyncDir"), SizeIs(0)) << "the barrel never turned";
}

TEST_F(TurretTest, AShipBarredFromNormalAttackLeavesItsTurretIdleForGood) {
    CannonLogic& cannon = StartWithTurret(0, false);
    // 2400 ms, far beyond the skill's LimitTime of 300. With rotate speed 0 a permitted turret
    // would have cast in StartAI already.
    Step(20);
    EXPECT_EQ(cannon.AIStateMgr().CurStateName(), "CannonNotAllowedAttackFsm");
    EXPECT_THAT(Presenter().LinesOf("EntityUsedSkill"), SizeIs(0));
}

TEST_F(TurretTest, ACastHoldsOtherCastsForItsLimitTimeAndSilenceRefusesCasts) {
    Load<CSV::CSVBuffConfig_N>(
        "{ [2] = Row{ BuffID = 2, BuffType = 1, Duration = -1 },"
        "  [55] = Row{ BuffID = 55, BuffType = 1, Duration = -1, CtrlFlag = { 5 } } }");
    // Takes the place of the row from SetUp: LimitTime grows from 300 to 2000, and IsLimitMove
    // brings buff 2 onto the caster.
    Load<CSV::CSVSkillAttrConfig>(
        "{ [1] = Row{ SkillAttrID = 1, SkillId = 3001, SkillLevel = 0, TargetRelation = 1, TargetType = {2},"
        "             FindTarget = 1, AttackRange = 1000, AmmoCount = 9, AttackSpeed = 0, LimitTime = 2000,"
        "             IsLimitMove = 1, BulletNum = 1, BulletOffset = {'0#0'}, BulletAngle = {0}, BulletDelay = {0} } "
        "}");
    CannonLogic& cannon = StartWithTurret(0);
    SkillComponent& skills = *cannon.GetSkillCmp();
    ASSERT_EQ(skills.CastingSkillID(), 3001);
    const std::vector<Buff*>& buffs = cannon.GetBuffCmp()->BuffList();
    ASSERT_EQ(buffs.size(), 1u);
    EXPECT_EQ(buffs[0]->Id(), 2);
    // The buff's own row says -1; the 2000 is the LimitTime of the cast.
    EXPECT_EQ(buffs[0]->Duration(), 2000) << "the caster is held still while it casts";
    int32_t skillID = 0;
    IFighter* target = nullptr;
    // 16 x 120 = 1920 ms lie within the 2000 of the cast; the next step reaches 2040 and ends it.
    Step(16);  // 1920 ms
    EXPECT_TRUE(skills.CheckSkillInCasting());
    // While casting, both ways are closed: the search offers no skill, and a direct use by ID is
    // refused without an announcement.
    EXPECT_FALSE(skills.TryGetValidSkillInfoInSkillRange(skillID, target, 0, 0));
    EXPECT_FALSE(skills.UseSkillByID(3001, 0));
    EXPECT_THAT(Presenter().LinesOf("EntityUsedSkill"), SizeIs(1));
    Step();  // the cast is over: the turret finds its target again and casts in the same step
    EXPECT_THAT(Presenter().LinesOf("EntityUsedSkill"), SizeIs(2));
}

TEST_F(TurretTest, ASilencedTurretWithoutRotateSpeedTriesAgainEachStepWithoutCasting) {
    Load<CSV::CSVBuffConfig_N>("{ [55] = Row{ BuffID = 55, BuffType = 1, Duration = -1, CtrlFlag = { 5 } } }");
    // The buff goes on through beforeAI, because a turret without rotate speed casts inside
    // StartAI.
    CannonLogic& cannon =
        StartWithTurret(0, true, [](CannonLogic& turret) { turret.GetBuffCmp()->AddBuff(55, nullptr); });
    Step(3);
    EXPECT_THAT(Presenter().LinesOf("EntityUsedSkill"), SizeIs(0));
    // It stays in the searching state rather than the barred one, so it keeps trying.
    EXPECT_EQ(cannon.AIStateMgr().CurStateName(), "CannonFindTarget");
}

TEST_F(TurretTest, TheBattleCardsSpawnRealTurretsAndStartTheirAI) {
    AirShipInfo& own = script.AddShip(EFactionType::Defense, 1, 1000, 0, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
    pb::ProtoFortInfo fort;
    fort.SetFortId(101);
    fort.MutableEquipInfo().SetEquipId(10);
    // The fort names turret 101 and equip 10, the rows of SetUp. It joins the ship's data before
    // the battle starts and before the cards read it.
    own.FortList.emplace_back(fort, 0);
    StartPvp();
    AirShipBase& ship = *ShipOf(0);
    // The lookup ignores the serial it is given and answers with the own ship.
    CardSelectCtrl cards([&ship](uint32_t) -> ICannonCarrier* { return &ship; }, nullptr, nullptr);
    cards.Init(own);
    auto* cannon = dynamic_cast<CannonLogic*>(ship.GetCannonByID(101));
    ASSERT_NE(cannon, nullptr);
    // No StartAI is called here, so a state name shows that the cards started the AI. The ships
    // are not placed, so the test names no particular state.
    EXPECT_NE(cannon->AIStateMgr().CurStateName(), "") << "its AI runs";
    IFighter* registered = nullptr;
    EXPECT_TRUE(Registry().TryGetFighter(cannon->Srl(), registered));
}

// The prior sector reaches 10 degrees to each side of the barrel. The ship ahead is at 0 degrees,
// the one aside at 90, inside only the full 180.
TEST_F(TurretTest, AnEnemyInThePriorSectorIsAloneInViewAndWithItGoneTheFullSectorCounts) {
    script.AddShip(EFactionType::Defense, 1, 1000, 0, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
    script.AddShip(EFactionType::Attacker, 2, 1000, 0, OTHER_PLAYER);
    StartPvp();
    AirShipBase& ship = *ShipOf(0);
    AirShipBase& ahead = *ShipOf(1);
    AirShipBase& aside = *ShipOf(2);
    ahead.SetPosAndDir(ship.Pos() + engine::Vector2{0, 100}, engine::Vector2{0, -1});
    aside.SetPosAndDir(ship.Pos() + engine::Vector2{50, 0}, engine::Vector2{0, -1});  // nearer, full sector only
    CannonInitData init;
    init.TurrentID = 101;
    init.EquipID = 10;
    init.ViewRange = 1000;
    init.LeftAngle = 180;
    init.RightAngle = 180;
    init.PriorLeftAngle = 10;
    init.PriorRightAngle = 10;
    ship.SpawnCannon(init);
    auto* cannon = dynamic_cast<CannonLogic*>(ship.GetCannonByID(101));
    ASSERT_NE(cannon, nullptr);
    ListRecycle<IFighter*> seen;
    cannon->GetFightersInView(ERelationType::Enemy, {EFighterType::AirShip}, seen);
    // The ship aside is nearer, 50 against 100 units, yet missing: the prior sector outranks
    // distance.
    EXPECT_THAT(seen.List(), ::testing::ElementsAre(&ahead));
    ahead.SetHP(0);
    Step();
    // Emptied so that the second answer holds nothing left from the first.
    seen.Clear();
    cannon->GetFightersInView(ERelationType::Enemy, {EFighterType::AirShip}, seen);
    EXPECT_THAT(seen.List(), ::testing::ElementsAre(&aside));
}

}  // namespace
}  // namespace game::battletest

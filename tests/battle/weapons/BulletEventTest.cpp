// Bullet events cast the owner's bullet skills with the bullet as caster: a hit event's
// child does not hit the fighter whose hit made it, hit events win over kill events, and
// timed and time-out events run when their time comes.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "battle/core/FighterLogicColletion.h"
#include "battle/units/AirShipBase.h"
#include "battle/weapons/BulletLogic.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVBulletTrackConfig.h"
#include "config/tables/CSVDamageCheckerConfig.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "tests/battle/weapons/BulletBattle.h"

namespace game::battletest {
namespace {

class BulletEventTest : public BulletBattleTest {
protected:
    void SetUp() override {
        BulletBattleTest::SetUp();
        Load<CSV::CSVEquipConfigNew>(
            "{ [10] = Row{ ID = 10, Skill = 3001, BulletSkill = {3002}, ViewRange = 1000, ViewAngle = {180, 180},"
            "              RotateSpeed = 0 } }");
        Load<CSV::CSVSkillConfig_N>(
            "{ [3001] = Row{ SkillID = 3001, SkillType = 1, DamagePPTBase = 10000 },"
            "  [3002] = Row{ SkillID = 3002, SkillType = 2, DamagePPTBase = 10000, ChildSkillTargetType = 1 } }");
        Load<CSV::CSVSkillAttrConfig>(
            "{ [1] = Row{ SkillAttrID = 1, SkillId = 3001, SkillLevel = 0, DamageType = 1, TargetRelation = 1,"
            "             TargetType = {2}, DamageTargetType = {2}, FindTarget = 1, AttackRange = 1000,"
            "             AmmoCount = 100, AttackSpeed = 1000, BulletNum = 1, BulletOffset = {'0#0'},"
            "             BulletAngle = {0}, BulletDelay = {0} },"
            "  [2] = Row{ SkillAttrID = 2, SkillId = 3002, SkillLevel = 0, DamageType = 1, TargetRelation = 1,"
            "             TargetType = {2}, DamageTargetType = {2}, FindTarget = 1, AttackRange = 1000,"
            "             AmmoCount = 100, AttackSpeed = 0, BulletNum = 1, BulletOffset = {'0#0'},"
            "             BulletAngle = {0}, BulletDelay = {0} } }");
        Load<CSV::CSVBulletTrackConfig>(
            "{ [1] = Row{ RouteId = 1, RouteType = 0, StartPos = 2, Dir = 1 },"
            "  [2] = Row{ RouteId = 2, RouteType = 0, StartPos = 3, Dir = 1 } }");
        AddShooter();
        script.AddShip(EFactionType::Attacker, 1, 100000, 0, OTHER_PLAYER);
        StartPvp();
    }

    // Skill 3001's bullet with `events` and skill 3002's child: an area blast where the
    // parent stood, whose checker spares the black serial. The turret, mounted at the first
    // shot, keeps the child records of that moment.
    BulletLogic* FireWithEvents(const std::string& events, int32_t life = 5000, int32_t bulletType = 1) {
        Load<CSV::CSVDamageCheckerConfig>(
            "{ [1] = Row{ BoxId = 1, Shape = 1, ShapeParam = {100}, Interval = 500 },"
            "  [2] = Row{ BoxId = 2, Shape = 1, ShapeParam = {100}, Interval = 500, HitDecide = 1 } }");
        Load<CSV::CSVBulletAttrConfig>(
            "{ [51] = Row{ Id = 51, SkillId = 3002, SkillLevel = 0, BulletType = 3, DamageCheckId = 2, RouteId = 2,"
            "              BulletLife = 5000, LifeType = 0, Event = {}, Buff = {} } }");
        if (!shooter) shooter = &MountTurret(*ShipOf(0));
        Presenter().Forget();
        return Fire(fmt::format("BulletType = {0}, BulletLife = {1}, Event = {{ {2} }}", bulletType, life, events),
                    ShipOf(1)->Srl());
    }

    std::size_t Hits() const { return Presenter().LinesOf("BulletHitTarget").size(); }
    // The children of skill 3002 shown since the last shot.
    std::size_t Children() const {
        std::size_t count = 0;
        for (const std::string& line : Presenter().LinesOf("CreateBullet")) {
            if (line.find(" 3002 0 (") != std::string::npos) ++count;
        }
        return count;
    }
};

TEST_F(BulletEventTest, AHitEventsChildIsCastByTheBulletAndSparesTheFighterWhoseHitMadeIt) {
    BulletLogic* parent = FireWithEvents("'1#3002#0'", 1);
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(Hits(), 1u) << "the parent's hit only";
    ASSERT_EQ(Children(), 1u);
    const auto* child = dynamic_cast<const BulletLogic*>(Registry().GetFightersByType(EFighterType::Bullet).front());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->SkillID(), 3002);
    EXPECT_EQ(child->Caster()->FighterType(), EFighterType::Bullet) << "the parent bullet cast it";
    EXPECT_EQ(child->Pos(), parent->Pos()) << "it starts where its parent is";
    EXPECT_TRUE(child->IsExist()) << "its caster, still in its own spawn, counts as alive in that step";
    Step();
    EXPECT_FALSE(child->IsExist()) << "the direct hit ended the parent, and the child lives with its caster";
}

TEST_F(BulletEventTest, HitEventsWinOverKillEventsAndTimedEventsRunOnce) {
    ASSERT_NE(FireWithEvents("'1#3002#0', '2#3002#0'"), nullptr);
    EXPECT_EQ(Children(), 1u) << "only the hit event ran";

    // Without a checker the bullet hits nothing and lives its 480 ms.
    ASSERT_NE(FireWithEvents("'6#3002#240', '4#3002#0'", 480, 0), nullptr);
    EXPECT_EQ(Children(), 0u);
    Step();
    EXPECT_EQ(Children(), 0u) << "120 of 240 ms";
    Step();
    EXPECT_EQ(Children(), 1u) << "the delay event at 240 ms";
    Step();
    EXPECT_EQ(Children(), 1u) << "a delay event runs once";
    Step();
    EXPECT_EQ(Children(), 2u) << "the time-out event when the life of 480 ms ends";
}

}  // namespace
}  // namespace game::battletest

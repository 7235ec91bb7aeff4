// Super weapons of a running battle: a weapon follows its ship in PVP and casts by itself
// in automatic mode; the player's button refuses a cooling skill; a weapon without a skill
// of its own is only a marker.

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>

#include <fmt/format.h>

#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IMotherShip.h"
#include "battle/weapons/SuperWeaponLogic.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "tests/battle/kit/BattleKitTest.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/kit/BulletSpy.h"

namespace game::battletest {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

class SuperWeaponTest : public BattleKitTest {
protected:
    void SetUp() override {
        BattleKitTest::SetUp();
        factory.fighterClasses = &spy;
        Load<CSV::CSVSkillConfig_N>("{ [3002] = Row{ SkillID = 3002, SkillType = 1 } }");
        Load<CSV::CSVSkillAttrConfig>(
            "{ [2] = Row{ SkillAttrID = 2, SkillId = 3002, SkillLevel = 1, TargetRelation = 1, TargetType = {2},"
            "             FindTarget = 1, AttackRange = 1000, AmmoCount = 3, AttackSpeed = 1000, BulletNum = 1,"
            "             BulletOffset = {'0#0'}, BulletAngle = {0}, BulletDelay = {0} } }");
        Load<CSV::CSVBulletAttrConfig>(
            "{ [51] = Row{ Id = 51, SkillId = 3002, SkillLevel = 1, Event = {}, Buff = {} } }");
    }

    // A PVP battle whose own ship carries a weapon with the skill attribute row given.
    SuperWeaponLogic& StartWithWeapon(int32_t skillAttrId) {
        AirShipInfo& own = script.AddShip(EFactionType::Defense, 1, 1000, 0, OWN_PLAYER);
        script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
        pb::ProtoSingGirlInfo girl;
        girl.SetSingGirlId(12);
        girl.SetSkillId(skillAttrId);
        info = std::make_unique<SuperWeaponInfo>(girl, own);
        script.data->SuperWeaponInfos.push_back(info.get());
        StartPvp();
        // Super weapons draw from the air ships' counter: after the ships 1 and 2.
        IFighter* weapon = nullptr;
        EXPECT_TRUE(Registry().TryGetFighter(3, weapon));
        return dynamic_cast<SuperWeaponLogic&>(*weapon);
    }

    BulletSpy spy;
    std::unique_ptr<SuperWeaponInfo> info;
};

TEST_F(SuperWeaponTest, InPvpTheWeaponFollowsItsShipAndCastsByItself) {
    SuperWeaponLogic& weapon = StartWithWeapon(2);
    EXPECT_TRUE(weapon.IsAutoUseSkill());
    AirShipBase& ship = *ShipOf(0);
    ship.SetPosAndDir(ship.Pos() + engine::Vector2{0, 30}, engine::Vector2{1, 0});
    Step();
    EXPECT_THAT(spy.shots, SizeIs(1)) << "its step cast at the enemy in range";
    EXPECT_EQ(weapon.Pos(), ship.Pos());
    EXPECT_EQ(weapon.Dir(), ship.Dir());
    EXPECT_FALSE(weapon.UseSkillByID(3002)) << "the skill is cooling";
    EXPECT_THAT(spy.shots, SizeIs(1));
}

TEST_F(SuperWeaponTest, AWeaponWithoutASkillOfItsOwnIsOnlyAMarker) {
    SuperWeaponLogic& weapon = StartWithWeapon(0);
    EXPECT_EQ(weapon.GetSkillCmp(), nullptr);
    dynamic_cast<IMotherShip&>(*ShipOf(0)).RegisterSuperWeapon(weapon.Srl());
    EXPECT_TRUE(testing::AnyContains(log->Errors(), fmt::format("重复注册超武Srl：{0}", weapon.Srl())))
        << "the weapon registered with its ship when it was set up";
    EXPECT_FALSE(weapon.UseSkillByID(3002));
    Step(5);
    EXPECT_THAT(spy.shots, IsEmpty());
}

}  // namespace
}  // namespace game::battletest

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
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/weapons/SuperWeaponFixture.h"

namespace game::battletest {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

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

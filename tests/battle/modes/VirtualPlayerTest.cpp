// The virtual player in a PVP battle: it follows the player's main ship, reads its
// treasure by the digit keys (1 pressed, 2 to 5 held, in that order), switches automatic
// casting with the key 0, and cannot be hit.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/units/VirtualPlayerLogic.h"
#include "core/util/Exceptions.h"
#include "platform/engine/Input.h"
#include "tests/battle/modes/VirtualPlayerFixture.h"

namespace game::battletest {
namespace {

TEST_F(VirtualPlayerTest, ItFollowsTheMainShipAndCannotBeHit) {
    Step();
    EXPECT_EQ(player->Follow(), ShipOf(0));
    EXPECT_EQ(player->Pos(), ShipOf(0)->Pos());
    EXPECT_EQ(player->FighterType(), EFighterType::VirtualPlayer);
    EXPECT_TRUE(player->IsExist());
    EXPECT_EQ(player->Shape(), nullptr);
    EXPECT_THROW(player->ConfigID(), NotImplementedException);
    EXPECT_THROW(player->OnDamage(DamageInfo{}), NotImplementedException);
}

TEST_F(VirtualPlayerTest, KeyOneCountsInItsFrameOnlyWhileAHeldKeyCountsEveryFrame) {
    chosen.clear();
    engine::Input::PressKey(engine::KeyCode::Alpha1);
    engine::Input::HoldKey(engine::KeyCode::Alpha4);
    Step(3);
    engine::Input::HoldKey(engine::KeyCode::Alpha3);
    Step(2);
    engine::Input::ReleaseKey(engine::KeyCode::Alpha3);
    engine::Input::ReleaseKey(engine::KeyCode::Alpha4);
    Step();
    EXPECT_EQ(chosen, (std::vector<int32_t>{1, 4, 4, 3, 3, 0}));
}

TEST_F(VirtualPlayerTest, KeyZeroTurnsAutomaticCastingOnAndOff) {
    EXPECT_FALSE(player->IsAutoUseSkill());
    engine::Input::PressKey(engine::KeyCode::Alpha0);
    Step();
    EXPECT_TRUE(player->IsAutoUseSkill());
    Step(3);
    EXPECT_TRUE(player->IsAutoUseSkill());
    engine::Input::PressKey(engine::KeyCode::Alpha0);
    Step();
    EXPECT_FALSE(player->IsAutoUseSkill());
}

TEST_F(VirtualPlayerTest, ItsCastsAtTargetsItPicksAreRefusedByTheSkillComponent) {
    Step();
    ASSERT_NE(player->GetSkillCmp()->GetSkillByID(3002), nullptr);
    EXPECT_FALSE(player->UseSkillByID(3002));
    EXPECT_FALSE(player->UseSkillByID(4000));
}

}  // namespace
}  // namespace game::battletest

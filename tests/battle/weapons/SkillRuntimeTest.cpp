// One skill's timers and volleys: cool-down, magazine and reload, the out-of-combat
// refill, the spread that widens with each cast, and the delays of a volley's bullets.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/RandomUtils.h"
#include "battle/weapons/SkillRuntime.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "tests/battle/fighters/FakeFighter.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/kit/DrawCounter.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {
namespace {

constexpr int32_t kSkill = 3001;

class SkillRuntimeTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // Must be loaded before a skill is made, because the constructor reads it. It is the
        // out-of-combat time in milliseconds.
        LoadNumberOf("Disengage", 3000);
        Load<CSV::CSVSkillConfig_N>("{ [3001] = Row{ SkillID = 3001, SkillType = 1 } }");
        Load<CSV::CSVBulletAttrConfig>(
            "{ [50] = Row{ Id = 50, SkillId = 3001, SkillLevel = 1, Event = {}, Buff = {} } }");
        owner.srl = 7;
    }

    void LoadNumberOf(const std::string& key, int32_t value) {
        Load<CSV::CSVGlobalParam>("{ [1] = Row{ ID = 1, Type = 1, Key = '" + key + "', Value = '" +
                                  std::to_string(value) + "' } }");
    }

    // A new skill of the columns given (reading "Disengage" as it is built), set up as its
    // component does.
    SkillRuntime& Make(const std::string& columns) {
        // The columns are spliced into one row, so each test names only those it depends on.
        Load<CSV::CSVSkillAttrConfig>(
            "{ [1] = Row{ SkillAttrID = 1, SkillId = 3001, SkillLevel = 1, BulletOffset = {}, " + columns + " } }");
        // Replaces and destroys the skill of the previous call, so a reference returned earlier
        // must not be used after another Make.
        made = std::make_unique<SkillRuntime>();
        EXPECT_TRUE(made->Init(kSkill, 1, owner));
        made->InitAfterCardModify();
        return *made;
    }

    // Advances the skill alone, 120 ms per step; no battle runs around it.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) made->Update(120);
    }

    void CastOnce() { made->Cast(&owner, 0, {}, {}, 0); }

    FakeFighter owner;
    std::unique_ptr<SkillRuntime> made;
};

TEST_F(SkillRuntimeTest, AMagazineCoolsDownBetweenCastsAndReloadsAfterItsLastRound) {
    SkillRuntime& skill = Make("AmmoCount = 3, AttackSpeed = 1000, ReloadTime = 5000");
    EXPECT_TRUE(skill.CheckIsCool());
    CastOnce();
    EXPECT_FALSE(skill.IsRoload);
    EXPECT_EQ(skill.CountDown, 1000);
    // 8 x 120 = 960 ms of the 1000 are spent. The ninth step takes the countdown to -80, which
    // counts as cool just as 0 does.
    Steps(8);
    EXPECT_FALSE(skill.CheckIsCool()) << "40 ms left";
    Steps(1);
    EXPECT_TRUE(skill.CheckIsCool()) << "the countdown may end below 0";
    CastOnce();
    Steps(9);
    // The third of three rounds: the countdown takes ReloadTime (5000) instead of AttackSpeed
    // (1000). The ammunition is refilled at once, so it is the countdown, not the count, that
    // holds back the next cast.
    CastOnce();
    EXPECT_TRUE(skill.IsRoload);
    EXPECT_EQ(skill.CountDown, 5000);
    EXPECT_EQ(skill.CurAmmoCount(), 3) << "the magazine is full at once";
}

TEST_F(SkillRuntimeTest, APartlyUsedMagazineRefillsAfterTheOutOfCombatTime) {
    SkillRuntime& skill = Make("AmmoCount = 3, AttackSpeed = 100, ReloadTime = 5000");
    CastOnce();
    EXPECT_EQ(skill.CurAmmoCount(), 2);
    Steps(25);  // 3000 ms out of combat: the reload comes with the next step
    EXPECT_FALSE(skill.IsRoload);
    // 25 steps reach 3000 ms exactly without a reload. The 26th starts it and already takes its
    // own 120 ms off the countdown, leaving 4880.
    Steps(1);
    EXPECT_TRUE(skill.IsRoload);
    EXPECT_EQ(skill.CurAmmoCount(), 3);
    EXPECT_EQ(skill.CountDown, 5000 - 120);
}

TEST_F(SkillRuntimeTest, ACastRestartsTheOutOfCombatClock) {
    SkillRuntime& skill = Make("AmmoCount = 3, AttackSpeed = 100, ReloadTime = 5000");
    CastOnce();
    Steps(20);  // 2400 ms
    CastOnce();
    Steps(10);  // 1200 ms since the second cast, 3600 since the first
    // Had the second cast not restarted the clock, 3600 ms would be past the 3000 limit and the
    // magazine would be full again. Instead two of its three rounds remain spent.
    EXPECT_FALSE(skill.IsRoload);
    EXPECT_EQ(skill.CurAmmoCount(), 1);
}

TEST_F(SkillRuntimeTest, TheSpreadWidensPerCastUpToItsLargestAndAReloadNarrowsIt) {
    // The three numbers are the smallest angle, the largest and the growth per cast: 2, then 2 + 3
    // = 5, then 8, then 11 capped at 10.
    SkillRuntime& skill = Make("AmmoCount = 5, AttackSpeed = 0, ReloadTime = 0, SpreadAngle = {2, 10, 3}");
    std::vector<float> bounds;
    battletest::DrawCounter draws;
    for (int cast = 0; cast < 4; ++cast) {
        // Read before the angle is drawn, because GetSeparateAngle widens the bound for the next
        // cast.
        bounds.push_back(skill.CurSeparateAngle());
        const float angle = skill.GetSeparateAngle();
        // The angle may fall to either side, so its size is checked: at least the smallest angle
        // and at most the bound in force before the draw.
        EXPECT_GE(std::abs(angle), 2);
        EXPECT_LE(std::abs(angle), bounds.back());
    }
    EXPECT_EQ(bounds, (std::vector<float>{2, 5, 8, 10}));
    EXPECT_EQ(skill.CurSeparateAngle(), 10);
    EXPECT_EQ(draws.Draws(), 8) << "a side and an angle per cast";
    skill.AmmoReload();
    EXPECT_EQ(skill.CurSeparateAngle(), 2);

    // A spread of zero size and an empty list both answer 0 without a draw, even where a growth of
    // 5 is given.
    for (const char* spread : {"{0, 0, 5}", "{}"}) {
        SCOPED_TRACE(spread);
        SkillRuntime& unspread = Make(std::string("SpreadAngle = ") + spread);
        battletest::DrawCounter none;
        EXPECT_EQ(unspread.GetSeparateAngle(), 0);
        EXPECT_EQ(none.Draws(), 0);
    }
}

}  // namespace
}  // namespace game::testing

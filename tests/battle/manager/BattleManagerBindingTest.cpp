// The Lua scripts steer the speed and read the current battle through the binding.

#include <gmock/gmock.h>

#include "platform/lua/Bindings.h"
#include "tests/battle/manager/BattleManagerFixture.h"

namespace game::testing {
namespace {

// Values cross in both directions: the script's unnamed-local results are globals read back from
// C++, and its writes appear in the battle data and the manager.
TEST_F(BattleManagerTest, ScriptsSteerTheSpeedAndReadTheBattle) {
    lua::State lua;
    lua::Bindings::ApplyAll(lua);
    auto data = Data(CHAPTER);
    // The script reads 3 and writes 4, which is checked on this object, so the binding must reach
    // the live data.
    data->SurplusPickNum = 3;
    mgr->InitPVEBattle(data);
    lua.DoString(
        "local m = AirShipBattleMgr.Instance\n"
        "m:ChangeTimeScale(2) m:PauseBattle()\n"
        "paused, real = m:GetTimeScale(), m:GetRealTimeScale()\n"
        "m.SurplusPickNum = m.SurplusPickNum + 1\n"
        "m.leftMonsterDropCnt = 5\n"
        "dungeon, speeds = m.DungeonID, #m.m_TimeScales\n");
    // Pausing selects index 0 with factor 0, while the real scale stays at the 2 chosen before.
    EXPECT_EQ(lua.GetGlobal<float>("paused"), 0.0f);
    EXPECT_EQ(lua.GetGlobal<float>("real"), 2.0f);
    EXPECT_EQ(lua.GetGlobal<int32_t>("dungeon"), CHAPTER);
    EXPECT_EQ(lua.GetGlobal<int32_t>("speeds"), 4);
    EXPECT_EQ(data->SurplusPickNum, 4);
    EXPECT_EQ(mgr->leftMonsterDropCnt, 5);
}

}  // namespace
}  // namespace game::testing

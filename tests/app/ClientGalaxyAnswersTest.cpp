// What the lower layers ask the galaxy world, answered by the client's own wiring: the
// installed seams of app/, the real galaxy manager and room with the galaxy objects' fleets.
// Each test fails when the seam it names keeps its default answer. These: the own fleet's
// passive skills (the skill model's list, the mining allowance, the camera's view).
#include <gtest/gtest.h>

#include <vector>

#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyMineManager.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "platform/lua/Ref.h"
#include "platform/vcam/VirtualCamera.h"
#include "tests/app/ClientGalaxyAnswersFixture.h"

namespace game::testing {
namespace {

TEST_F(ClientGalaxyAnswersTest, EnteringARoomGivesTheOwnFleetEveryPassiveSkillTheSkillModelLists) {
    lua.DoString(
        "skills = { GetAllPassiveSkillInStr = function(self, kind) "
        "  if kind ~= 0 then return '' end return '201#9000000000#2|202#0#1|' end }",
        "chunk");
    Manager().SetGalaxySkillModelLuaTable(lua.GetGlobal<lua::Table>("skills"));
    EnterGalaxy5();
    EXPECT_EQ(Manager().GetGalaxySkillBuffValue(12), 4);
    EXPECT_EQ(Manager().GetGalaxySkillBuffValue(113), 20);
}

TEST_F(ClientGalaxyAnswersTest, TheDaysMiningAllowanceCountsTheOwnFleetsMiningBuff) {
    EnterGalaxy5();
    ASSERT_EQ(Room().Mines->DayResiDuedegree, 3);
    Manager().MainShipAddNewPassiveSkill(kMiningSkill, 2);
    EXPECT_EQ(Room().Mines->DayResiDuedegree, 3 + 4);
}

TEST_F(ClientGalaxyAnswersTest, TheViewBuffWidensTheGalaxyCamerasFollowViewAndItsLossRestoresIt) {
    EnterGalaxy5();
    ASSERT_NE(GalaxySceneManager::Instance().CameraCtrl(), nullptr);
    std::vector<float>& sizes = HearSizes();
    Manager().MainShipAddNewPassiveSkill(kViewSkill, 1);
    EXPECT_FLOAT_EQ(Virtual("followVirtualCamera")->Lens().orthographicSize, 20.0f);
    EXPECT_EQ(sizes, std::vector<float>{20.0f});
    OwnFleet()->RemoveSkillBuff(113, 20, 0);
    // The default row of map 5 (size 8) again.
    EXPECT_FLOAT_EQ(Virtual("followVirtualCamera")->Lens().orthographicSize, 8.0f);
}

}  // namespace
}  // namespace game::testing

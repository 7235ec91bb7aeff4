// What the lower layers ask the galaxy world, answered by the client's own wiring: the
// installed seams of app/, the real galaxy manager and room with the galaxy objects' fleets.
// Each test fails when the seam it names keeps its default answer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/core/AirShipBattleMgr.h"
#include "config/tables/CSVGalaxyBuffConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "network/BattleServerStub.h"
#include "protocol/messages/galaxy_planet.pb.h"
#include "tests/app/ClientGalaxyAnswersFixture.h"
#include "tests/app/HeldPanelAssets.h"
#include "ui/galaxy/UniverseScreensServices.h"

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

TEST_F(ClientGalaxyAnswersTest, ABattleStartEndsTheRunningSunDeclaration) {
    GalaxyPlayerManager::Instance().startDeclareBattle = true;
    AirShipBattleMgr::Instance().CurBattleField().InitBattle(nullptr);
    EXPECT_EQ(Sent<pb::C2SStopDeclareBattleSun>(), 1);
    EXPECT_FALSE(GalaxyPlayerManager::Instance().startDeclareBattle);
    AirShipBattleMgr::Instance().CurBattleField().InitBattle(nullptr);
    EXPECT_EQ(Sent<pb::C2SStopDeclareBattleSun>(), 1);
}

TEST_F(ClientGalaxyAnswersTest, AServerPlacedUnionPortRefreshesTheUnionPortScreens) {
    Load<CSV::CSVUnionGalaxyPortConfig>("{ [21] = Row{ ID = 21, Radius = 6, ModelPath = 'union.prefab' } }");
    EnterGalaxy5();
    int refreshes = 0;
    engine::Delegate<void()> counted([&refreshes] { ++refreshes; });
    GameEventCenter::Instance().RegisterEvent(GameEventID::RefreshGensGalaxyPort, counted);
    IBattleServerHandlers* handlers = BattleServerStub::GalaxyHandlers();
    ASSERT_NE(handlers, nullptr);
    pb::S2CLocateGensGalaxyPort located;
    located.MutablePortInfo().SetSrlId(31);
    located.MutablePortInfo().SetGensPortId(21);
    handlers->OnS2CLocateGensGalaxyPort(located);
    pb::S2CStarPortGensChange placed;
    placed.SetChange(2);
    placed.MutableInfo().SetSrlId(32);
    placed.MutableInfo().SetGensPortId(21);
    handlers->OnS2CStarPortGensChange(placed);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::RefreshGensGalaxyPort, counted);
    EXPECT_EQ(refreshes, 2);
    EXPECT_NE(Room().GensPorts->Get(31), nullptr);
    EXPECT_NE(Room().GensPorts->Get(32), nullptr);
}

TEST_F(ClientGalaxyAnswersTest, TheUniverseMapTakesTheRoomsPlaceOnlyOnceItsPanelIsOpen) {
    Load<CSV::CSVMapConfig>(
        "{ [5] = Row{ MapID = 5, FieldRange = '-10#-10;10#10', HardCapRange = '-20#-20;20#20', "
        "CameraMotionTime = 500, CameraID = 1, CameraFollowID = 2, CameraFreeId = 3 },"
        "  [10000] = Row{ MapID = 10000, FieldRange = '-100#-100;100#100', HardCapRange = '-200#-200;200#200', "
        "CameraMotionTime = 500, CameraID = 1, CameraFollowID = 2, CameraFreeId = 3 } }");
    EnterGalaxy5();
    auto owned = std::make_unique<HeldPanelAssets>();
    HeldPanelAssets* assets = owned.get();
    AssetsManager::Instance().SetLoader(std::move(owned));
    Manager().ReqExitRoom2Universal();
    for (int frame = 0; frame < 3; ++frame) engine::Engine::Frame(0.02f);
    ASSERT_EQ(GalaxySceneManager::Instance().SceneType(), EGalaxySceneType::Universe);
    ASSERT_EQ(assets->held.size(), 1u) << "the universe panel is being opened";
    EXPECT_NE(Eye().x, 30.0f) << "the room's galaxy is not looked at before the panel is open";
    assets->held.front().TrySetResult(engine::Ref<engine::Object>());
    for (int frame = 0; frame < 2; ++frame) engine::Engine::Frame(0.02f);
    EXPECT_FLOAT_EQ(Eye().x, 30.0f);
    EXPECT_FLOAT_EQ(Eye().y, 40.0f);
}

TEST_F(ClientGalaxyAnswersTest, TheInformationPopReadsTheSceneBuffInForce) {
    Load<CSV::CSVGalaxyBuffConfig>("{ [3] = Row{ ID = 3, ShowTips = 1, Des = 77, BuffType = 2 } }");
    EnterGalaxy5();
    Manager().SetGalaxyBuff(3);
    ASSERT_NE(Manager().GalaxyBuffConfig(), nullptr);
    const CSV::CSVGalaxyBuffConfig::Ptr shown = UniverseScreensServices::World().GalaxyBuffConfig();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->iID, 3);
}

}  // namespace
}  // namespace game::testing

// The galaxy answers fixture's set-up and tear-down, compiled once.

#include "tests/app/ClientGalaxyAnswersFixture.h"

#include "app/LayerSeams.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/BattleViewServices.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxySceneCtrls.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "galaxy/world/GalaxyServers.h"
#include "network/BattleServerProxy.h"
#include "network/BattleServerStub.h"
#include "network/LogicServerProxy.h"
#include "network/LogicServerStub.h"
#include "ui/battle/UIFightFastResult.h"
#include "ui/battle/UIJoystickPanel.h"
#include "ui/framework/UIScreenBase.h"

namespace game::testing {

// Builds the two server proxies over the fixture's request logs, then puts the client's galaxy
// wiring in place for a test and takes it out again. The logs are declared before the proxies in
// the class, so they exist when the proxies are made. SetUp lays the layer seams first, then the
// camera, the design rows and the proxies. What it installs lives in statics and singletons that
// outlast the fixture, so TearDown resets them before the members are destroyed.
ClientGalaxyAnswersTest::ClientGalaxyAnswersTest()
    : logic(std::make_unique<LogicServerProxy>(logicRequests)),
      battle(std::make_unique<BattleServerProxy>(battleRequests)) {}

ClientGalaxyAnswersTest::~ClientGalaxyAnswersTest() = default;

void ClientGalaxyAnswersTest::SetUp() {
    CameraSceneTest::SetUp();
    app::InstallLayerSeams();
    // The fixture's scene camera stands in for the UI root's.
    BattleViewServices::InstallSceneCamera(
        [camera = engine::Ref<engine::Camera>(sceneCamera)] { return camera.get(); });
    LoadGalaxyRows();
    // Only raw pointers are handed out here; the fixture's unique_ptrs keep ownership, so TearDown
    // has to install null before they go.
    GalaxyServers::InstallLogicProxy(logic.get());
    GalaxyObjectsServices::InstallLogicProxy(logic.get());
    GalaxyObjectsServices::InstallBattleProxy(battle.get());
}

void ClientGalaxyAnswersTest::TearDown() {
    // Runs first, while the hooks, screens and proxies are still installed.
    GalaxySceneManager::Instance().DisposeBattle();
    // The table may belong to the fixture's own Lua state, which dies with the fixture while the
    // manager lives on.
    GalaxyManager::Instance().SetGalaxySkillModelLuaTable(lua::Table{});
    GalaxyPlayerManager::Instance().MyFightInfo = nullptr;
    GalaxyPlayerManager::Instance().startDeclareBattle = false;
    GalaxyServers::InstallLogicProxy(nullptr);
    GalaxyObjectsServices::InstallLogicProxy(nullptr);
    GalaxyObjectsServices::InstallBattleProxy(nullptr);
    AirShipBattleMgr::InstallBattleFieldHooks(nullptr);
    LogicServerStub::InstallBattleHandlers(nullptr);
    LogicServerStub::InstallGalaxyHandlers(nullptr);
    BattleServerStub::InstallGalaxyHandlers(nullptr);
    GalaxySceneManager::InstallScreens(nullptr);
    BattleFieldRender::InstallGalaxySceneCtrls(nullptr);
    InstallGalaxyBgm({});
    GalaxyRoom::InstallFleetMakers({}, {});
    UI::UIFightFastResult::SetBattleResultToGalaxy({});
    UI::UIJoystickPanel::SetRestrainCheck({});
    UIBattleBase::SetDeviceLandscapeCheck({});
    CameraSceneTest::TearDown();
}

}  // namespace game::testing

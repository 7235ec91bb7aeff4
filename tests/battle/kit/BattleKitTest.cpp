// The battle kit's set-up, tear-down and driver, compiled once for every test that
// derives from it.

#include "tests/battle/kit/BattleKitTest.h"

#include <unistd.h>

#include <string>

#include "battle/units/ShipJoystick.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAlarmCheckerConfig.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "config/tables/CSVSubShipConfig.h"
#include "network/PlayerManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/battle/kit/DrawCounter.h"

namespace game::battletest {

// The process id in the name keeps test processes that run at the same time out of each other's
// folder.
std::filesystem::path BattleKitTest::DataRoot() {
    return std::filesystem::temp_directory_path() / ("battle_kit_test_" + std::to_string(::getpid()));
}

void BattleKitTest::SetUp() {
    BattleSceneTest::SetUp();
    // The battle speed is a preference: it goes to a folder of this test run.
    engine::Application::SetDataRoot(m_DataRoot.string());
    // This must follow SetDataRoot, so that the preferences deleted are those in the run's own
    // folder.
    engine::PlayerPrefs::DeleteAll();
    Load<CSV::CSVGlobalParam>(kGlobalParams);
    Load<CSV::CSVAlarmCheckerConfig>(kAlarmRows);
    Load<CSV::CSVMapConfig>(kMapRows);
    Load<CSV::CSVAirShipConfig>(kShipRows);
    Load<CSV::CSVSubShipConfig>(kSubShipRows);
    Load<CSV::CSVAssetConfig>(kAssetRows);
    Player::PlayerManager::Instance().SetPlayerID(OWN_PLAYER);
    mgr = &AirShipBattleMgr::Instance();
    mgr->SetBattleFieldFactory(&factory);
    mgr->SetBattleFieldHooks(&hooks);
}

// The battle manager is a singleton that points at this fixture's factory and hooks. The battle is
// disposed while both are still set, and only then are they taken back. The data folder goes last,
// once nothing of the test needs it.
void BattleKitTest::TearDown() {
    ShipJoystick::SetDelta({});
    mgr->DisposeBattle(false);
    mgr->SetBattleFieldFactory(nullptr);
    mgr->SetBattleFieldHooks(nullptr);
    BattleSceneTest::TearDown();
    std::filesystem::remove_all(m_DataRoot);
}

void BattleKitTest::StartPvp(int64_t startPlayerId) {
    mgr->InitPVPBattle(script.data, startPlayerId, EBattleType::PVP, EPVPBattleType::PVP, false);
    Frames(1, FRAME_SECONDS);
}

// The digest is taken before `done` is asked, so the step that ends the run is included. The draws
// in it count from the start of this call, not per step. The answer is maxSteps both when `done`
// first holds on the last step and when it never holds.
int BattleKitTest::RunUntil(const std::function<bool()>& done, int maxSteps, std::vector<StepDigest>* digests) {
    DrawCounter draws;
    for (int step = 1; step <= maxSteps; ++step) {
        Step();
        if (digests != nullptr) digests->push_back(Digest(Registry(), draws.Draws()));
        if (done()) return step;
    }
    return maxSteps;
}

AirShipBase* BattleKitTest::Ship(uint32_t srl) const {
    return dynamic_cast<AirShipBase*>(Registry().GetAirShipBySrl(srl));
}

// Goes by the record's serial, so it still finds the right ship whatever order the ships were
// spawned in; at() throws for a record the script does not have.
AirShipBase* BattleKitTest::ShipOf(std::size_t record) const { return Ship(script.data->AirShipInfos.at(record)->Srl); }

}  // namespace game::battletest

/*
 * Sets up the shared manager for a test: preferences in a private folder, a speed list, three
 * level rows, a local player, and the fake factory and hooks. The order matters, as the base
 * set-up comes first and the data root is moved before any preference is touched. The helpers
 * build battle data whose ships the data object then owns.
 */
#include "tests/battle/manager/BattleManagerFixture.h"

#include <unistd.h>

#include "config/tables/CSVLevelDataConfig.h"
#include "network/PlayerManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

namespace game::testing {

void BattleManagerTest::SetUp() {
    BattleSceneTest::SetUp();
    // The speed indices are preferences: they go to a folder of this test run.
    engine::Application::SetDataRoot(m_DataRoot.string());
    // Follows the change of the data root, otherwise it would delete the preferences kept at the
    // former place.
    engine::PlayerPrefs::DeleteAll();
    SetSpeedList("0;1;2;4");
    Load<CSV::CSVLevelDataConfig>(
        "{ [100] = Row{ BarrierID = 100, BarrierType = 4 }, [101] = Row{ BarrierID = 101, BarrierType = 4 },"
        "  [200] = Row{ BarrierID = 200, BarrierType = 1 } }");
    Player::PlayerManager::Instance().SetPlayerID(OWN_PLAYER);
    mgr = &AirShipBattleMgr::Instance();
    mgr->SetBattleFieldFactory(&factory);
    mgr->SetBattleFieldHooks(&hooks);
}

void BattleManagerTest::TearDown() {
    // The base shuts down first, while the folder still exists.
    BattleSceneTest::TearDown();
    std::filesystem::remove_all(m_DataRoot);
}

void BattleManagerTest::SetSpeedList(const std::string& list) {
    LoadNumberLists("{ {'BattleSpeedScale', '" + list + "'} }");
}

std::shared_ptr<BattleData> BattleManagerTest::Data(int32_t dungeonId) {
    auto data = std::make_shared<BattleData>();
    data->DungeonID = dungeonId;
    return data;
}

void BattleManagerTest::AddLostDefenseShip(BattleData& data, int64_t serverSrl) {
    auto ship = std::make_unique<AirShipInfo>();
    ship->FactionType = EFactionType::Defense;
    ship->ShipSeverSrl = serverSrl;
    data.AirShipInfos.push_back(std::move(ship));
}

std::filesystem::path BattleManagerTest::DataRoot() {
    // The process id keeps test processes that run side by side apart: process 4242 uses
    // battle_manager_test_4242.
    return std::filesystem::temp_directory_path() / ("battle_manager_test_" + std::to_string(::getpid()));
}

}  // namespace game::testing

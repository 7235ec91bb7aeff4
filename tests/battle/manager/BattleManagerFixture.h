#pragma once

// A fresh engine with the battle manager, fake layers above the battle core, the speed
// list "0;1;2;4" (index 0 pauses at factor 0) and three levels: 100 and 101 of the main
// level (barrier type 4) and 200 a plain chapter.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/core/AirShipBattleMgr.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "network/PlayerManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/battle/manager/BattleFakes.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {

class BattleManagerTest : public BattleSceneTest {
protected:
    static constexpr int32_t MAIN_LEVEL = 100;
    static constexpr int32_t OTHER_MAIN_LEVEL = 101;
    static constexpr int32_t CHAPTER = 200;
    static constexpr int64_t OWN_PLAYER = 7;

    void SetUp() override {
        BattleSceneTest::SetUp();
        // The speed indices are preferences: they go to a folder of this test run.
        engine::Application::SetDataRoot(m_DataRoot.string());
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

    void TearDown() override {
        BattleSceneTest::TearDown();
        std::filesystem::remove_all(m_DataRoot);
    }

    void SetSpeedList(const std::string& list) { LoadNumberLists("{ {'BattleSpeedScale', '" + list + "'} }"); }

    static std::shared_ptr<BattleData> Data(int32_t dungeonId) {
        auto data = std::make_shared<BattleData>();
        data->DungeonID = dungeonId;
        return data;
    }

    // A Defense ship that the registry does not hold, so it counts as lost.
    static void AddLostDefenseShip(BattleData& data, int64_t serverSrl) {
        auto ship = std::make_unique<AirShipInfo>();
        ship->FactionType = EFactionType::Defense;
        ship->ShipSeverSrl = serverSrl;
        data.AirShipInfos.push_back(std::move(ship));
    }

    std::shared_ptr<ModeRecord> LastMode() const { return world.modes.empty() ? nullptr : world.modes.back(); }

    BattleWorld world;
    FakeFactory factory{world};
    FakeHooks hooks{world};
    AirShipBattleMgr* mgr = nullptr;

private:
    const std::filesystem::path m_DataRoot =
        std::filesystem::temp_directory_path() / ("battle_manager_test_" + std::to_string(::getpid()));
};

}  // namespace game::testing

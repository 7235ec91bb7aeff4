#pragma once

// A fresh engine with the battle manager, fake layers above the battle core, the speed
// list "0;1;2;4" (index 0 pauses at factor 0) and three levels: 100 and 101 of the main
// level (barrier type 4) and 200 a plain chapter. The set-up is compiled once, in
// BattleManagerFixture.cpp.

#include <filesystem>
#include <memory>
#include <string>

#include "battle/core/AirShipBattleMgr.h"
#include "tests/battle/manager/BattleFakes.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {

class BattleManagerTest : public BattleSceneTest {
protected:
    static constexpr int32_t MAIN_LEVEL = 100;
    static constexpr int32_t OTHER_MAIN_LEVEL = 101;
    static constexpr int32_t CHAPTER = 200;
    static constexpr int64_t OWN_PLAYER = 7;

    void SetUp() override;
    void TearDown() override;

    void SetSpeedList(const std::string& list);

    static std::shared_ptr<BattleData> Data(int32_t dungeonId);

    // A Defense ship that the registry does not hold, so it counts as lost.
    static void AddLostDefenseShip(BattleData& data, int64_t serverSrl);

    std::shared_ptr<ModeRecord> LastMode() const { return world.modes.empty() ? nullptr : world.modes.back(); }

    BattleWorld world;
    FakeFactory factory{world};
    FakeHooks hooks{world};
    AirShipBattleMgr* mgr = nullptr;

private:
    const std::filesystem::path m_DataRoot = DataRoot();
    static std::filesystem::path DataRoot();
};

}  // namespace game::testing

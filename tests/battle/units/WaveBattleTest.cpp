// The wave fixture's set-up, tear-down and driver, compiled once for every test that
// derives from it.

#include "tests/battle/units/WaveBattleTest.h"

#include "battle/units/BattleLogicServer.h"
#include "battle/units/WaveSpawnMonLogic.h"
#include "config/tables/CSVCicConfig.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVMonsterAttrScaleConfig.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "config/tables/CSVRoundConfig.h"
#include "config/tables/CSVSpawnMonsterConfig.h"
#include "config/tables/CSVSpawnMonsterFormConfig.h"
#include "network/LogicServerProxy.h"

namespace game::battletest {

// Defined here because the header only forward-declares LogicServerProxy, and the unique_ptr needs
// the full type. The sender is declared before the proxy, so it exists by now.
WaveBattleTest::WaveBattleTest() : proxy(std::make_unique<LogicServerProxy>(sender)) {}

WaveBattleTest::~WaveBattleTest() = default;

void WaveBattleTest::SetUp() {
    BattleKitTest::SetUp();
    Load<CSV::CSVLevelDataConfig>(kWaveLevelRows);
    Load<CSV::CSVRoundConfig>(kWaveRoundRows);
    Load<CSV::CSVSpawnMonsterConfig>(kWaveSpawnRows);
    Load<CSV::CSVSpawnMonsterFormConfig>(kWaveSlotRows);
    Load<CSV::CSVMonsterAttrScaleConfig>(kWaveScaleRows);
    Load<CSV::CSVMonsterConfig_N>(kWaveMonsterRows);
    Load<CSV::CSVCicConfig>("{}");
    factory.fighterClasses = &spawns;
    BattleLogicServer::SetProxy(proxy.get());
    // Answers with the upper bound, so spawn positions are the same in every run.
    WaveSpawnMonLogic::SetSpreadSource([](float, float max) { return max; });
    script.AddShip(EFactionType::Defense, 1, 1000, 0, OWN_PLAYER);
}

// The proxy and the spread source are static, so they are reset before this fixture's proxy dies
// and the next test starts. The waves go first, while their battle still exists.
void WaveBattleTest::TearDown() {
    waves.Dispose();
    WaveSpawnMonLogic::SetSpreadSource(nullptr);
    BattleLogicServer::SetProxy(nullptr);
    BattleKitTest::TearDown();
}

void WaveBattleTest::StartPve(int32_t dungeonId, int32_t mileAge, int32_t surplusPickNum) {
    script.data->DungeonID = dungeonId;
    script.data->MileAge = mileAge;
    script.data->SurplusPickNum = surplusPickNum;
    // Reads the level, mileage and picks, so they are set above.
    mgr->InitPVEBattle(script.data);
    Step();
}

void WaveBattleTest::Fly(int32_t dungeonId, int32_t mileAge, int32_t surplusPickNum) {
    StartPve(dungeonId, mileAge, surplusPickNum);
    // Needs the registry of a started battle, hence after StartPve.
    waves.Init(dungeonId, Registry());
}

void WaveBattleTest::WaveSteps(int steps) {
    for (int i = 0; i < steps; ++i) waves.Update(120);
}

std::vector<int> WaveBattleTest::SpawnSteps(int steps) {
    std::vector<int> at;
    for (int step = 1; step <= steps; ++step) {
        const std::size_t before = spawns.spawned.size();
        waves.Update(120);
        // A step counts once however many monsters it spawns: totals of 1, 1 and 3 after three
        // steps give steps 1 and 3.
        if (spawns.spawned.size() != before) at.push_back(step);
    }
    return at;
}

}  // namespace game::battletest

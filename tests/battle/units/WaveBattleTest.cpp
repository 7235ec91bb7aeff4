// The wave battles' spawn recorder and the fixture's set-up, tear-down and driver,
// compiled once for every test that derives from it.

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
#include "tests/battle/registry/RegistryFakes.h"

namespace game::battletest {

IAirShipFighter* SpawnRecorder::SpawnAirShipLogic(uint32_t srl, AirShipInfo& data, EFactionType factionType,
                                                  bool isFriendAid) {
    return m_Real.SpawnAirShipLogic(srl, data, factionType, isFriendAid);
}

IAirShipFighter* SpawnRecorder::SpawnSubAirShipLogic(uint32_t srl, AirShipInfo& info, IAirShipFighter* mother,
                                                     EFactionType factionType) {
    return m_Real.SpawnSubAirShipLogic(srl, info, mother, factionType);
}

IMonsterFighter* SpawnRecorder::SpawnMonsterLogic(uint32_t srl, int32_t scaleId, int32_t formId, int32_t roundId,
                                                  engine::Vector2 bornPos, engine::Vector2 monDir) {
    spawned.push_back({srl, scaleId, formId, roundId, bornPos, monDir});
    if (realMonsters) return m_Real.SpawnMonsterLogic(srl, scaleId, formId, roundId, bornPos, monDir);
    auto* monster = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<testing::FakeMonster>();
    monster->Setup(&journal, srl, EFighterType::Monster, EFactionType::Attacker, bornPos, monDir, scaleId, 0.0f);
    monster->roundId = roundId;
    return monster;
}

IFighter* SpawnRecorder::SpawnPlaneLogic(uint32_t srl, PlaneData* planeData, EFactionType factionType) {
    return m_Real.SpawnPlaneLogic(srl, planeData, factionType);
}

IFighter* SpawnRecorder::SpawnBulletLogic(int32_t index, BulletAttrData* bulletAttrdata, SkillAttrData* skillAttrData,
                                          float separateAngle, uint32_t ownerSrl, IFighter* caster,
                                          uint32_t targetSrl, const std::vector<EFighterType>& damageTargetTypes,
                                          uint32_t bulletBlackSrl, int32_t delayTime, engine::Vector2 initPos,
                                          engine::Vector2 initDir) {
    return m_Real.SpawnBulletLogic(index, bulletAttrdata, skillAttrData, separateAngle, ownerSrl, caster, targetSrl,
                                   damageTargetTypes, bulletBlackSrl, delayTime, initPos, initDir);
}

ICannonFighter* SpawnRecorder::SpawnCannonLogic(CannonInitData* initData, AirShipData* airShipData,
                                                EFactionType factionType, engine::Vector2 pos, engine::Vector2 dir) {
    return m_Real.SpawnCannonLogic(initData, airShipData, factionType, pos, dir);
}

IFighter* SpawnRecorder::SpawnGravitySummonsLogic(int32_t id, engine::Vector2 pos, EFactionType factionType) {
    return m_Real.SpawnGravitySummonsLogic(id, pos, factionType);
}

ISuperWeaponFighter* SpawnRecorder::SpawnSuperWeaponLogic(SuperWeaponInfo* data) {
    return m_Real.SpawnSuperWeaponLogic(data);
}

bool SpawnRecorder::HasStealthFlag(BuffComponent& buffCmp) const { return m_Real.HasStealthFlag(buffCmp); }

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
    BattleLogicServer::SetProxy(&proxy);
    WaveSpawnMonLogic::SetSpreadSource([](float, float max) { return max; });
    script.AddShip(EFactionType::Defense, 1, 1000, 0, OWN_PLAYER);
}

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
    mgr->InitPVEBattle(script.data);
    Step();
}

void WaveBattleTest::Fly(int32_t dungeonId, int32_t mileAge, int32_t surplusPickNum) {
    StartPve(dungeonId, mileAge, surplusPickNum);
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
        if (spawns.spawned.size() != before) at.push_back(step);
    }
    return at;
}

}  // namespace game::battletest

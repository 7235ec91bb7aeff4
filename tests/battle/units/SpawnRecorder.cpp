// The wave battles' spawn recorder: the units' classes, with monsters recorded and, unless
// real ones are asked for, registered as the registry tests' fakes.

#include "tests/battle/registry/RegistryFakes.h"
#include "tests/battle/units/WaveBattleTest.h"

namespace game::battletest {

// Stands between the registry and the real unit factory and hands each call on to m_Real, except
// that monsters are recorded first and, unless realMonsters is set, replaced by fakes. A wave test
// can so read from spawned what was asked for, in order, without running real monsters. Ships,
// planes, bullets and the other units are real in either case.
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
    // Recorded before the choice below, so real and fake monsters both appear in the list.
    spawned.push_back({srl, scaleId, formId, roundId, bornPos, monDir});
    if (realMonsters) return m_Real.SpawnMonsterLogic(srl, scaleId, formId, roundId, bornPos, monDir);
    // The fake comes from the object pool and may have been used before, so its values are set
    // anew here. Setup takes no round, which is why roundId follows separately; the form id is not
    // handed to the fake and can be read only from spawned.
    auto* monster = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<testing::FakeMonster>();
    monster->Setup(&journal, srl, EFighterType::Monster, EFactionType::Attacker, bornPos, monDir, scaleId, 0.0f);
    monster->roundId = roundId;
    return monster;
}

IFighter* SpawnRecorder::SpawnPlaneLogic(uint32_t srl, PlaneData* planeData, EFactionType factionType) {
    return m_Real.SpawnPlaneLogic(srl, planeData, factionType);
}

// The owner, target and bulletBlackSrl serials share one type, as do the two vectors, so the
// compiler would not notice if they were swapped in the call.
IFighter* SpawnRecorder::SpawnBulletLogic(int32_t index, BulletAttrData* bulletAttrdata, SkillAttrData* skillAttrData,
                                          float separateAngle, uint32_t ownerSrl, IFighter* caster, uint32_t targetSrl,
                                          const std::vector<EFighterType>& damageTargetTypes, uint32_t bulletBlackSrl,
                                          int32_t delayTime, engine::Vector2 initPos, engine::Vector2 initDir) {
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

// A query and not a spawn, but part of the same interface, so it too gets the real answer.
bool SpawnRecorder::HasStealthFlag(BuffComponent& buffCmp) const { return m_Real.HasStealthFlag(buffCmp); }

}  // namespace game::battletest

/*
 * Turns a round's config into pooled spawn entries and steps them. Init goes from the round's
 * monster group to its spawn rows and from each row's formation to its slots. SetRoundStart opens
 * the gate that Update checks, Reset closes it and rewinds the entries, and Clear returns them to
 * the pool. Init appends to the list, so a reused round has to pass through Clear first.
 */
#include "battle/units/RoundLogic.h"

#include <exception>

#include <fmt/format.h>

#include "battle/units/MonsterWaveCtrl.h"
#include "battle/units/WaveMethodNumbers.h"
#include "battle/units/WaveSpawnMonLogic.h"
#include "config/tables/CSVSpawnMonsterFormConfig.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {
using Method = methods::RoundLogic;
}  // namespace

RoundLogic::~RoundLogic() {
    // Clear empties the list, so a round that went through it deletes nothing here and no entry is
    // both pooled and deleted.
    for (WaveSpawnMonLogic* entry : m_SpawnMonsterLogics) {
        delete entry;
    }
}

void RoundLogic::Init(CSV::CSVRoundConfig::Ptr roundConfig, MonsterWaveCtrl* monsterWaveCtrl) {
    HOTFIX_HOOK(Method::Init, void, this, roundConfig.get(), monsterWaveCtrl);
    // Set before the rows are walked, because AddSpawnEntries and the logs read the round's id
    // from it. The parameter is moved from and must not be read below.
    m_RoundConfig = std::move(roundConfig);
    const CSV::CSVSpawnMonsterConfig::ListPtr spawnRows =
        CSV::CSVSpawnMonsterConfig::GetConfigsByWaveID(m_RoundConfig->iMonsterGroupId);
    if (!spawnRows) {
        Log::err(
            fmt::format("回合 {0} 的怪物组 {1} 没有刷怪配置", m_RoundConfig->iRoundID, m_RoundConfig->iMonsterGroupId));
        return;
    }
    // Two rows whose formations have 3 and 5 slots give 3 + 5 = 8 entries.
    for (const CSV::CSVSpawnMonsterConfig::Ptr& spawnRow : *spawnRows) {
        AddSpawnEntries(spawnRow, monsterWaveCtrl);
    }
}

void RoundLogic::AddSpawnEntries(const CSV::CSVSpawnMonsterConfig::Ptr& spawnRow, MonsterWaveCtrl* monsterWaveCtrl) {
    HOTFIX_HOOK(Method::AddSpawnEntries, void, this, spawnRow.get(), monsterWaveCtrl);
    CSV::CSVSpawnMonsterFormConfig::ListPtr slots;
    // A lookup that throws leaves slots null and ends in the same log as a missing formation, so
    // one bad row does not stop the round's other rows.
    try {
        slots = CSV::CSVSpawnMonsterFormConfig::GetFormList(spawnRow->iMonFormId);
    } catch (const std::exception&) {}
    if (!slots) {
        Log::err(fmt::format("刷怪 {0} 的阵型 {1} 没有位置, 回合 {2}", spawnRow->iMonsterBunchID, spawnRow->iMonFormId,
                             m_RoundConfig->iRoundID));
        return;
    }
    for (const CSV::CSVSpawnMonsterFormConfig::Ptr& slot : *slots) {
        auto* entry = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<WaveSpawnMonLogic>();
        entry->Init(m_RoundConfig->iRoundID, spawnRow, slot, monsterWaveCtrl);
        m_SpawnMonsterLogics.push_back(entry);
    }
}

void RoundLogic::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    // Time before the start is dropped, not saved up: the entries get only the deltas that arrive
    // after SetRoundStart.
    if (!m_RoundEnable) {
        return;
    }
    for (WaveSpawnMonLogic* entry : m_SpawnMonsterLogics) {
        entry->Update(deltaTime);
    }
}

bool RoundLogic::IsSpawnMonsterOver() const {
    HOTFIX_HOOK(Method::IsSpawnMonsterOver, bool, const_cast<RoundLogic*>(this));
    // The start flag plays no part, so a round without entries counts as over even before it
    // starts.
    for (const WaveSpawnMonLogic* entry : m_SpawnMonsterLogics) {
        if (!entry->IsSpawnOver()) {
            return false;
        }
    }
    return true;
}

void RoundLogic::SetRoundStart() {
    HOTFIX_HOOK(Method::SetRoundStart, void, this);
    m_RoundEnable = true;
}

void RoundLogic::Reset() {
    HOTFIX_HOOK(Method::Reset, void, this);
    m_RoundEnable = false;
    for (WaveSpawnMonLogic* entry : m_SpawnMonsterLogics) {
        entry->Reset();
    }
}

void RoundLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    for (WaveSpawnMonLogic* entry : m_SpawnMonsterLogics) {
        BrennoAsset::ObjectPoolManager::Instance().DespawnClass(entry);
    }
    m_SpawnMonsterLogics.clear();
    m_RoundConfig = nullptr;
    m_RoundEnable = false;
}

}  // namespace game

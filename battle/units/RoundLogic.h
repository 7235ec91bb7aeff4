#pragma once

// One round of monsters of a level: its spawn slots, which spawn once the round has
// started. The wave controller starts it when the distance flown reaches its start
// position; nothing ends it. Pooled; the wave controller gives it back.

#include <cstdint>
#include <vector>

#include "battle/core/IUpdate.h"
#include "config/tables/CSVRoundConfig.h"
#include "config/tables/CSVSpawnMonsterConfig.h"
#include "core/boot/IClear.h"

namespace game {

class MonsterWaveCtrl;
class WaveSpawnMonLogic;

class RoundLogic : public IUpdate, public IClear {
public:
    RoundLogic() = default;
    // Entries still held (a round deleted instead of pooled) are deleted with it.
    ~RoundLogic() override;
    RoundLogic(const RoundLogic&) = delete;
    RoundLogic& operator=(const RoundLogic&) = delete;

    // One spawn entry per slot of the formation of each spawn row of the round's monster
    // group, rows and slots in table order. A group without rows or a formation without
    // slots is logged and adds nothing.
    void Init(CSV::CSVRoundConfig::Ptr roundConfig, MonsterWaveCtrl* monsterWaveCtrl);
    // While started: each entry's step, in order.
    void Update(int32_t deltaTime) override;
    // Every entry has spawned its count (true for no entries).
    bool IsSpawnMonsterOver() const;
    void SetRoundStart();
    // Not started, and every entry back to its first spawn (the virtual wave replays).
    void Reset();
    void Clear() override;

    const CSV::CSVRoundConfig::Ptr& RoundConfig() const { return m_RoundConfig; }
    bool RoundEnable() const { return m_RoundEnable; }

private:
    void AddSpawnEntries(const CSV::CSVSpawnMonsterConfig::Ptr& spawnRow, MonsterWaveCtrl* monsterWaveCtrl);

    CSV::CSVRoundConfig::Ptr m_RoundConfig;
    bool m_RoundEnable = false;
    std::vector<WaveSpawnMonLogic*> m_SpawnMonsterLogics;
};

}  // namespace game

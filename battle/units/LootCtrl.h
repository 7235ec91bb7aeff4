#pragma once

// The loot of a chapter battle. Every monster that dies rolls its drop and is recorded
// (with or without a drop); every 0.2 s of frame time the records collected so far go to
// the logic server in one C2SMonsterDead, in death order, and the server grants the
// items. In main-line levels the drop is also shown flying to the reward button. The
// battle field makes one per battle and steps it once per rendered frame, so sends go on
// while the battle is paused or fast.

#include <cstdint>
#include <vector>

#include "battle/core/IBattleLogicParts.h"
#include "protocol/messages/chapter.pb.h"

namespace game {

class ILootDropDisplay;
class MonsterLogic;

class LootCtrl : public ILootCtrl {
public:
    static constexpr float Interval = 0.2f;

    LootCtrl() = default;
    ~LootCtrl() override;
    LootCtrl(const LootCtrl&) = delete;
    LootCtrl& operator=(const LootCtrl&) = delete;

    // Subscribes to monster deaths and round starts.
    void Init() override;
    // Once per rendered frame: at most one send, the excess time kept for the next.
    void Update() override;
    // Both subscriptions go; records not yet sent are dropped.
    void Dispose() override;

    // The drop display of the view and the screens; null shows nothing. Not owned.
    static void SetDropDisplay(ILootDropDisplay* display);

    const std::vector<pb::ProtoMonsterDead>& DeadInfos() const { return deadInfos; }

private:
    void UnRegisterEvents();
    void OnMonsterDead(uint32_t monsterSrl);
    void OnRoundStart(int32_t roundID);
    void ShowDrop(const MonsterLogic& monster);
    // The icon count of a drop of `lootCnt` items by the "ItemBoom" entries (min#max#count,
    // max -1 for no upper end; a later match wins), 1 without a match.
    int32_t DropIconCount(int32_t lootCnt) const;
    void Send();

    float elapsedTime = 0.0f;
    std::vector<pb::ProtoMonsterDead> deadInfos;

    static inline ILootDropDisplay* s_DropDisplay = nullptr;
};

}  // namespace game

#pragma once

#include <cstdint>

namespace game::pb {
class S2CChallengeChapter;
class S2CJJCFight;
class S2CChallengeFreeBattleChapter;
class S2CChallengeGensBoss;
class S2CFriendBattle;
class S2CRoomStart;
class S2CNotifyBattleResult;
class S2CPickFlotsam;
}  // namespace game::pb

namespace game {

// What the logic server's battle messages ask of the battle layer, which the
// network cannot name: the battle starts, the result notices and the in-battle
// notices. The battle layer installs it on LogicServerStub. Main thread.
class ILogicBattleHandlers {
public:
    virtual ~ILogicBattleHandlers() = default;

    virtual void StartChapter(const pb::S2CChallengeChapter& message) = 0;
    virtual void StartArena(const pb::S2CJJCFight& message) = 0;
    virtual void StartFreeBattle(const pb::S2CChallengeFreeBattleChapter& message) = 0;
    virtual void StartGensBoss(const pb::S2CChallengeGensBoss& message) = 0;
    virtual void StartFriendBattle(const pb::S2CFriendBattle& message) = 0;
    virtual void StartMultiPerson(const pb::S2CRoomStart& message) = 0;
    // Disposes the battle screen of the ended battle; with `battleResult` the
    // chapter's virtual wave follows.
    virtual void BattleResult(const pb::S2CNotifyBattleResult* battleResult) = 0;
    virtual void PickFlotsam(const pb::S2CPickFlotsam& message) = 0;
    virtual void SetLeftMonsterDropCnt(int32_t count) = 0;
};

}  // namespace game

#pragma once

// The logic server's battle messages as the battle core answers them: each start
// message runs its prelude (galaxy pause, leaving the galaxy scene's battle, disposing
// the running battle, hiding the current Lua screen, as the mode needs), converts the
// message into battle data and starts the mode on the battle manager; the result
// notices close the battle screen and end the tutorial; a pick-up's reply flies its items
// from the screen point of the last tap on the battle's view. Installed on LogicServerStub.
// Main thread.

#include <functional>

#include "network/ILogicBattleHandlers.h"

namespace game {

class BattleData;
class ILootDropDisplay;

class LogicBattleHandlers : public ILogicBattleHandlers {
public:
    // The damage-test check of a free battle, which the battle modes supply; without it
    // every free battle is a normal one.
    using DamageTestCheck = std::function<bool(const BattleData&)>;

    void StartChapter(const pb::S2CChallengeChapter& message) override;
    void StartArena(const pb::S2CJJCFight& message) override;
    void StartFreeBattle(const pb::S2CChallengeFreeBattleChapter& message) override;
    void StartGensBoss(const pb::S2CChallengeGensBoss& message) override;
    void StartFriendBattle(const pb::S2CFriendBattle& message) override;
    void StartMultiPerson(const pb::S2CRoomStart& message) override;
    void BattleResult(const pb::S2CNotifyBattleResult* battleResult) override;
    void PickFlotsam(const pb::S2CPickFlotsam& message) override;
    void SetLeftMonsterDropCnt(int32_t count) override;

    void SetDamageTestCheck(DamageTestCheck check) { m_DamageTestCheck = std::move(check); }
    // The screens' drop display that a pick-up's items fly on; null: none is shown.
    static void SetDropDisplay(ILootDropDisplay* display);

    // Installs the process's one instance on LogicServerStub, with the damage-test check.
    static void Install(DamageTestCheck damageTestCheck = {});

private:
    DamageTestCheck m_DamageTestCheck;
    static inline ILootDropDisplay* s_DropDisplay = nullptr;
};

}  // namespace game

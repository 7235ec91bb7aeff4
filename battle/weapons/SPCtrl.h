#pragma once

// The running count of a battle's skill points: each monster that dies gives its own
// value, each round of monsters that starts gives a round bonus. The count only grows
// during a battle; every gain is posted as BattleSPChange. The battle field makes one per
// battle (Init at the start, Dispose with the battle's view).

#include <cstdint>
#include <functional>
#include <optional>

#include "battle/core/IBattleLogicParts.h"
#include "battle/weapons/SPCtrlData.h"

namespace game {

class SPCtrl : public ISPCtrl {
public:
    // The skill-point value of the monster registered under a serial in the running
    // battle; nullopt when the serial names no monster. The battle units supply it.
    using MonsterSpLookup = std::function<std::optional<int32_t>(uint32_t monsterSrl)>;

    explicit SPCtrl(MonsterSpLookup monsterSp);
    ~SPCtrl() override;
    SPCtrl(const SPCtrl&) = delete;
    SPCtrl& operator=(const SPCtrl&) = delete;

    // Takes the gain parameters from the class pool (both 0) and subscribes to monster
    // deaths and round starts.
    void Init() override;
    // The count becomes 0, both subscriptions go and the gain parameters go back to
    // their pool (the card records only change them at the start of a battle).
    void Dispose() override;
    int32_t CurSp() const override { return m_SP; }
    // Null before Init and after Dispose.
    game::SPCtrlData* SPGetData() const { return m_SPGetData; }

private:
    void UnRegisterEvents();
    void OnMonsterDead(uint32_t monsterSrl);
    void OnRoundStart(int32_t roundID);
    // floor((SPEffeciency x 0.0001 + 1) x (RoundSp + iExtraSp)) in single precision;
    // nullopt, with an error, for a missing round row or a gain past a 32-bit count.
    std::optional<int32_t> RoundGain(int32_t roundID) const;
    void AddSp(int32_t gain);

    MonsterSpLookup m_MonsterSp;
    int32_t m_SP = 0;
    game::SPCtrlData* m_SPGetData = nullptr;
};

}  // namespace game

#pragma once

// The battle coins of one battle: an amount at the start of every round of monsters and
// the coin value of every monster killed. After every kill and every round start the
// count is posted as BattleCoinChange.

#include <cstdint>
#include <functional>
#include <optional>

#include "battle/core/CoinCtrlData.h"

namespace game {

class CoinCtrl {
public:
    // The coin value of the monster registered under a serial in the running battle;
    // nullopt when the serial names no monster.
    using MonsterCoinLookup = std::function<std::optional<int32_t>(uint32_t monsterSrl)>;

    explicit CoinCtrl(MonsterCoinLookup monsterCoin);
    ~CoinCtrl();
    CoinCtrl(const CoinCtrl&) = delete;
    CoinCtrl& operator=(const CoinCtrl&) = delete;

    // Takes the round parameters from the class pool and registers the event handlers.
    void Init();
    // The count becomes 0, the handlers are unregistered and the round parameters go back
    // to their pool.
    void Dispose();

    int32_t CurCoin() const { return m_Coin; }
    // Null before Init and after Dispose.
    game::CoinCtrlData* CoinCtrlData() const { return m_CoinCtrlData; }

private:
    void OnMonsterDead(uint32_t monsterSrl);
    void OnRoundStart(int32_t roundId);
    // 0, with an error, when the design values would pay more than a 32-bit count.
    int32_t RoundAmount(int32_t roundId) const;
    // The count stops at the 32-bit limits (with an error) rather than wrapping.
    void AddCoin(int32_t amount);
    void UnRegisterEvents();

    MonsterCoinLookup m_MonsterCoin;
    int32_t m_Coin = 0;
    game::CoinCtrlData* m_CoinCtrlData = nullptr;
};

}  // namespace game

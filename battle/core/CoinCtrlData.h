#pragma once

#include <cstdint>

#include "core/boot/IClear.h"

namespace game {

// The round parameters of a battle's coins; cards change them through their
// modification record.
class CoinCtrlData : public IClear {
public:
    // Coins added to every round's amount.
    int32_t RoundCoin = 0;
    // Bonus on every round's amount, in units of 1/10000.
    int32_t CoinEffeciency = 0;

    void Init() { Clear(); }
    void Clear() override {
        RoundCoin = 0;
        CoinEffeciency = 0;
    }
};

}  // namespace game

#pragma once

// Counts the draws of the battle's one random stream from the moment it is made.

#include <cstdint>

#include "battle/core/RandomUtils.h"

namespace game::battletest {

class DrawCounter {
public:
    int64_t Draws() const { return RandomUtils::DrawCount() - m_Start; }
    void Restart() { m_Start = RandomUtils::DrawCount(); }

private:
    int64_t m_Start = RandomUtils::DrawCount();
};

// How many draws the call makes.
template <class Call>
int64_t DrawsDuring(Call&& call) {
    DrawCounter counter;
    call();
    return counter.Draws();
}

}  // namespace game::battletest

#pragma once

// What a battle is after one logic step, for determinism checks: every registered
// fighter by kind in registry order (serial, pose, hp and shield of ships and monsters) and the random
// draws so far. Two runs of the same battle must give the same digest after every step;
// FirstDifference names the first step and field where they part.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/EFighterType.h"
#include "platform/engine/math/Vector2.h"

namespace game {
class FighterLogicColletion;
}

namespace game::battletest {

struct FighterDigest {
    uint32_t srl = 0;
    EFighterType kind = EFighterType::None;
    engine::Vector2 pos;
    engine::Vector2 dir;
    int32_t hp = 0;
    int32_t shield = 0;
    bool exist = false;
};

struct StepDigest {
    int64_t draws = 0;
    std::vector<FighterDigest> fighters;
};

// The digest of the registry's fighters after a step, with the random draws so far.
StepDigest Digest(const FighterLogicColletion& registry, int64_t draws);

// Bit-exact comparison: a determinism check must not forgive a rounding difference.
std::optional<std::string> FirstDifference(const std::vector<StepDigest>& a, const std::vector<StepDigest>& b);

}  // namespace game::battletest

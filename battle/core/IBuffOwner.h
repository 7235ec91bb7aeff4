#pragma once

#include <cstdint>

namespace game {

// The commands that buff functions apply to the fighter carrying the buff.
class IBuffOwner {
public:
    virtual ~IBuffOwner() = default;
    virtual void AddHpByPct(float pct) = 0;
    virtual void AddHpByValue(float value) = 0;
    virtual void ReduceMoveSpeedByPct(int32_t pct) = 0;
    virtual void RecoverMoveSpeed() = 0;
};

}  // namespace game

#pragma once

// A fighter that a buff shield can cover (air ships and monsters): the shield's size is a
// share of its max hp, it switches to a round shield hit shape and collider while the
// shield is up, and its buff effects sit at its own effect offset.

#include <cstdint>

#include "platform/engine/math/Vector2.h"

namespace game {

class IShieldedFighter {
public:
    virtual ~IShieldedFighter() = default;
    virtual int32_t MaxHp() const = 0;
    virtual void AddShieldShape() = 0;
    virtual void RemoveShieldShape() = 0;
    // Where its buff effects sit relative to its position; zero for monsters.
    virtual engine::Vector2 BuffEffectOffset() const = 0;
};

}  // namespace game

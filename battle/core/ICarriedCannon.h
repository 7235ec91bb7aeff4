#pragma once

// A turret as its ship and the set-up of the ship's cards reach it. The turret class
// implements it.

#include <cstdint>

#include "platform/engine/math/Vector2.h"

namespace game {

class CannonData;
class ISkillComponent;

class ICarriedCannon {
public:
    virtual ~ICarriedCannon() = default;
    // The turret row's id.
    virtual int32_t ConfigID() const = 0;
    // Null for a turret without skills.
    virtual ISkillComponent* GetSkillCmp() const = 0;
    // The view sector and model that card functions change.
    virtual game::CannonData* CannonData() const = 0;
    virtual void StartAI() = 0;
    // The ship moved or turned: the turret takes its place on the hull.
    virtual void OnAirShipPosOrDirChanged(engine::Vector2 pos, engine::Vector2 dir) = 0;
    // The ship died: the turret stops existing.
    virtual void OnAirShipDead() = 0;
};

}  // namespace game

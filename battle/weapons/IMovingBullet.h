#pragma once

// What a trajectory or a direction rule reads from the bullet it moves, and the two
// things it may do to it (change its target, end it). BulletLogic implements it; the
// movement tests drive a small stand-in. The bullet outlives every movement it holds.

#include <cstdint>

#include "battle/weapons/EBulletDisappearReason.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class ShapeBase;
class SkillAttrData;
class SkillCaster;

class IMovingBullet {
public:
    virtual engine::Vector2 Pos() const = 0;
    virtual engine::Vector2 Dir() const = 0;
    virtual uint32_t Srl() const = 0;
    // The hit shape; null when the checker record names no shape.
    virtual ShapeBase* Shape() const = 0;
    // 0 for none.
    virtual uint32_t TargetSrl() const = 0;
    virtual uint32_t OwnerSrl() const = 0;
    // The orbit radius that the start placement drew (random bullets), else 0.
    virtual float RoundRadius() const = 0;
    // The snapshot of who fired the bullet; null only for a bullet without one.
    virtual SkillCaster* Caster() const = 0;
    virtual const game::SkillAttrData& SkillAttrData() const = 0;
    // The bullet's entry of the skill's BulletOffsets (x to the side, y forward).
    virtual engine::Vector2 GetLocalOffset() const = 0;
    virtual void ResetTarget(uint32_t targetSrl) = 0;
    virtual void SetDisappear(EBulletDisappearReason reason) = 0;

protected:
    ~IMovingBullet() = default;
};

}  // namespace game

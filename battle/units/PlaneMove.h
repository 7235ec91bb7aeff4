#pragma once

// Turn-limited steering of a plane form toward a target point: each step the form turns
// toward the point by at most its angle speed (degrees per second) and moves forward by
// its speed. LimitMove on the plane's buffs holds it in place. Pooled; owned by its form.

#include <cstdint>

#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class PlaneBase;

class PlaneMove : public IClear {
public:
    // The angle speed is iAngleSpeed of the form's row.
    virtual void Init(PlaneBase* plane);
    virtual void SetTargetPos(engine::Vector2 targetPos);
    // The form's next position; changes nothing.
    engine::Vector2 GetPos(int32_t deltaTime, float speed) const;
    void Clear() override;

    engine::Vector2 TargetPos() const { return m_TargetPos; }

private:
    float m_AngleSpeed = 0.0f;
    engine::Vector2 m_TargetPos;
    PlaneBase* m_Plane = nullptr;
};

// The facing of a plane form taken from its last movement. Pooled; owned by its form.
class PlaneDirChange : public IClear {
public:
    virtual void Init(PlaneBase* plane);
    // The direction of the move since the last call; the form's facing when it did not move.
    virtual engine::Vector2 GetDir(int32_t deltaTime);
    void Clear() override;

private:
    PlaneBase* m_Plane = nullptr;
    engine::Vector2 m_LastPos;
};

}  // namespace game

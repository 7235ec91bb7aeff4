#pragma once

#include <cstdint>

#include "battle/weapons/DiffusionPieces.h"
#include "battle/weapons/IBulletDirChangement.h"
#include "battle/weapons/IBulletMovement.h"
#include "core/boot/IClear.h"

namespace game {

class IFighter;

// RouteType 10 (direction rule 10): out on a widening spiral from the start point (its
// distance grows by m_CurveRadius per m_CurveRadiusTime ms, its bearing turns by
// m_CurveAngle per m_CurveTime ms), a pause, then straight at a target near the line of
// fire or on a sine wave at one beyond it; a lost target is approached straight at its
// last seen position. Launched without a registered target it flies straight along its
// start direction.
class CurveDiffusionMovement final : public IBulletMovement, public IBulletDirChangement, public IClear {
public:
    enum class EState : int32_t { Curve2Target = 0, Line2Target = 1, Static = 2, Curve = 3 };

    void Init(const BulletMovementData& moveData, IMovingBullet* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;
    // The trajectory's Init prepares everything.
    void Init(IMovingBullet* bullet) override;
    engine::Vector2 GetDir(int32_t deltaTime) override;
    void ChangeState(EState state);

    EState State() const { return m_State; }

private:
    float m_CurveRadius = 0.0f;
    float m_CurveRadiusTime = 0.0f;
    float m_CurveAngle = 0.0f;
    float m_CurveTime = 0.0f;
    float m_StaticTime = 0.0f;
    float m_MoveSpeed = 0.0f;
    IMovingBullet* m_Bullet = nullptr;
    uint32_t m_TargetSrl = 0;
    IFighter* m_Target = nullptr;
    engine::Vector2 m_TargetPos;
    // Ms; seconds in the sine state.
    float m_CurTime = 0.0f;
    engine::Vector2 m_BulletInitPos;
    engine::Vector2 m_BulletInitDir;
    engine::Vector2 m_MoveDir;
    EState m_State = EState::Curve;
    engine::Vector2 m_CannonDir;
    engine::Vector2 m_LastPos;
    // Degrees per ms and map units per ms.
    float m_CurveAngleSpeed = 0.0f;
    float m_LineSpeed = 0.0f;
    movement::DrawnSineApproach m_Sine;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/weapons/IBulletDirChangement.h"
#include "battle/weapons/IBulletMovement.h"
#include "core/boot/IClear.h"

namespace game {

class IFighter;

namespace movement {
struct BezierRocketSteps;
}

// RouteType 6, the Bezier rocket (also direction rule 4): a cubic curve from the start
// point onto the target locked at Init, bulging to the side of the caster's facing on
// which the rocket starts by BezierCurveParams times the remaining distance; the rocket
// is put onto the target when the curve time is used up. Then (or when the target is
// lost) it turns toward the target's last seen position at its angle speed and flies
// straight on at its last curve speed. As its own direction rule it points along the
// curve's tangent, and both calls of a step advance the curve clock.
class HuoJianBezierMovement : public IBulletMovement, public IBulletDirChangement, public IClear {
public:
    enum class EState : int32_t { None = 0, Bezier = 1, Aim = 2, FixedDir = 3 };

    void Init(const BulletMovementData& moveData, IMovingBullet* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;
    // The trajectory's Init prepares everything.
    void Init(IMovingBullet* bullet) override;
    engine::Vector2 GetDir(int32_t deltaTime) override;

    virtual void ChangeState(EState state);
    // The four control points toward the target position tp.
    void GetBezierPositions(engine::Vector2 tp, engine::Vector2& p1, engine::Vector2& p2, engine::Vector2& p3,
                            engine::Vector2& p4);

    EState State() const { return m_State; }

    friend struct movement::BezierRocketSteps;
    int32_t BezierTotalTime() const { return m_BezierTotalTime; }

protected:
    // Locks the fighter under m_TargetSrl and times the curve toward it at m_MoveSpeed;
    // false, with the rocket set to fly straight, when no fighter is registered under it.
    bool LockCurve();
    // Both aim directions on the bullet's facing, the aim turn over.
    void FixDirection();

    IMovingBullet* m_Bullet = nullptr;
    int32_t m_BezierTotalTime = 0;
    int32_t m_CurTime = 0;
    uint32_t m_TargetSrl = 0;
    IFighter* m_Target = nullptr;
    engine::Vector2 m_AimStartDir;
    engine::Vector2 m_AimEndDir;
    engine::Vector2 m_BulletInitPos;
    float m_MoveSpeed = 0.0f;
    float m_Sign = 1.0f;
    std::shared_ptr<const std::vector<float>> m_BezierCurveParams;
    float m_NoTargetSpeed = 0.0f;
    engine::Vector2 m_TargetPos;
    EState m_State = EState::None;
    int32_t m_AimTotalTime = 0;
    float m_AngleSpeed = 0.0f;

private:
    // Entry i of m_BezierCurveParams; 0 past its end.
    float CurveParam(std::size_t index) const;
    // The caster's facing (a turret's: its ship's) and the matching position.
    void BulgeFrame(engine::Vector2& origin, engine::Vector2& facing) const;
};

// RouteType 8 (direction rule 8): the child rocket. Its bulge side is the side of the
// line toward the target on which its start direction points; without a target serial
// it flies straight along its start direction; its final straight direction is the
// facing it has when the aim turn ends.
class ChildHuoJianBezierMovement final : public HuoJianBezierMovement {
public:
    void Init(const BulletMovementData& moveData, IMovingBullet* bullet) override;
    using HuoJianBezierMovement::Init;
    void ChangeState(EState state) override;
};

}  // namespace game

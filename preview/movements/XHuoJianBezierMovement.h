#pragma once

// The Bezier rockets (route types 6 and 8, their own direction rules 4 and 8): a cubic
// curve from the start point P0 to a fixed point P3 of the preview, its inner control
// points k1 and k3 times the remaining distance ahead along a facing and k0 and k2 times
// it to one side (BezierCurveParams [k0, k1, k2, k3]; missing entries read as 0). The
// position and the facing of one step each advance the curve clock, so the curve is left
// after about half its nominal time; the step that finds the clock used up puts the
// rocket on P3. Then it flies straight at the speed of its last curve step while its
// facing turns at its angle speed from where it pointed to the direction it had to P3,
// and then holds that direction.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"
#include "preview/movements/IXBulletMovement.h"

namespace game::movement {
struct BezierRocketSteps;
}

namespace game::NerroBattle {

// HuoJianBezier 6: towards ShowSkillBattle::kHuoJianBezierTargetPos at the record's
// speed; the curve bows to the side of the caster's facing on which the rocket starts,
// and that facing is the curve's "ahead".
class XHuoJianBezierMovement : public IXBulletMovement, public IXBulletDirChangement, public IClear {
public:
    enum class EState : int32_t { None = 0, Bezier = 1, Aim = 2, FixedDir = 3 };

    void Init(const BulletMovementData& moveData, XBulletLogic* bullet) override;
    // The movement's own Init prepares everything.
    void Init(XBulletLogic* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    engine::Vector2 GetDir(int32_t deltaTime) override;
    void Clear() override;

    virtual void ChangeState(EState state);
    // The four control points towards `target`.
    void GetBezierPositions(engine::Vector2 target, engine::Vector2& p0, engine::Vector2& p1, engine::Vector2& p2,
                            engine::Vector2& p3);

    EState State() const { return m_State; }

    friend struct movement::BezierRocketSteps;
    int32_t BezierTotalTime() const { return m_BezierTotalTime; }
    float Sign() const { return m_Sign; }

protected:
    // The curve's "ahead", read at every use.
    virtual engine::Vector2 BezierFacing();
    // Everything both rockets set up alike, with the rocket's speed and target.
    void InitCurve(const BulletMovementData& moveData, XBulletLogic* bullet, float speed, engine::Vector2 target);

    XBulletLogic* m_Bullet = nullptr;
    // Ms.
    int32_t m_BezierTotalTime = 0;
    // Ms: the clock of the current phase.
    int32_t m_CurTime = 0;
    engine::Vector2 m_AimStartDir;
    engine::Vector2 m_AimEndDir;
    engine::Vector2 m_BulletInitPos;
    float m_MoveSpeed = 0.0f;
    float m_Sign = 1.0f;
    std::shared_ptr<const std::vector<float>> m_BezierCurveParams;
    // The speed of the last curve step: kept by a pooled object until its next set-up.
    float m_NoTargetSpeed = 0.0f;
    engine::Vector2 m_TargetPos;
    EState m_State = EState::None;
    // Ms.
    int32_t m_AimTotalTime = 0;
    // Degrees per second.
    float m_AngleSpeed = 0.0f;

private:
    float CurveParam(std::size_t index);
};

// ChildHuoJianBezier 8: towards ShowSkillBattle::kTargetPos at one drawn speed; the
// curve bows to the side of the line to the target on which the rocket's start
// direction points, and its "ahead" is the facing of the ship that carries the casting
// cannon (the caster's facing for other casters). Entering the straight flight fixes the
// rocket's facing as its final direction.
class XChildHuoJianBezierMovement final : public XHuoJianBezierMovement {
public:
    void Init(const BulletMovementData& moveData, XBulletLogic* bullet) override;
    using XHuoJianBezierMovement::Init;
    void ChangeState(EState state) override;

protected:
    engine::Vector2 BezierFacing() override;
};

}  // namespace game::NerroBattle

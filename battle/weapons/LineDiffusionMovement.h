#pragma once

#include <cstdint>

#include "battle/weapons/DiffusionPieces.h"
#include "battle/weapons/IBulletDirChangement.h"
#include "battle/weapons/IBulletMovement.h"
#include "core/boot/IClear.h"

namespace game {

class IFighter;

// RouteType 9 (direction rule 9): out along the start direction, speeding up and
// braking, a pause, then straight at a target that lies within the line-of-fire angle of the
// cannon's launch direction, on a sine wave at one beyond it, or straight toward where
// the target stood at launch once it is gone. Launched without a registered target it
// flies on along its start direction after the pause.
class LineDiffusionMovement final : public IBulletMovement, public IBulletDirChangement, public IClear {
public:
    enum class EState : int32_t {
        Curve2Target = 0,
        Line2Target = 1,
        Static = 2,
        FixedDirAccelerate = 3,
        FixedDirRetard = 4,
        Line = 5,
    };

    void Init(const BulletMovementData& moveData, IMovingBullet* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;
    // The trajectory's Init prepares everything.
    void Init(IMovingBullet* bullet) override;
    engine::Vector2 GetDir(int32_t deltaTime) override;
    void ChangeState(EState state);

    EState State() const { return m_State; }

private:
    friend struct movement::FanOutSteps;

    movement::FanOutTimes m_FanOut;
    movement::DrawnSineApproach m_Sine;
    float m_MoveSpeed = 0.0f;
    IMovingBullet* m_Bullet = nullptr;
    uint32_t m_TargetSrl = 0;
    IFighter* m_Target = nullptr;
    // Ms; seconds in the sine state.
    float m_CurTime = 0.0f;
    engine::Vector2 m_BulletInitDir;
    engine::Vector2 m_MoveDir;
    EState m_State = EState::FixedDirAccelerate;
    engine::Vector2 m_CannonDir;
    engine::Vector2 m_LastPos;
    engine::Vector2 m_InitTargetPos;
    // A fighter was registered under the target serial at launch.
    bool m_HasInitTarget = false;
};

}  // namespace game

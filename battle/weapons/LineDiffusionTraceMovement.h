#pragma once

#include <cstdint>

#include "battle/weapons/DiffusionPieces.h"
#include "battle/weapons/IBulletDirChangement.h"
#include "battle/weapons/IBulletMovement.h"
#include "core/boot/IClear.h"

namespace game {

class IFighter;

// RouteType 11 (direction rule 11): out along the start direction, speeding up and
// braking, a pause, then homing on the target with a limited turn rate; straight on
// along its last facing when the target is lost, or along the start direction when it
// had none.
class LineDiffusionTraceMovement final : public IBulletMovement, public IBulletDirChangement, public IClear {
public:
    enum class EState : int32_t {
        Trace = 0,
        Static = 1,
        FixedDirAccelerate = 2,
        FixedDirRetard = 3,
        TargetDeadLine = 4,
        NoTargetLine = 5,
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
    float m_MoveSpeed = 0.0f;
    // Degrees per second.
    float m_AngleSpeed = 0.0f;
    IMovingBullet* m_Bullet = nullptr;
    uint32_t m_TargetSrl = 0;
    IFighter* m_Target = nullptr;
    // Ms.
    float m_CurTime = 0.0f;
    engine::Vector2 m_BulletInitDir;
    engine::Vector2 m_MoveDir;
    EState m_State = EState::FixedDirAccelerate;
    engine::Vector2 m_LastPos;
    bool m_InitNoTarget = false;
};

}  // namespace game

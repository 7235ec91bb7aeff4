#pragma once

#include <cstdint>

#include "battle/weapons/DiffusionPieces.h"
#include "battle/weapons/IBulletDirChangement.h"
#include "battle/weapons/IBulletMovement.h"
#include "core/boot/IClear.h"

namespace game {

class IFighter;

namespace movement {
struct LineDiffusionBezierSteps;
}

// RouteType 12 (direction rule 12): straight along the start direction for 1000 ms, at
// most one straight step toward the target's launch position, then a sine wave toward
// the target's position at that moment. The wave's amplitude and frequency are the
// class's own, the same for every bullet. Launched without a registered target it keeps
// flying straight along its start direction.
class LineDiffusionBezierMovement final : public IBulletMovement, public IBulletDirChangement, public IClear {
public:
    enum class EState : int32_t { None = 0, Line = 1, Line2Target = 2, Sin = 3 };

    static constexpr int32_t kSinAmplitude = 2;
    // Radians per second.
    static constexpr float kSinFrequency = 1.0f;

    void Init(const BulletMovementData& moveData, IMovingBullet* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;
    // The trajectory's Init prepares everything.
    void Init(IMovingBullet* bullet) override;
    engine::Vector2 GetDir(int32_t deltaTime) override;
    void ChangeState(EState state);

    EState State() const { return m_State; }

    friend struct movement::LineDiffusionBezierSteps;

private:
    // Ms of the straight start.
    const int32_t m_LineTime = 1000;

    IMovingBullet* m_Bullet = nullptr;
    // Ms; seconds in the sine state.
    float m_CurTime = 0.0f;
    IFighter* m_Target = nullptr;
    // The serial m_Target was registered under: the object is read only while it still is.
    uint32_t m_TargetSrl = 0;
    engine::Vector2 m_BulletInitDir;
    float m_MoveSpeed = 0.0f;
    engine::Vector2 m_TargetPos;
    EState m_State = EState::None;
    engine::Vector2 m_MoveDir;
    engine::Vector2 m_LastPos;
    movement::SineApproach m_Sine;
};

}  // namespace game

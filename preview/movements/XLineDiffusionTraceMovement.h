#pragma once

// LineDiffusionTrace 11 (its own direction rule 11): in the preview it flies straight
// from its start towards ShowSkillBattle::kTargetPos and on past it, keeping the facing
// it had at creation. Its other phases follow a live target, which the preview has not;
// they are never entered and keep the bullet where it is.

#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"
#include "preview/movements/IXBulletMovement.h"

namespace game::NerroBattle {

class XLineDiffusionTraceMovement final : public IXBulletMovement, public IXBulletDirChangement, public IClear {
public:
    enum class EState : int32_t {
        Trace = 0,
        Static = 1,
        FixedDirAccelerate = 2,
        FixedDirRetard = 3,
        TargetDeadLine = 4,
        NoTargetLine = 5,
    };

    void Init(const BulletMovementData& moveData, XBulletLogic* bullet) override;
    // The movement's own Init prepares everything.
    void Init(XBulletLogic* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    engine::Vector2 GetDir(int32_t deltaTime) override;
    void Clear() override;

    void ChangeState(EState state);

    EState State() const { return m_State; }

private:
    float m_MoveSpeed = 0.0f;
    engine::Vector2 m_TargetPos;
    XBulletLogic* m_Bullet = nullptr;
    float m_CurTime = 0.0f;
    engine::Vector2 m_BulletInitDir;
    engine::Vector2 m_MoveDir;
    EState m_State = EState::FixedDirAccelerate;
};

}  // namespace game::NerroBattle

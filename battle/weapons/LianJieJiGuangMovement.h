#pragma once

#include <cstdint>

#include "battle/weapons/IBulletMovement.h"
#include "core/boot/IClear.h"

namespace game {

class IFighter;
class RectShape;

// RouteType 5, the linking laser: a beam from the caster's barrel to one target that
// grows to it at the trajectory's speed; the hit rectangle grows with the drawn beam.
// While the target holds it is announced (BulletTargetChanged) every step; a lost target
// is replaced in the same step by the first fighter in the caster's view within the
// skill's range, and the beam regrows; with none the bullet ends (NoTarget).
class LianJieJiGuangMovement final : public IBulletMovement, public IClear {
public:
    void Init(const BulletMovementData& moveData, IMovingBullet* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;

private:
    void ResetMove();
    void UpdateMove(int32_t deltaTime);
    bool CheckChangeTarget();
    bool TryGetSkillTarget(IFighter*& target);
    bool TryFindNewTarget(IFighter*& target);

    int32_t m_AttackRange = 0;
    IMovingBullet* m_Bullet = nullptr;
    float m_MoveSpeed = 0.0f;
    // Seconds from the gun to the current target, and since the beam last (re)started.
    float m_TotalTime = 0.0f;
    float m_CurTime = 0.0f;
    // The bullet's rectangle; null (logged at Init) for another shape.
    RectShape* m_Shape = nullptr;
};

}  // namespace game

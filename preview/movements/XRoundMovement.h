#pragma once

// Round 13: the bullet circles a centre for SpecialTrajectoryParam[0] ms, starting on
// the circle in its start direction, then flies straight along its facing. The centre is
// the caster's position plus the skill's first bullet offset, taken at set-up, or at
// every step while the bullet follows its caster (SpecialTrajectoryParam[1] whole part
// 1). A following bullet whose caster is gone stays put for that step and circles the
// last centre from then on; one whose caster is gone before it ever took a centre takes
// the caster snapshot's last known position.

#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"
#include "preview/movements/IXBulletMovement.h"

namespace game::movement {
struct RoundSteps;
}

namespace game::NerroBattle {

class XRoundMovement final : public IXBulletMovement, public IClear {
public:
    void Init(const BulletMovementData& moveData, XBulletLogic* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;

private:
    friend struct movement::RoundSteps;

    // The caster's position now (or last known) plus the skill's first bullet offset.
    engine::Vector2 CasterCentre() const;

    // Ms.
    float m_CurveTime = 0.0f;
    XBulletLogic* m_Bullet = nullptr;
    // Ms.
    float m_CurTime = 0.0f;
    engine::Vector2 m_BulletInitDir;
    engine::Vector2 m_RoundCenter;
    // Degrees per second.
    float m_AngleSpeed = 0.0f;
    // Units per second.
    float m_Speed = 0.0f;
    float m_RoundRadius = 0.0f;
    bool m_IsFollow = false;
};

}  // namespace game::NerroBattle

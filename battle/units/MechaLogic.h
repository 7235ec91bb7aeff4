#pragma once

// The robot form of a plane: a skeletal character that faces only left or right. A plane
// of the kind Mecha is a robot for its whole flight (it takes off from its hangar's
// InitPos and lands itself); a Cba2Mecha plane turns into its robot for iSwitchTime ms
// where the aircraft is, and back (at once when it is shot down). Its machine is the
// circling one for behaviour rows of iAIType 5, else the standard one. Pooled; owned by
// its plane.

#include <cstdint>

#include "battle/units/PlaneBase.h"

namespace game {

class MechaLogic final : public PlaneBase {
public:
    // Toward the attack target when there is one (remembered), else the last aim.
    engine::Vector2 CannonDir() const override;
    engine::Vector2 GetBarrelPos() const override;
    void OnDamage() override;
    void Clear() override;
    // After the base step, the robot time; once it is over the plane is asked to switch
    // back every step until it does.
    void Update(int32_t deltaTime) override;
    void Change2SortieState() override;
    void InitConfig() override;
    void InitPosDir() override;
    void InitFsm() override;

    // IPlaneForm
    bool IsMechaForm() const override { return true; }

    // Into the robot where the aircraft is, facing up, for iSwitchTime ms.
    void TransShape();

    int32_t CurTime() const { return m_CurTime; }

private:
    // The unit direction toward the attack target; false when there is none.
    bool TryGetTargetDir(engine::Vector2& dir) const;

    int32_t m_CurTime = 0;
    int32_t m_TargetTime = 0;
    mutable engine::Vector2 m_CannonDir;
};

}  // namespace game

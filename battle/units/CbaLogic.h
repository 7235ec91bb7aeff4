#pragma once

// The aircraft form of a plane: it stands at its hangar's InitPos facing InitDir at a
// sortie, flies under its CbaAiFsm, posts CbaHitOutTimeChanged once a second while it
// flies, and gathers energy (per second of flight or per kill, by the row's iCondition)
// toward the switch into the robot form. Shot down, it flies home instead of dying.
// Pooled; owned by its plane.

#include <cstdint>

#include "battle/units/PlaneBase.h"

namespace game {

class CbaLogic final : public PlaneBase {
public:
    void Clear() override;
    engine::Vector2 CannonDir() const override;
    engine::Vector2 GetBarrelPos() const override;
    void OnDamage() override;
    void Update(int32_t deltaTime) override;
    void Change2SortieState() override;
    void InitConfig() override;
    void InitPosDir() override;
    void InitFsm() override;
    // Subscribes by the row's iCondition: 3 the one-second ticks, 1 the kills.
    void Enter() override;
    void Exit() override;

    // IPlaneForm
    bool IsMechaForm() const override { return false; }

    // Back from the robot form: placed where the plane is, home when it has no hp left.
    void TransShape();
    void OnKillTarget(uint32_t attackerSrl, uint32_t targetSrl);
    void OnHitOutTimeChanged(uint32_t planeSrl);

    int32_t Energy() const { return m_Energy; }

private:
    int32_t Condition() const;

    int32_t m_CurTime = 0;
    int32_t m_Energy = 0;
};

}  // namespace game

#pragma once

// The snapshot of the preview cannon that fired a bullet, which outlives it: the live
// values are read while the preview's registry holds the caster under the serial it had at
// the shot (pooled fighters are cleared to serial 0 and reused under a new one), the last
// values read afterwards. It asks the preview's own registry, never the battle's.
// Pooled; owned by its bullet.

#include <cstdint>

#include "battle/core/EFactionType.h"
#include "battle/core/EFighterType.h"
#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"

namespace game {
class IFighter;
}

namespace game::NerroBattle {

class XSkillCaster final : public IClear {
public:
    void Init(IFighter* caster);
    bool IsExist() const;

    engine::Vector2 GetPos();
    engine::Vector2 GetDir();
    engine::Vector2 GetCannonDir();
    engine::Vector2 GetBarrelPos();
    // For a cannon: the facing of the preview ship that carries it, read while the ship
    // is registered, the last one read afterwards ((0, 0) before any).
    engine::Vector2 GetAirShipDir();

    // The raw reference: valid only while IsExist().
    IFighter* Caster() const { return m_Caster; }
    uint32_t Srl() const { return m_CasterSrl; }
    EFighterType FighterType() const { return m_FighterType; }
    EFactionType FactionType() const { return m_FactionType; }

    void Clear() override;

private:
    IFighter* m_Caster = nullptr;
    uint32_t m_CasterSrl = 0;
    EFighterType m_FighterType = EFighterType::None;
    EFactionType m_FactionType = EFactionType::None;
    engine::Vector2 m_Pos;
    engine::Vector2 m_Dir;
    engine::Vector2 m_CannonDir;
    engine::Vector2 m_BarrelPos;
    uint32_t m_AirShipSrl = 0;
    engine::Vector2 m_AirShipDir;
};

}  // namespace game::NerroBattle

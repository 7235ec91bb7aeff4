#pragma once

#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/physics/Physics2D.h"

namespace game {

// The circle collider of a fighter's buff shield, on the shield layer, which the reflecting
// laser casts against. Made on the fighter's first shield and kept until the fighter is
// cleared, switched on while a shield stands. Its methods are steps of the fighters' own
// hooked methods and carry no hook of their own.
class ShieldCollider {
public:
    // Makes the collider on first use ("ShieldCollider_<srl>", the radius of that first
    // shield), then places it at centre and switches it on.
    void Show(uint32_t srl, float radius, engine::Vector2 centre);
    void MoveTo(engine::Vector2 centre);
    void Hide();
    // A snapshot keeps whether the collider was on and switches it off; loading restores that.
    void SnapSave();
    void SnapLoad();
    // Switched off at once, so later steps of this frame cast no ray against it; the
    // object itself goes at the end of the frame.
    void Clear();

    engine::CircleCollider2D* Collider() const { return m_Collider.get(); }
    bool SavedEnabled() const { return m_SavedEnabled; }

private:
    engine::Ref<engine::CircleCollider2D> m_Collider;
    bool m_SavedEnabled = false;
};

}  // namespace game

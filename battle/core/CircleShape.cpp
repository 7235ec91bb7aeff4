/*
 * Builds the circle on demand: Init only marks it stale, and GetGraphic rebuilds it from the
 * current position and radius when asked.
 */
#include "battle/core/CircleShape.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void CircleShape::Init(engine::Vector2 pos, float radius) {
    HOTFIX_HOOK(methods::CircleShape::Init, void, this, pos, radius);
    SetPos(pos);
    m_Radius = radius;
    IsNeedRecalGraphic = true;
}

void CircleShape::Clear() {
    HOTFIX_HOOK(methods::CircleShape::Clear, void, this);
    ShapeBase::Clear();
    m_Radius = 0.0f;
}

const Circle& CircleShape::GetGraphic() {
    if (IsNeedRecalGraphic) {
        m_Circle = Circle(m_Pos, m_Radius);
        // Until the flag is set again, further calls return the cached circle.
        IsNeedRecalGraphic = false;
    }
    return m_Circle;
}

}  // namespace game

#include "battle/core/CircleShape.h"

namespace game {

void CircleShape::Init(engine::Vector2 pos, float radius) {
    SetPos(pos);
    m_Radius = radius;
    IsNeedRecalGraphic = true;
}

void CircleShape::Clear() {
    ShapeBase::Clear();
    m_Radius = 0.0f;
}

const Circle& CircleShape::GetGraphic() {
    if (IsNeedRecalGraphic) {
        m_Circle = Circle(m_Pos, m_Radius);
        IsNeedRecalGraphic = false;
    }
    return m_Circle;
}

}  // namespace game

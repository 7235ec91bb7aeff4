#include "battle/core/RectShape.h"

namespace game {

namespace {

constexpr float kHeightAllowance = 0.5f;

}  // namespace

void RectShape::Init(engine::Vector2 pos, engine::Vector2 dir, float width, float height, bool isCenterExpand) {
    SetPos(pos);
    SetDir(dir);
    m_Width = width;
    m_Height = height;
    m_IsCenterExpand = isCenterExpand;
    IsNeedRecalGraphic = true;
}

void RectShape::SetHeight(float height) {
    m_Height = height + kHeightAllowance;
    IsNeedRecalGraphic = true;
}

void RectShape::Clear() {
    ShapeBase::Clear();
    m_IsCenterExpand = false;
    m_Height = 0.0f;
    m_Width = 0.0f;
}

const Rectangle& RectShape::GetGraphic() {
    if (IsNeedRecalGraphic) {
        m_Rectangle = m_IsCenterExpand ? Rectangle(m_Width, m_Height, m_Pos, m_Dir)
                                       : Rectangle(m_Dir, m_Pos, m_Width, m_Height);
        IsNeedRecalGraphic = false;
    }
    return m_Rectangle;
}

}  // namespace game

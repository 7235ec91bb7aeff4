/*
 * Builds a rectangle from pose and size when asked and keeps it until one of them changes. The
 * setters store values and raise the dirty flag; GetGraphic rebuilds and returns a reference to
 * the member, whose contents a later rebuild replaces.
 */
#include "battle/core/RectShape.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

constexpr float kHeightAllowance = 0.5f;

}  // namespace

void RectShape::Init(engine::Vector2 pos, engine::Vector2 dir, float width, float height, bool isCenterExpand) {
    HOTFIX_HOOK(methods::RectShape::Init, void, this, pos, dir, width, height, isCenterExpand);
    SetPos(pos);
    SetDir(dir);
    m_Width = width;
    m_Height = height;
    m_IsCenterExpand = isCenterExpand;
    // SetPos and SetDir return early for an unchanged pose, so a change of size or anchor alone
    // needs the flag raised here.
    IsNeedRecalGraphic = true;
}

void RectShape::SetHeight(float height) {
    HOTFIX_HOOK(methods::RectShape::SetHeight, void, this, height);
    m_Height = height + kHeightAllowance;
    IsNeedRecalGraphic = true;
}

void RectShape::Clear() {
    HOTFIX_HOOK(methods::RectShape::Clear, void, this);
    ShapeBase::Clear();
    m_IsCenterExpand = false;
    m_Height = 0.0f;
    m_Width = 0.0f;
}

const Rectangle& RectShape::GetGraphic() {
    if (IsNeedRecalGraphic) {
        // The argument order picks the constructor: size first centres the rectangle on m_Pos,
        // direction first stands it there.
        m_Rectangle =
            m_IsCenterExpand ? Rectangle(m_Width, m_Height, m_Pos, m_Dir) : Rectangle(m_Dir, m_Pos, m_Width, m_Height);
        IsNeedRecalGraphic = false;
    }
    return m_Rectangle;
}

}  // namespace game

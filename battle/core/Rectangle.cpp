/*
 * Computes the axes, corners and centre of an oriented rectangle once, at construction. Both
 * public constructors delegate to the private one for axes and sizes, then place the corners from
 * their own anchor through SetCorners.
 */
#include "battle/core/Rectangle.h"

#include "battle/core/BattleUtils.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

Rectangle::Rectangle(engine::Vector2 dir, float width, float height)
    : m_YAxis(dir.normalized()),
      m_Width(width),
      m_Height(height),
      m_HalfWidth(width / 2.0f),
      m_HalfHeight(height / 2.0f) {
    // The y axis turned 90 degrees clockwise: facing (0, 1) gives (1, 0). It is set in the body
    // because m_XAxis is declared, and so initialised, before m_YAxis.
    m_XAxis = {m_YAxis.y, -m_YAxis.x};
}

Rectangle::Rectangle(engine::Vector2 dir, engine::Vector2 bottomCenter, float width, float height)
    : Rectangle(dir, width, height) {
    // Facing (0, 1) from (0, 0) with width 2 and height 4 gives corners (-1, 0), (1, 0), (-1, 4),
    // (1, 4) and centre (0, 2). A zero facing collapses all of them onto bottomCenter.
    engine::Vector2 top = bottomCenter + m_Height * m_YAxis;
    SetCorners(bottomCenter - m_HalfWidth * m_XAxis, bottomCenter + m_HalfWidth * m_XAxis, top - m_HalfWidth * m_XAxis,
               top + m_HalfWidth * m_XAxis);
    m_Center = (m_LeftBottom + m_RightTop) * 0.5f;
}

Rectangle::Rectangle(float width, float height, engine::Vector2 center, engine::Vector2 dir)
    : Rectangle(dir, width, height) {
    engine::Vector2 left = center - m_HalfWidth * m_XAxis;
    engine::Vector2 right = center + m_HalfWidth * m_XAxis;
    SetCorners(left - m_HalfHeight * m_YAxis, right - m_HalfHeight * m_YAxis, left + m_HalfHeight * m_YAxis,
               right + m_HalfHeight * m_YAxis);
    m_Center = center;
}

void Rectangle::SetCorners(engine::Vector2 leftBottom, engine::Vector2 rightBottom, engine::Vector2 leftTop,
                           engine::Vector2 rightTop) {
    HOTFIX_HOOK(methods::Rectangle::SetCorners, void, this, leftBottom, rightBottom, leftTop, rightTop);
    m_LeftBottom = leftBottom;
    m_RightBottom = rightBottom;
    m_LeftTop = leftTop;
    m_RightTop = rightTop;
    // Runs round the outline, so neighbouring entries share an edge; the parameters come in a
    // different order.
    m_VertexArr = {leftBottom, rightBottom, rightTop, leftTop};
}

AABB Rectangle::GetAABB() const {
    HOTFIX_HOOK(methods::Rectangle::GetAABB, AABB, const_cast<Rectangle*>(this));
    // Which corner is outermost depends on the facing, so all four enter each minimum and maximum.
    return {BattleUtils::Min(m_LeftBottom.x, m_RightBottom.x, m_LeftTop.x, m_RightTop.x),
            BattleUtils::Min(m_LeftBottom.y, m_RightBottom.y, m_LeftTop.y, m_RightTop.y),
            BattleUtils::Max(m_LeftBottom.x, m_RightBottom.x, m_LeftTop.x, m_RightTop.x),
            BattleUtils::Max(m_LeftBottom.y, m_RightBottom.y, m_LeftTop.y, m_RightTop.y)};
}

}  // namespace game

#pragma once

#include <array>

#include "battle/core/AABB.h"
#include "platform/engine/math/Vector2.h"

namespace game {

// An oriented rectangle on the battle plane, fixed at construction. YAxis is the
// normalised facing (zero for a facing of length 1e-5 or less), XAxis the axis to its
// right. VertexArr holds the corners left-bottom, right-bottom, right-top, left-top.
class Rectangle {
public:
    Rectangle() = default;
    // Standing on the midpoint of its bottom edge, extending along dir.
    Rectangle(engine::Vector2 dir, engine::Vector2 bottomCenter, float width, float height);
    // Centred on center.
    Rectangle(float width, float height, engine::Vector2 center, engine::Vector2 dir);

    engine::Vector2 LeftBottom() const { return m_LeftBottom; }
    engine::Vector2 RightBottom() const { return m_RightBottom; }
    engine::Vector2 LeftTop() const { return m_LeftTop; }
    engine::Vector2 RightTop() const { return m_RightTop; }
    engine::Vector2 Center() const { return m_Center; }
    engine::Vector2 XAxis() const { return m_XAxis; }
    engine::Vector2 YAxis() const { return m_YAxis; }
    float Width() const { return m_Width; }
    float Height() const { return m_Height; }
    float HalfWidth() const { return m_HalfWidth; }
    float HalfHeight() const { return m_HalfHeight; }
    const std::array<engine::Vector2, 4>& VertexArr() const { return m_VertexArr; }

    AABB GetAABB() const;

private:
    Rectangle(engine::Vector2 dir, float width, float height);
    void SetCorners(engine::Vector2 leftBottom, engine::Vector2 rightBottom, engine::Vector2 leftTop,
                    engine::Vector2 rightTop);

    engine::Vector2 m_LeftBottom;
    engine::Vector2 m_RightBottom;
    engine::Vector2 m_LeftTop;
    engine::Vector2 m_RightTop;
    engine::Vector2 m_Center;
    engine::Vector2 m_XAxis;
    engine::Vector2 m_YAxis;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    float m_HalfWidth = 0.0f;
    float m_HalfHeight = 0.0f;
    std::array<engine::Vector2, 4> m_VertexArr{};
};

}  // namespace game

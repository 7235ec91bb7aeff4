#pragma once

#include "battle/core/Rectangle.h"
#include "battle/core/ShapeBase.h"

namespace game {

// An oriented rectangle whose position is its centre (centre-expand) or the middle of
// its bottom edge.
class RectShape final : public ShapeBase {
public:
    void Init(engine::Vector2 pos, engine::Vector2 dir, float width, float height, bool isCenterExpand);
    // The stretching lasers set their beam length here; the rectangle gets 0.5 more.
    void SetHeight(float height);

    EShapeType ShapeType() const override { return EShapeType::Rect; }
    void Clear() override;

    const Rectangle& GetGraphic();

private:
    bool m_IsCenterExpand = false;
    float m_Height = 0.0f;
    float m_Width = 0.0f;
    Rectangle m_Rectangle;
};

}  // namespace game

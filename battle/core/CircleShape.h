/*
 * Caches a Circle made from the base's position and its own radius, and hands it out by reference.
 */
#pragma once

#include "battle/core/Circle.h"
#include "battle/core/ShapeBase.h"

namespace game {

class CircleShape final : public ShapeBase {
public:
    void Init(engine::Vector2 pos, float radius);

    EShapeType ShapeType() const override { return EShapeType::Circle; }
    void Clear() override;

    const Circle& GetGraphic();

private:
    float m_Radius = 0.0f;
    Circle m_Circle;
};

}  // namespace game

#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/template/SerializedFields.h"

namespace game {

// Draws the cubic curve through four transforms (x and y of their positions) with the
// line renderer of its own object, every frame.
class BezierShower : public engine::Behaviour, public engine::ISerializedFields {
public:
    // Takes the line renderer and makes it use world coordinates; what is missing for
    // drawing is written to the error log once, here.
    void Start() override;
    // m_PointsCount + 1 points from m_Start to m_End.
    void Update() override;
    engine::Vector2 GetPos(float t);

    // {"m_Start" | "m_BezierP1" | "m_BezierP2" | "m_End": {"object": path},
    //  "m_PointsCount": n}.
    void ReadFields(const engine::FieldReader& fields) override;

private:
    bool CanDraw() const;

    engine::Ref<engine::Transform> m_Start;
    engine::Ref<engine::Transform> m_BezierP1;
    engine::Ref<engine::Transform> m_BezierP2;
    engine::Ref<engine::Transform> m_End;
    int32_t m_PointsCount = 100;
    engine::Ref<engine::LineRenderer> m_LineRenderer;
    engine::Vector2 m_P1;
    engine::Vector2 m_P2;
    engine::Vector2 m_P3;
    engine::Vector2 m_P4;
};

}  // namespace game

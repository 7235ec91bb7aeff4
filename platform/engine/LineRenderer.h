#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Renderer.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// A polyline through points, in world space or in the transform's local space.
class LineRenderer final : public Renderer {
public:
    bool useWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool value) { m_UseWorldSpace = value; }

    int32_t positionCount() const { return static_cast<int32_t>(m_Positions.size()); }
    // New points are (0, 0, 0); a negative count is taken as 0.
    void SetPositionCount(int32_t count);
    // Outside 0..positionCount-1 an error is logged and nothing changes ((0, 0, 0) read).
    void SetPosition(int32_t index, Vector3 position);
    Vector3 GetPosition(int32_t index) const;
    // Replaces every point; the count follows.
    void SetPositions(const std::vector<Vector3>& positions) { m_Positions = positions; }
    const std::vector<Vector3>& GetPositions() const { return m_Positions; }

    float startWidth() const { return m_StartWidth; }
    void SetStartWidth(float value) { m_StartWidth = value; }
    float endWidth() const { return m_EndWidth; }
    void SetEndWidth(float value) { m_EndWidth = value; }
    Color startColor() const { return m_StartColor; }
    void SetStartColor(Color value) { m_StartColor = value; }
    Color endColor() const { return m_EndColor; }
    void SetEndColor(Color value) { m_EndColor = value; }

    // The renderer's fields and {"useWorldSpace": bool, "startWidth": f, "endWidth": f,
    // "positionCount": n}.
    void ReadFields(const FieldReader& fields) override;

private:
    bool m_UseWorldSpace = true;
    float m_StartWidth = 1.0f;
    float m_EndWidth = 1.0f;
    Color m_StartColor = Color::white();
    Color m_EndColor = Color::white();
    std::vector<Vector3> m_Positions;
};

}  // namespace engine

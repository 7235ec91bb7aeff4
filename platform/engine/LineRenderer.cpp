/*
 * Keeps the points of a line, with bounds-checked access by index, and loads the line's settings
 * from serialized fields. The position count must be set before single points are, since
 * SetPosition never grows the list.
 */
#include "platform/engine/LineRenderer.h"

#include <algorithm>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Debug.h"

namespace engine {
namespace {

// Runs during static initialisation, so the factory knows the type by name without a call from
// elsewhere.
const bool kRegistered = [] {
    ComponentFactory::Register<LineRenderer>("LineRenderer");
    return true;
}();

}  // namespace

// Shrinking drops points from the end and growing keeps the existing ones. The clamp comes before
// the cast, as -1 would become a huge size.
void LineRenderer::SetPositionCount(int32_t count) { m_Positions.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int32_t index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogErrorFormat("LineRenderer.SetPosition: index {0} out of bounds (positionCount {1})", index,
                              positionCount());
        return;
    }
    m_Positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int32_t index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogErrorFormat("LineRenderer.GetPosition: index {0} out of bounds (positionCount {1})", index,
                              positionCount());
        return Vector3::zero();
    }
    return m_Positions[static_cast<size_t>(index)];
}

void LineRenderer::ReadFields(const FieldReader& fields) {
    Renderer::ReadFields(fields);
    fields.Read("useWorldSpace", m_UseWorldSpace);
    fields.Read("startWidth", m_StartWidth);
    fields.Read("endWidth", m_EndWidth);
    // Without the field, the present points stay as they are.
    if (int32_t count = 0; fields.Read("positionCount", count)) SetPositionCount(count);
}

}  // namespace engine

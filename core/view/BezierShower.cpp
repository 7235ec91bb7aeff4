/*
 * Samples a cubic curve every frame and writes the samples to a line renderer as a chain of
 * straight segments. Update first copies the four transforms' positions into m_P1 to m_P4, and
 * GetPos computes from these copies, so a call from outside sees the points of the last drawn
 * frame. The line renderer is looked up in Start alone, while CanDraw is asked again in each
 * Update.
 */
#include "core/view/BezierShower.h"

#include "core/log/Log.h"
#include "core/view/ViewMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::BezierShower;

using engine::Vector2;

Vector2 PlanePosition(const engine::Transform& transform) {
    const engine::Vector3 position = transform.position();
    return Vector2(position.x, position.y);
}

// A field without an object gives null, which later makes CanDraw refuse instead of failing here.
engine::Transform* TransformField(const engine::FieldReader& fields, const char* name) {
    engine::GameObject* object = fields.ObjectField(name);
    return object != nullptr ? object->transform() : nullptr;
}

}  // namespace

void BezierShower::Start() {
    HOTFIX_HOOK(Method::Start, void, this);
    m_LineRenderer = GetComponent<engine::LineRenderer>();
    if (m_LineRenderer) m_LineRenderer->SetUseWorldSpace(true);
    if (!CanDraw()) {
        Log::err("BezierShower: " + name() + " needs a LineRenderer, its four points and a point count above 0");
    }
}

void BezierShower::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    if (!CanDraw()) return;
    m_P1 = PlanePosition(*m_Start);
    m_P2 = PlanePosition(*m_BezierP1);
    m_P3 = PlanePosition(*m_BezierP2);
    m_P4 = PlanePosition(*m_End);
    // One point more than there are segments; the count is set first so that every index written
    // below exists.
    m_LineRenderer->SetPositionCount(m_PointsCount + 1);
    for (int32_t i = 0; i <= m_PointsCount; ++i) {
        // With 100 segments, i = 25 gives t = 0.25, and the ends give exactly 0 and 1. CanDraw has
        // made sure that the divisor is above 0.
        const Vector2 point = GetPos(static_cast<float>(i) / static_cast<float>(m_PointsCount));
        m_LineRenderer->SetPosition(i, engine::Vector3(point.x, point.y, 0.0f));
    }
}

Vector2 BezierShower::GetPos(float t) {
    HOTFIX_HOOK(Method::GetPos, Vector2, this, t);
    const float u = 1.0f - t;
    // The four weights add up to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125. At t = 0
    // only m_P1 counts and at t = 1 only m_P4, while the middle two merely pull the curve towards
    // them.
    return m_P1 * (u * u * u) + m_P2 * (3.0f * t * u * u) + m_P3 * (3.0f * t * t * u) + m_P4 * (t * t * t);
}

void BezierShower::ReadFields(const engine::FieldReader& fields) {
    m_Start = TransformField(fields, "m_Start");
    m_BezierP1 = TransformField(fields, "m_BezierP1");
    m_BezierP2 = TransformField(fields, "m_BezierP2");
    m_End = TransformField(fields, "m_End");
    fields.Read("m_PointsCount", m_PointsCount);
}

bool BezierShower::CanDraw() const {
    return m_LineRenderer && m_Start && m_BezierP1 && m_BezierP2 && m_End && m_PointsCount > 0;
}

}  // namespace game

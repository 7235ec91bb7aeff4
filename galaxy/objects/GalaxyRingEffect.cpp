/*
 * Hangs a ring effect on a selection circle, either fixed at its centre or orbiting on a pivot.
 * SetData builds the arrangement and keeps the moving object in m_circleEffect, which Update turns
 * and Clear destroys.
 */
#include "galaxy/objects/GalaxyRingEffect.h"

#include "galaxy/objects/GalaxyFleetMethodNumbers.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyRingEffect;
using engine::Vector3;

void GalaxyRingEffect::SetData(engine::Transform* parent, const CSV::CSVStarRingSkinConfig& cfg,
                               float totalCircleSize) {
    HOTFIX_HOOK(Method::SetData, void, this, parent, hotfix::Opaque(&cfg), totalCircleSize);
    m_Parent = parent;
    nType = cfg.iType;
    engine::Transform* effect = transform();
    if (nType == 0) {
        engine::GameObject* pivot = engine::GameObject::Create("ringPivot");
        pivot->transform()->SetParent(parent, false);
        pivot->transform()->SetLocalPosition(Vector3::zero());
        pivot->transform()->SetLocalScale(Vector3::one());
        effect->SetParent(pivot->transform(), false);
        // Cancels the circle's own scale: with a circle size of 4 the effect gets 0.25 and shows
        // at 1. A size of zero would divide by zero, so it falls back to 1.
        effect->SetLocalScale(Vector3::one() * (totalCircleSize != 0.0f ? 1.0f / totalCircleSize : 1.0f));
        effect->SetLocalRotation(engine::Quaternion::identity());
        effect->SetLocalPosition(Vector3(8.5f, 0.0f, 0.0f));
        // Keeping the pivot is enough for Clear, because destroying it takes the effect below it
        // along.
        m_circleEffect = pivot;
        return;
    }
    effect->SetParent(parent, false);
    effect->SetLocalScale(Vector3::one());
    effect->SetLocalRotation(engine::Quaternion::identity());
    effect->SetLocalPosition(Vector3::zero());
    m_circleEffect = gameObject();
}

void GalaxyRingEffect::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    engine::GameObject* pivot = m_circleEffect.get();
    engine::Transform* parent = m_Parent.get();
    if (nType != 0 || pivot == nullptr || parent == nullptr) return;
    // The pivot lies on the parent's position, so it only spins and swings its child round. At 50
    // degrees a second a full orbit takes 7.2 seconds.
    pivot->transform()->RotateAround(parent->position(), Vector3(0.0f, 0.0f, 1.0f), speed * engine::Time::deltaTime());
}

void GalaxyRingEffect::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    if (engine::GameObject* moving = m_circleEffect.get()) engine::Object::Destroy(moving);
    m_circleEffect = nullptr;
}

}  // namespace game

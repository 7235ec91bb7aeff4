/*
 * Picks a graphic's material and runs the cross-fade of its canvas alpha. CrossFadeAlpha records a
 * fade and asks for updates, Update advances it, and SetCanvasRendererAlpha ends it and stops the
 * updates. The last step of a fade goes through that same setter.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/Lifecycle.h"

namespace engine {

Material* Graphic::material() const {
    if (Material* own = m_Material.get()) return own;
    return defaultGraphicMaterial();
}

Material* Graphic::defaultGraphicMaterial() {
    static Ref<Material> standard;
    // Made on first use, and again if the shared material was destroyed.
    if (!standard) {
        standard = NewObject<Material>("UI/Default");
        standard->SetName("Default UI Material");
    }
    return standard.get();
}

bool Graphic::IsRaycastLocationValid(Vector2 /*screenPoint*/) const { return true; }

void Graphic::SetCanvasRendererAlpha(float alpha) {
    m_Fade.running = false;
    BehaviourAccess::SetUpdateWanted(*this, false);
    m_CanvasAlpha = alpha;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    if (duration <= 0.0f || !gameObject()->activeInHierarchy()) {
        SetCanvasRendererAlpha(alpha);
        return;
    }
    // Starts from the current alpha, so replacing a fade halfway causes no jump.
    m_Fade = Fade{true, ignoreTimeScale, m_CanvasAlpha, alpha, duration, 0.0f};
    BehaviourAccess::SetUpdateWanted(*this, true);
}

void Graphic::Update() {
    if (!m_Fade.running) return;
    m_Fade.elapsed += m_Fade.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Lands exactly on the target, however far the last frame ran past the duration.
    if (m_Fade.elapsed >= m_Fade.duration) {
        SetCanvasRendererAlpha(m_Fade.to);
        return;
    }
    // A fade from 1 to 0 over 2 seconds, 0.5 seconds in, gives 0.75.
    m_CanvasAlpha = Mathf::Lerp(m_Fade.from, m_Fade.to, m_Fade.elapsed / m_Fade.duration);
}

void Graphic::ReadFields(const FieldReader& fields) {
    fields.Read("color", m_Color);
    fields.Read("raycastTarget", m_RaycastTarget);
    if (fields.Has("material")) SetMaterial(fields.AssetField<Material>("material"));
}

}  // namespace engine

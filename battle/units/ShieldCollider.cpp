/*
 * Keeps one engine circle collider for a fighter and toggles it instead of making a new one per
 * shield. Show creates it when needed; before that, MoveTo, Hide and SnapLoad do nothing. SnapSave
 * and SnapLoad work as a pair around one saved flag.
 */
#include "battle/units/ShieldCollider.h"

#include <fmt/format.h>

#include "battle/units/ShieldLayer.h"
#include "battle/units/UnitsMethodNumbers.h"
#include "platform/engine/GameObject.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::ShieldCollider;

void ShieldCollider::Show(uint32_t srl, float radius, engine::Vector2 centre) {
    HOTFIX_HOOK(Method::Show, void, hotfix::Opaque(this), srl, radius, centre);
    if (!m_Collider) {
        engine::GameObject* colliderObject = engine::GameObject::Create(fmt::format("ShieldCollider_{0}", srl));
        colliderObject->SetLayer(ShieldLayer());
        auto* collider = colliderObject->AddComponent<engine::CircleCollider2D>();
        collider->SetRadius(radius);
        m_Collider = collider;
    }
    // Moved before it is switched on, so a collider that was off does not come back at the
    // previous shield's place.
    MoveTo(centre);
    m_Collider->SetEnabled(true);
}

void ShieldCollider::MoveTo(engine::Vector2 centre) {
    HOTFIX_HOOK(Method::MoveTo, void, hotfix::Opaque(this), centre);
    if (engine::CircleCollider2D* collider = m_Collider.get()) {
        collider->transform()->SetPosition(engine::Vector3(centre.x, centre.y, 0.0f));
    }
}

void ShieldCollider::Hide() {
    HOTFIX_HOOK(Method::Hide, void, hotfix::Opaque(this));
    if (engine::CircleCollider2D* collider = m_Collider.get()) {
        collider->SetEnabled(false);
    }
}

void ShieldCollider::SnapSave() {
    HOTFIX_HOOK(Method::SnapSave, void, hotfix::Opaque(this));
    engine::CircleCollider2D* collider = m_Collider.get();
    // Read before Hide, which would turn the answer to false. Without a collider false is saved,
    // and a second save with no load or Show in between also records false.
    m_SavedEnabled = collider != nullptr && collider->enabled();
    Hide();
}

void ShieldCollider::SnapLoad() {
    HOTFIX_HOOK(Method::SnapLoad, void, hotfix::Opaque(this));
    if (engine::CircleCollider2D* collider = m_Collider.get()) {
        collider->SetEnabled(m_SavedEnabled);
    }
}

void ShieldCollider::Clear() {
    HOTFIX_HOOK(Method::Clear, void, hotfix::Opaque(this));
    if (engine::CircleCollider2D* collider = m_Collider.get()) {
        collider->SetEnabled(false);
        engine::Object::Destroy(collider->gameObject());
    }
    // Dropped at once although the object lives until the end of the frame, so a Show in the same
    // frame makes a new collider instead of reusing the one about to go.
    m_Collider = nullptr;
    m_SavedEnabled = false;
}

}  // namespace game

#include "battle/units/ShieldCollider.h"

#include <fmt/format.h>

#include "battle/units/ShieldLayer.h"
#include "platform/engine/GameObject.h"

namespace game {

void ShieldCollider::Show(uint32_t srl, float radius, engine::Vector2 centre) {
    if (!m_Collider) {
        engine::GameObject* colliderObject = engine::GameObject::Create(fmt::format("ShieldCollider_{0}", srl));
        colliderObject->SetLayer(ShieldLayer());
        auto* collider = colliderObject->AddComponent<engine::CircleCollider2D>();
        collider->SetRadius(radius);
        m_Collider = collider;
    }
    MoveTo(centre);
    m_Collider->SetEnabled(true);
}

void ShieldCollider::MoveTo(engine::Vector2 centre) {
    if (engine::CircleCollider2D* collider = m_Collider.get()) {
        collider->transform()->SetPosition(engine::Vector3(centre.x, centre.y, 0.0f));
    }
}

void ShieldCollider::Hide() {
    if (engine::CircleCollider2D* collider = m_Collider.get()) {
        collider->SetEnabled(false);
    }
}

void ShieldCollider::SnapSave() {
    engine::CircleCollider2D* collider = m_Collider.get();
    m_SavedEnabled = collider != nullptr && collider->enabled();
    Hide();
}

void ShieldCollider::SnapLoad() {
    if (engine::CircleCollider2D* collider = m_Collider.get()) {
        collider->SetEnabled(m_SavedEnabled);
    }
}

void ShieldCollider::Clear() {
    if (engine::CircleCollider2D* collider = m_Collider.get()) {
        collider->SetEnabled(false);
        engine::Object::Destroy(collider->gameObject());
    }
    m_Collider = nullptr;
    m_SavedEnabled = false;
}

}  // namespace game

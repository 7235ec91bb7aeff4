#include "platform/engine/ui/VerticalLayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Arrange() {
    Transform* own = transform();
    float below = 0.0f;
    for (int32_t i = 0; i < own->childCount(); ++i) {
        Transform* child = own->GetChild(i);
        if (!child->gameObject()->activeSelf() || !child->isRectTransform()) continue;
        auto* rect = static_cast<RectTransform*>(child);
        const Vector2 at{rect->anchoredPosition().x, -below};
        if (rect->anchoredPosition() != at) rect->SetAnchoredPosition(at);
        below += rect->rect().height + m_Spacing;
    }
}

void VerticalLayoutGroup::ReadFields(const FieldReader& fields) { fields.Read("spacing", m_Spacing); }

}  // namespace engine

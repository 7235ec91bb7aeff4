#pragma once

// The star-ring effect on a main ship's selection circle. Type 0 orbits: the effect sits
// 8.5 units out on a pivot that turns about the circle at `speed` degrees a second; any
// other type sits on the circle itself.

#include <cstdint>

#include "config/tables/CSVStarRingSkinConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace game {

class GalaxyRingEffect : public engine::Behaviour {
public:
    void SetData(engine::Transform* parent, const CSV::CSVStarRingSkinConfig& cfg, float totalCircleSize);
    void Update() override;
    // Destroys the moving object (the pivot, or the effect itself).
    void Clear();

    engine::GameObject* circleEffect() const { return m_circleEffect.get(); }

    std::int32_t nType = 1;
    float speed = 50.0f;

private:
    engine::Ref<engine::GameObject> m_circleEffect;
    engine::Ref<engine::Transform> m_Parent;
};

}  // namespace game

#pragma once

// Keeps a UI element over a scene object or point, once per frame after everything else
// has moved: the point is converted to UI units from the screen's centre through the
// camera (the main camera when the element was made).

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace game {

class FollowTargetUI : public engine::Behaviour {
public:
    // z = -999: no point.
    engine::Vector3 followPos{0.0f, 0.0f, -999.0f};
    // Followed in preference to the point when set.
    engine::Ref<engine::Transform> followTarget;
    engine::Vector3 offset;
    engine::Ref<engine::Camera> curCamera;
    engine::Ref<engine::RectTransform> rect;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    void SetCamera(engine::Camera* camera);

    void Awake() override;
    void LateUpdate() override;
};

}  // namespace game

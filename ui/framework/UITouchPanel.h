#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Component.h"

namespace UI {

// The guide's full-screen touch layer: each new press plays the touch effect where it
// lands (once per press) and takes away the hand effect that Lua shows at a point.
class UITouchPanel : public engine::Behaviour {
public:
    bool m_isUp = true;
    engine::Ref<engine::RectTransform> m_rect;
    engine::Ref<engine::Camera> m_uiCamera;
    engine::Ref<engine::ParticleSystem> m_dragEffect;
    engine::Ref<engine::ParticleSystem> m_handEffect;

    void Awake() override;
    void Update() override;
    // Shows the hand effect at the local point less (50, 50), or hides it.
    void SetHandEffectShow(bool isShow, float x, float y);
    void SetDragEffectPos();
    void PlayEffect();
    engine::Camera* GetCamera();

private:
    engine::ParticleSystem* DragEffect();
    engine::ParticleSystem* HandEffect();
};

}  // namespace UI

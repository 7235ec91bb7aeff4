#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/tween/Tween.h"

namespace UI {

// Clips the particle effects under a UI element to the element's rectangle: the area
// in world units is handed to every material of the particle renderers below it as
// "_MaskArea", again whenever the element moves.
class ParticleClipMask : public engine::Behaviour {
public:
    engine::Vector4 m_Area;
    engine::Vector3 m_LastPos;
    std::vector<engine::Ref<engine::Renderer>> m_Renders;

    void Awake() override;
    void Update() override;
    void InitParticleMaskArea();
    void CalMaskArea();
};

// Turns an image smoothly about z to an angle.
class ImageRotator : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> _targetImage;
    float _currentRotation = 0.0f;
    std::shared_ptr<tween::Tween> _activeTween;

    void Init(float initialAngle);
    // Drops a running turn (not completed) and turns from where it is, ease-out.
    void RotateToAngle(float targetAngle, float duration);
    void RotateByAngle(float addAngle, float duration);
    void OnDestroy() override;

private:
    void Apply(float angle);
};

// A research icon: a turning background and a level-up arrow bobbing 5 units about
// where it started, in steps per frame.
class UIResearch : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_bg;
    engine::Ref<engine::Transform> m_imgUp;
    engine::Quaternion vector3;
    engine::Vector3 vector31;
    float initV3UpY = 0.0f;
    float initV3DownY = 0.0f;
    bool isUp = true;

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace UI

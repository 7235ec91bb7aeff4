#pragma once

#include <array>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/bundle/Material.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/ui/Canvas.h"

namespace UI {

// What the two hole masks of the guide share: the canvas and target, the hole's centre
// written as "_Center", and the conversion of a screen point into the canvas.
class GuideMaskBase : public engine::Behaviour {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> target;
    std::array<engine::Vector3, 4> _corners{};
    engine::Vector4 _center;
    engine::Ref<engine::Material> _material;
    float _shrinkTime = 0.2f;

    // Keeps the target and opens the hole to the whole canvas, to shrink back to it.
    void SetTarget(engine::RectTransform* value);
    virtual void RefreshMask() = 0;

    // The point's x and y as a screen position, in the local space of the canvas's
    // rectangle, through the canvas object's camera (none for an overlay canvas).
    static engine::Vector2 WorldToCanvasPos(engine::Canvas* canvas, engine::Vector3 world);

protected:
    // The canvas of the UI root; the target's corners and the hole's centre in it, the
    // centre written to the material. False when there is no canvas or target.
    bool MeasureTarget();
    // The canvas rectangle's corners in its own space.
    std::array<engine::Vector2, 4> CanvasCorners() const;
    // One smoothing step of a value towards its target at the fixed 0.02 s; true (and
    // stored) when it moved beyond float tolerance.
    bool Shrink(float& current, float target, float& velocity) const;
    engine::Material* MaskMaterial();

private:
    std::unique_ptr<engine::Material> m_OwnMaterial;
};

// The rectangular hole: half width "_SliderX" and half height "_SliderY".
class RectGuidamceController : public GuideMaskBase {
public:
    float _targetOffsetX = 0.0f;
    float _targetOffsetY = 0.0f;
    float _currentOffsetX = 0.0f;
    float _currentOffsetY = 0.0f;
    float _shrinkVelocityX = 0.0f;
    float _shrinkVelocityY = 0.0f;

    void RefreshMask() override;
    void Update() override;
};

// The circular hole: radius "_Slider".
class CircleGuideceController : public GuideMaskBase {
public:
    float _radius = 0.0f;
    float _currentRadius = 0.0f;
    float _shrinkVelocity = 0.0f;

    void RefreshMask() override;
    void Update() override;
};

}  // namespace UI

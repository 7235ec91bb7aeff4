/*
 * Drives the hole that closes in on the guide's target. SetTarget calls the subclass's
 * RefreshMask, which gets the hole's centre from MeasureTarget, computes the final size and opens
 * the current size to cover the canvas. Update then takes one Shrink step per frame and writes a
 * value that moved to the material. Positions and sizes are in the root canvas's local space, and
 * the material found by MaskMaterial carries them to the image.
 */
#include "ui/framework/GuideMasks.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/Image.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::GuideMaskBase;
using RectMethod = game::methods::RectGuidamceController;
using CircleMethod = game::methods::CircleGuideceController;

constexpr float kFixedStep = 0.02f;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<RectGuidamceController>("RectGuidamceController");
    engine::ComponentFactory::Register<CircleGuideceController>("CircleGuideceController");
    return true;
}();

float Distance(engine::Vector2 a, engine::Vector2 b) { return engine::Vector2::Distance(a, b); }

}  // namespace

void GuideMaskBase::SetTarget(engine::RectTransform* value) {
    HOTFIX_HOOK(Method::SetTarget, void, this, value);
    target = value;
    RefreshMask();
}

engine::Vector2 GuideMaskBase::WorldToCanvasPos(engine::Canvas* canvas, engine::Vector3 world) {
    HOTFIX_HOOK(Method::WorldToCanvasPos, engine::Vector2, canvas, world);
    engine::Vector2 local;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(canvas->transform());
    if (rect == nullptr) return local;
    const engine::Camera* camera = canvas->GetComponent<engine::Camera>();
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {world.x, world.y}, camera, local);
    return local;
}

// Finds the material once and keeps it, so a material given to the image later is not noticed.
// Null without an Image, which callers must allow for.
engine::Material* GuideMaskBase::MaskMaterial() {
    if (_material) return _material.get();
    auto* image = GetComponent<engine::Image>();
    if (image == nullptr) return nullptr;
    // Parameters on the shared default material would reach every image.
    if (image->material() == engine::Graphic::defaultGraphicMaterial()) {
        // m_OwnMaterial owns the new material, so it lives as long as this component. It is put on
        // the image before the image's material is read back below.
        m_OwnMaterial = std::make_unique<engine::Material>("UI/GuideMask");
        image->SetMaterial(m_OwnMaterial.get());
    }
    _material = image->material();
    return _material.get();
}

bool GuideMaskBase::MeasureTarget() {
    game::UIRoot* root = game::UIRoot::GetInstance();
    canvas = root != nullptr ? root->GetRootCanvas() : nullptr;
    // On failure the corners and centre of the last measurement stay, and RefreshMask stops.
    if (!canvas || !target) return false;
    const std::array<engine::Vector3, 4> world = target->GetWorldCorners();
    for (std::size_t i = 0; i < world.size(); ++i) {
        const engine::Vector2 point = WorldToCanvasPos(canvas.get(), world[i]);
        _corners[i] = {point.x, point.y, 0.0f};
    }
    // Corners 0 and 2 are opposite, so halfway between them is the middle: (100, 200) and (300,
    // 260) give (200, 230).
    const engine::Vector3 middle{world[0].x + (world[2].x - world[0].x) * 0.5f,
                                 world[0].y + (world[2].y - world[0].y) * 0.5f, 0.0f};
    const engine::Vector2 centre = WorldToCanvasPos(canvas.get(), middle);
    _center = {centre.x, centre.y, 0.0f, 0.0f};
    if (engine::Material* material = MaskMaterial()) material->SetVector("_Center", _center);
    return true;
}

// Uses canvas without a test, so it may run only after MeasureTarget has returned true.
std::array<engine::Vector2, 4> GuideMaskBase::CanvasCorners() const {
    std::array<engine::Vector2, 4> corners{};
    const auto* rect = dynamic_cast<const engine::RectTransform*>(canvas->transform());
    if (rect == nullptr) return corners;
    const std::array<engine::Vector3, 4> world = rect->GetWorldCorners();
    for (std::size_t i = 0; i < world.size(); ++i) corners[i] = WorldToCanvasPos(canvas.get(), world[i]);
    return corners;
}

bool GuideMaskBase::Shrink(float& current, float targetValue, float& velocity) const {
    // velocity carries the motion from one frame to the next, so each shrinking value needs its
    // own. The pace follows the frame rate, not real time: a smoothing time of 0.2 spans 10 steps,
    // about 0.17 s at 60 frames a second and 0.33 s at 30.
    const float next = engine::Mathf::SmoothDamp(current, targetValue, velocity, _shrinkTime,
                                                 std::numeric_limits<float>::infinity(), kFixedStep);
    if (engine::Mathf::Approximately(next, current)) return false;
    current = next;
    return true;
}

void RectGuidamceController::RefreshMask() {
    HOTFIX_HOOK(RectMethod::RefreshMask, void, this);
    if (!MeasureTarget()) return;
    // Corners run round the rectangle, so 0 to 3 is its width and 0 to 1 its height: a 60 by 80
    // target gives 30 and 40.
    _targetOffsetX = Distance({_corners[0].x, _corners[0].y}, {_corners[3].x, _corners[3].y}) * 0.5f;
    _targetOffsetY = Distance({_corners[0].x, _corners[0].y}, {_corners[1].x, _corners[1].y}) * 0.5f;
    const engine::Vector2 centre{_center.x, _center.y};
    const std::array<engine::Vector2, 4> corners = CanvasCorners();
    // Corners 0 and 2 set X, 1 and 3 set Y. Each pair is opposite, so the farther corner is at
    // least as far away as either edge in that direction. On a 1080 by 1920 canvas with the hole
    // in the middle both become about 1101, beyond the 540 and 960 needed. A size still shrinking
    // is only ever raised here.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        float& offset = i % 2 == 0 ? _currentOffsetX : _currentOffsetY;
        offset = std::max(offset, Distance(corners[i], centre));
    }
    if (engine::Material* material = MaskMaterial()) {
        material->SetFloat("_SliderX", _currentOffsetX);
        material->SetFloat("_SliderY", _currentOffsetY);
    }
}

void RectGuidamceController::Update() {
    HOTFIX_HOOK(RectMethod::Update, void, this);
    engine::Material* material = MaskMaterial();
    // Shrink stands first in the condition so that the value moves on even without a material.
    if (Shrink(_currentOffsetX, _targetOffsetX, _shrinkVelocityX) && material)
        material->SetFloat("_SliderX", _currentOffsetX);
    if (Shrink(_currentOffsetY, _targetOffsetY, _shrinkVelocityY) && material)
        material->SetFloat("_SliderY", _currentOffsetY);
}

void CircleGuideceController::RefreshMask() {
    HOTFIX_HOOK(CircleMethod::RefreshMask, void, this);
    if (!MeasureTarget()) return;
    // Half the diagonal, so the circle encloses the target: 60 by 80 gives 50.
    _radius = Distance({_corners[0].x, _corners[0].y}, {_corners[2].x, _corners[2].y}) * 0.5f;
    const engine::Vector2 centre{_center.x, _center.y};
    for (const engine::Vector2& corner : CanvasCorners())
        _currentRadius = std::max(_currentRadius, Distance(corner, centre));
    if (engine::Material* material = MaskMaterial()) material->SetFloat("_Slider", _currentRadius);
}

void CircleGuideceController::Update() {
    HOTFIX_HOOK(CircleMethod::Update, void, this);
    // Once the radius settles, Shrink returns false and the material is left alone.
    if (Shrink(_currentRadius, _radius, _shrinkVelocity)) {
        if (engine::Material* material = MaskMaterial()) material->SetFloat("_Slider", _currentRadius);
    }
}

}  // namespace UI

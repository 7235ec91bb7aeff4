#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/tasks/Task.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIGaussianBlur.h"

namespace UI {

// A Lua popup with an optional frosted backdrop and a pop-in scale animation.
class DPopup : public game::UIBase {
public:
    engine::Ref<engine::GameObject> m_BlurBgImageGo;
    engine::Ref<engine::RawImage> m_RawImage;
    engine::Ref<game::UIGaussianBlur> m_GaussianBlur;

    // The backdrop "BlurBg" as the popup's first child, of the UI root's size.
    void InitBackGoundBlurBg();
    // Snapshots the screen without the backdrop itself, then shows it.
    void CaptureBlurBg();
    void PostCaptureBlurBg();
    // Keeps the layer; a click on the popup stops there.
    void SetLayer(DLayer* value) override;
    float Show() override;
    float Hide() override;
    void SetLayerOpen(bool isMask);
    // Scale to 1.05 over 0.2 s, wait 0.2 s, back to 1 over 0.2 s.
    tasks::Task<> ShowPop();
};

// A hint placed beside the pointer, kept inside the UI area.
class DTips : public game::UIBase {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector2 size;
    engine::Ref<engine::RectTransform> rootLayerRect;

    void Awake() override;
    void ShowPosInRect();
};

// A tip that follows a point of the 3D scene: a skeleton bone, a target, a point, or a
// fixed position ((x, -999) is none); parked at (-9999, -9999) while hidden. It keeps
// none of the Lua screen base's set-up.
class D3To2Tips : public game::UIBase {
public:
    static constexpr float kNoFollowY = -999.0f;

    engine::Vector3 followPos{0.0f, kNoFollowY, 0.0f};
    engine::Ref<engine::Transform> followTarget;
    engine::Vector3 targetPos;
    engine::Ref<engine::Transform> followSkeleton;
    engine::Vector3 offset;
    engine::Ref<engine::Camera> curCamera;
    engine::Ref<engine::RectTransform> rect;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    void Awake() override;
    void LateUpdate() override;
    void Remove() override;
    float Show() override;
    float Hide() override;
    void SetTargetPos(float px, float py, float pz) { targetPos = {px, py, pz}; }
    void SetFollowPos(float px, float py, float pz) { followPos = {px, py, pz}; }
    void SetOffset(float px, float py, float pz) { offset = {px, py, pz}; }
    void SetFollowTarget(engine::Transform* target) { followTarget = target; }
    void SetFollowInstanceID(int32_t instanceID);
    void SetFollowSkeleton(const std::string& skeletonPath);
};

// The toast; hiding only fades it out and lets the pointer through.
class DToast : public game::UIBase {
public:
    enum class ToastType : int32_t { Link = 0, Notice = 1 };
    ToastType toastType = ToastType::Link;

    float Hide() override;
};

// The network busy and reconnection indicator: busy while requests are counted or a
// reconnection runs. The count gives up 15 s of scaled time after the last raise; the
// reconnection flag keeps it up.
class DBusy : public game::UIBase {
public:
    static constexpr float kSafetyReleaseSeconds = 15.0f;

    int32_t _busyCount = 0;
    float time = 0.0f;
    bool m_ReConnectionNet = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void RetainBusy();
    void ReleaseBusy();
    void SetReConnectionNet(bool reConnectionNet);
    void UpdateBusy();
    bool IsBusy() const { return _busyCount > 0 || m_ReConnectionNet; }
};

// Parks its object out of sight.
class AutoScaleMode : public engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace UI

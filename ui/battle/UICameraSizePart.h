#pragma once

// The zoom control of the battle's bottom panel: a plus button (one step closer), a minus
// button (one step farther) and a slider that shows the follow camera's size with the
// number on its handle. A click completes a running step, then tweens one step towards
// the bound (never beyond it); holding a button repeats the click on the timer; while the
// pointer is over either button the camera may not be dragged. It reaches the camera only
// through `ISceneCameraCtrl`, and learns the new size from FollowCameraSizeChanged.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/view/SceneCameraState.h"
#include "config/tables/CSVCameraAnimConfig.h"
#include "core/events/Timer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "ui/framework/DButtons.h"

namespace UI {

class UICameraSizePart {
public:
    UICameraSizePart() = default;
    UICameraSizePart(const UICameraSizePart&) = delete;
    UICameraSizePart& operator=(const UICameraSizePart&) = delete;

    // The map of the battle's scene controller, set before Init; none without a render.
    void SetSceneMapID(std::optional<int32_t> mapId) { m_SceneMapID = mapId; }
    void SetCameraCtrl(game::ISceneCameraCtrl* cameraCtrl) { CameraCtrl = cameraCtrl; }

    void Init(engine::Transform* node);
    void Dispose();

    void FollowCameraSizeChanged(float size);
    void OnAddBtnClick();
    void OnRedBtnClick();
    // The frame, from the bottom panel: when the only touch ends or is cancelled, stops
    // the hold repeat and the step under way where it is. A step started in this frame
    // is not under way yet: a tap's click starts its step in the very frame its finger
    // lifts, before any frame reads the lifted finger, and that step runs.
    void Update();

    float FollowCameraSize() const { return m_FollowCameraSize; }
    engine::Transform* PartTransform() const { return m_PartTransform.get(); }

    // The size as the handle shows it: a whole number plainly, else one decimal.
    static std::string SizeText(float size);

private:
    void InitShow();
    void Register();
    void UnRegister();
    void Refresh();
    void CameraSizeChange(float target);
    void StartAddRepeat();
    void StartRedRepeat();
    void CancelRepeat();
    // Stops the running step without completing it.
    void KillStep();
    void DisableDrag();
    void EnableDrag();

    engine::Ref<engine::Transform> m_PartTransform;
    engine::Ref<game::DButton> btn_AddBtn;
    engine::Ref<game::DButton> btn_RedBtn;
    engine::Ref<engine::Slider> sd_CameraSizeSD;
    engine::Ref<engine::Text> text_CurSize;
    game::CSV::CSVCameraAnimConfig::Ptr FollowCameraAnimConfig;
    float m_CameraSizeShift = 0.0f;
    float m_CameraSizeLerpTime = 0.0f;
    float m_FollowCameraSize = 0.0f;
    game::Zarn::Utils::Timer::Handle m_TimerHandler;
    std::shared_ptr<tween::Tween> m_Tweener;
    // The frame in which m_Tweener started.
    int32_t m_TweenerFrame = -1;
    std::optional<int32_t> m_SceneMapID;
    game::ISceneCameraCtrl* CameraCtrl = nullptr;
};

}  // namespace UI

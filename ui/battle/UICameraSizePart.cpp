/*
 * Steps and displays the follow camera's size. A button handler works out a target and starts a
 * tween; the tween writes each intermediate size to the camera, and the size returns through
 * FollowCameraSizeChanged, which stores it in m_FollowCameraSize and redraws slider and label.
 * That field is therefore the start of the next step as well as the shown value. The map id and
 * the camera must be set before Init, because InitShow reads both. Dispose ends the listeners, the
 * running tween and the hold timer, which all refer back to this object.
 */
#include "ui/battle/UICameraSizePart.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVMapConfig.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tween/Tweeners.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/OneDecimalText.h"
#include "ui/battle/UiBattleMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::UICameraSizePart;
using game::GameEventCenter;
using game::GameEventID;
using game::Zarn::Utils::Timer;

}  // namespace

std::string UICameraSizePart::SizeText(float size) {
    // A size equal to its truncation has no fraction: 12.0 gives "12", while 12.5 goes on to
    // OneDecimalText.
    if (size == std::trunc(size)) {
        // The longest float in fixed notation without a fraction has 39 digits and a sign, so 64
        // characters hold any value that gets here.
        char digits[64];
        const auto end = std::to_chars(digits, digits + sizeof(digits), size, std::chars_format::fixed).ptr;
        return std::string(digits, end);
    }
    return OneDecimalText(size);
}

void UICameraSizePart::Init(engine::Transform* node) {
    HOTFIX_HOOK(Method::Init, void, this);
    m_PartTransform = node;
    btn_AddBtn = ComponentAt<game::DButton>(node, "addBtn");
    btn_RedBtn = ComponentAt<game::DButton>(node, "redBtn");
    sd_CameraSizeSD = ComponentAt<engine::Slider>(node, "cameraSizeSlider");
    text_CurSize = ComponentAt<engine::Text>(node, "cameraSizeSlider/Handle Slide Area/Handle/curSize");
    // InitShow asks the camera for its present size, since the event registered afterwards reports
    // later changes.
    InitShow();
    Register();
}

void UICameraSizePart::InitShow() {
    HOTFIX_HOOK(Method::InitShow, void, this);
    const auto shift = game::CSV::CSVGlobalParam::GetNumberListByKey("CameraSizeShift");
    // With fewer than two entries the step and its duration keep their values, which are 0 on a
    // fresh part.
    if (shift && shift->size() >= 2) {
        m_CameraSizeShift = (*shift)[0];
        // The second entry is in milliseconds and the tween takes seconds: 200 becomes 0.2.
        m_CameraSizeLerpTime = (*shift)[1] / 1000.0f;
    }
    // Without a map the bounds stay unset on a fresh part, and both click handlers then return at
    // their first check.
    if (!m_SceneMapID) return;
    const auto map = game::CSV::CSVMapConfig::Get(*m_SceneMapID);
    FollowCameraAnimConfig = game::CSV::CSVCameraAnimConfig::Get(map ? map->iCameraFollowID : 0);
    // The range goes in before Refresh writes the value, so the handle is placed against this
    // map's bounds.
    if (FollowCameraAnimConfig && sd_CameraSizeSD) {
        sd_CameraSizeSD->SetRange(FollowCameraAnimConfig->fSizeMin, FollowCameraAnimConfig->fSizeMax);
    }
    if (CameraCtrl != nullptr) m_FollowCameraSize = CameraCtrl->GetFollowVirtualCameraCurSize();
    Refresh();
}

void UICameraSizePart::Refresh() {
    HOTFIX_HOOK(Method::Refresh, void, this);
    if (sd_CameraSizeSD) sd_CameraSizeSD->SetValue(m_FollowCameraSize);
    if (text_CurSize) text_CurSize->SetText(SizeText(m_FollowCameraSize));
}

void UICameraSizePart::Register() {
    HOTFIX_HOOK(Method::Register, void, this);
    GameEventCenter::Instance().RegisterEvent(GameEventID::FollowCameraSizeChanged,
                                              ENGINE_DELEGATE(this, &UICameraSizePart::FollowCameraSizeChanged));
    if (btn_AddBtn) {
        btn_AddBtn->onClick().AddListener(ENGINE_DELEGATE(this, &UICameraSizePart::OnAddBtnClick));
        btn_AddBtn->onLongClickHandler.AddListener(ENGINE_DELEGATE(this, &UICameraSizePart::StartAddRepeat));
        btn_AddBtn->onLongClickEndHandler.AddListener(ENGINE_DELEGATE(this, &UICameraSizePart::CancelRepeat));
        btn_AddBtn->onPointEnterHandler.AddListener(ENGINE_DELEGATE(this, &UICameraSizePart::DisableDrag));
        btn_AddBtn->onPointExitHandler.AddListener(ENGINE_DELEGATE(this, &UICameraSizePart::EnableDrag));
    }
    if (btn_RedBtn) {
        btn_RedBtn->onClick().AddListener(ENGINE_DELEGATE(this, &UICameraSizePart::OnRedBtnClick));
        btn_RedBtn->onLongClickHandler.AddListener(ENGINE_DELEGATE(this, &UICameraSizePart::StartRedRepeat));
        btn_RedBtn->onLongClickEndHandler.AddListener(ENGINE_DELEGATE(this, &UICameraSizePart::CancelRepeat));
        btn_RedBtn->onPointEnterHandler.AddListener(ENGINE_DELEGATE(this, &UICameraSizePart::DisableDrag));
        btn_RedBtn->onPointExitHandler.AddListener(ENGINE_DELEGATE(this, &UICameraSizePart::EnableDrag));
    }
}

void UICameraSizePart::UnRegister() {
    HOTFIX_HOOK(Method::UnRegister, void, this);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::FollowCameraSizeChanged,
                                                ENGINE_DELEGATE(this, &UICameraSizePart::FollowCameraSizeChanged));
    // This clears whole listener lists, including any listener someone else put on these two
    // buttons.
    for (const engine::Ref<game::DButton>& button : {btn_AddBtn, btn_RedBtn}) {
        if (!button) continue;
        button->onClick().RemoveAllListeners();
        button->onLongClickHandler.RemoveAllListeners();
        button->onLongClickEndHandler.RemoveAllListeners();
        button->onPointEnterHandler.RemoveAllListeners();
        button->onPointExitHandler.RemoveAllListeners();
    }
}

void UICameraSizePart::FollowCameraSizeChanged(float size) {
    HOTFIX_HOOK(Method::FollowCameraSizeChanged, void, this, size);
    m_FollowCameraSize = size;
    Refresh();
}

void UICameraSizePart::OnAddBtnClick() {
    HOTFIX_HOOK(Method::OnAddBtnClick, void, this);
    // The plus button lowers the size, so its bound is the minimum. This check uses the size
    // before the running step is completed; if completing lands on the bound, the clamp below
    // makes the new target that same bound.
    if (!FollowCameraAnimConfig || m_FollowCameraSize <= FollowCameraAnimConfig->fSizeMin) return;
    // The running step is finished before the target is computed, so quick clicks add up. With a
    // shift of 2 and a step from 10 to 8 under way, the next target is 6; counted from a midway
    // 9.1 it would be 7.1.
    if (m_Tweener) m_Tweener->Complete();
    m_Tweener.reset();
    // The last step may be shorter than the shift: at size 5 with a minimum of 4 and a shift of 2,
    // the target is 4, not 3.
    CameraSizeChange(std::max(FollowCameraAnimConfig->fSizeMin, m_FollowCameraSize - m_CameraSizeShift));
}

void UICameraSizePart::OnRedBtnClick() {
    HOTFIX_HOOK(Method::OnRedBtnClick, void, this);
    if (!FollowCameraAnimConfig || m_FollowCameraSize >= FollowCameraAnimConfig->fSizeMax) return;
    if (m_Tweener) m_Tweener->Complete();
    m_Tweener.reset();
    // Mirror of the plus button: at size 9 with a maximum of 10 and a shift of 2, the target is
    // 10.
    CameraSizeChange(std::min(FollowCameraAnimConfig->fSizeMax, m_FollowCameraSize + m_CameraSizeShift));
}

void UICameraSizePart::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    // With two fingers down, lifting one changes nothing here; the repeat then ends through the
    // button's own long-click end.
    if (engine::Input::touchCount() != 1) return;
    const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
    if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled) return;
    CancelRepeat();
    if (m_TweenerFrame != engine::Time::frameCount()) KillStep();
}

void UICameraSizePart::KillStep() {
    HOTFIX_HOOK(Method::KillStep, void, this);
    if (m_Tweener) m_Tweener->Kill(false);
    m_Tweener.reset();
}

void UICameraSizePart::CameraSizeChange(float target) {
    HOTFIX_HOOK(Method::CameraSizeChange, void, this, target);
    // The setter holds its own copy of the camera pointer, so clearing CameraCtrl does not stop a
    // running tween from reaching the camera; KillStep must do that before the camera goes away.
    game::ISceneCameraCtrl* camera = CameraCtrl;
    m_Tweener = tween::To<float>([this] { return m_FollowCameraSize; },
                                 [camera](float size) {
                                     if (camera != nullptr) camera->ChangeFollowCameraSize(size);
                                 },
                                 target, m_CameraSizeLerpTime);
    m_TweenerFrame = engine::Time::frameCount();
}

void UICameraSizePart::StartAddRepeat() {
    HOTFIX_HOOK(Method::StartAddRepeat, void, this);
    // m_TimerHandler can follow one repeat, so the earlier one is cancelled before the handle is
    // reused.
    CancelRepeat();
    // The step's duration is also the interval of the repeat, so a held button asks for the next
    // step about when the last one ends. OnAddBtnClick completes any remainder.
    Timer::In(0.0f, ENGINE_DELEGATE(this, &UICameraSizePart::OnAddBtnClick), -1, m_CameraSizeLerpTime, &m_TimerHandler);
}

void UICameraSizePart::StartRedRepeat() {
    HOTFIX_HOOK(Method::StartRedRepeat, void, this);
    CancelRepeat();
    Timer::In(0.0f, ENGINE_DELEGATE(this, &UICameraSizePart::OnRedBtnClick), -1, m_CameraSizeLerpTime, &m_TimerHandler);
}

void UICameraSizePart::CancelRepeat() {
    HOTFIX_HOOK(Method::CancelRepeat, void, this);
    // The check lets callers cancel without knowing whether a hold is in progress; Update does so
    // at every lifted touch.
    if (m_TimerHandler.Active()) m_TimerHandler.Cancel();
}

void UICameraSizePart::DisableDrag() {
    HOTFIX_HOOK(Method::DisableDrag, void, this);
    if (CameraCtrl != nullptr) CameraCtrl->SetIsCanDragFollowCamera(false);
}

void UICameraSizePart::EnableDrag() {
    HOTFIX_HOOK(Method::EnableDrag, void, this);
    if (CameraCtrl != nullptr) CameraCtrl->SetIsCanDragFollowCamera(true);
}

void UICameraSizePart::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    CameraCtrl = nullptr;
    m_SceneMapID.reset();
    UnRegister();
    // Both of these matter after the camera is cleared: the tween's getter and the timer's
    // delegate carry this object's address.
    KillStep();
    CancelRepeat();
}

}  // namespace UI

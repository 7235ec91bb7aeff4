/*
 * Implements the widgets that Lua screens drive: popups, tips at the pointer or over a world
 * position, toasts and the busy indicator. A popup's blur is captured asynchronously:
 * CaptureBlurBg hides the backdrop and the finished capture calls PostCaptureBlurBg to bring it
 * back. D3To2Tips and DBusy also work every frame, the first projecting its target onto the
 * screen, the second timing out a retain that was not released. D3To2Tips follows nothing until
 * Show has fetched the scene camera, and Hide drops that camera and the followed objects again.
 */
#include "ui/framework/DWidgets.h"

#include <algorithm>

#include "core/log/Log.h"
#include "core/lua/GameObjectManager.h"
#include "core/ui/GameTools.h"
#include "core/util/CameraExtensions.h"
#include "core/util/GameObjectExtensions.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "platform/tween/Tweeners.h"
#include "ui/framework/DButtons.h"
#include "ui/framework/DLayer.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

namespace methods = game::methods;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<DPopup>("DPopup");
    engine::ComponentFactory::Register<DTips>("DTips");
    engine::ComponentFactory::Register<D3To2Tips>("D3To2Tips");
    engine::ComponentFactory::Register<DToast>("DToast");
    engine::ComponentFactory::Register<DBusy>("DBusy");
    engine::ComponentFactory::Register<AutoScaleMode>("AutoScaleMode");
    return true;
}();

int32_t Milliseconds(float seconds) { return static_cast<int32_t>(seconds * 1000.0f + 0.5f); }

}  // namespace

void DPopup::InitBackGoundBlurBg() {
    HOTFIX_HOOK(methods::DPopup::InitBackGoundBlurBg, void, this);
    // The backdrop is built once; without this test a second call would stack another image and
    // blur component on the popup.
    if (m_BlurBgImageGo) return;
    engine::GameObject* backdrop = engine::GameObject::Create<engine::RectTransform>("BlurBg");
    m_RawImage = backdrop->AddComponent<engine::RawImage>();
    backdrop->transform()->SetParent(transform(), false);
    // Siblings draw in order, so the first place puts the backdrop behind the popup's other
    // children.
    backdrop->transform()->SetAsFirstSibling();
    auto* rect = static_cast<engine::RectTransform*>(backdrop->transform());
    game::GameTools::GameTools::SetSizeDeltaByUIRoot(rect);
    rect->SetAnchoredPosition({0.0f, 0.0f});
    m_BlurBgImageGo = backdrop;
    // The blur component sits on the popup and not on the backdrop, so hiding the backdrop for a
    // capture does not deactivate it.
    m_GaussianBlur = gameObject()->AddComponent<game::UIGaussianBlur>();
    m_GaussianBlur->InitImage(m_RawImage.get());
}

void DPopup::CaptureBlurBg() {
    HOTFIX_HOOK(methods::DPopup::CaptureBlurBg, void, this);
    // The backdrop is hidden first to keep the previous blur out of the new picture. The callback
    // holds a reference and tests it, because the popup may be destroyed before the capture ends.
    if (m_BlurBgImageGo) m_BlurBgImageGo->SetActive(false);
    if (m_GaussianBlur)
        m_GaussianBlur->Capture([self = engine::Ref<DPopup>(this)] {
            if (self) self->PostCaptureBlurBg();
        });
}

void DPopup::PostCaptureBlurBg() {
    HOTFIX_HOOK(methods::DPopup::PostCaptureBlurBg, void, this);
    if (m_BlurBgImageGo) m_BlurBgImageGo->SetActive(true);
}

void DPopup::SetLayer(DLayer* value) {
    HOTFIX_HOOK(methods::DPopup::SetLayer, void, this, value);
    layer = value;
    // Get-or-add keeps it to one click blocker however often the layer is set. The blocker is
    // added for a null layer too.
    game::GameObjectExtensions::GetOrAddComponent<game::DBlockButtonEvent>(gameObject());
}

float DPopup::Show() {
    HOTFIX_HOOK(methods::DPopup::Show, float, this);
    return UIBase::Show();
}

float DPopup::Hide() {
    HOTFIX_HOOK(methods::DPopup::Hide, float, this);
    if (m_GaussianBlur) m_GaussianBlur->Release(true);
    return UIBase::Hide();
}

void DPopup::SetLayerOpen(bool isMask) {
    HOTFIX_HOOK(methods::DPopup::SetLayerOpen, void, this, isMask);
    // With isMask false the layer is still enabled; the flag only chooses whether it is to be
    // drawn.
    if (!layer) return;
    layer->ShowMask = isMask;
    layer->SetEnabled(true);
}

// Swells to 1.05 in 0.2 s, waits that long, then starts the 0.2 s return to 1, so the task ends
// about 0.2 s before the movement does. The popup can be destroyed during the wait, which is why
// the reference is tested before the transform is used again.
tasks::Task<> DPopup::ShowPop() {
    engine::Ref<DPopup> self(this);
    tween::DOScale(*transform(), engine::Vector3(1.05f, 1.05f, 1.0f), 0.2f);
    co_await tasks::Delay(Milliseconds(0.2f));
    if (!self) co_return;
    tween::DOScale(*transform(), engine::Vector3(1.0f, 1.0f, 1.0f), 0.2f);
}

void DTips::Awake() {
    HOTFIX_HOOK(methods::DTips::Awake, void, this);
    AwakeBase();
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    if (rectTransform) size = rectTransform->rect().size();
    // The root is looked up once. If it does not exist yet, rootLayerRect stays null and
    // ShowPosInRect returns without showing the tip.
    game::UIRoot* root = game::UIRoot::GetInstance();
    rootLayerRect = root != nullptr ? root->GetUIRootRectTransform() : nullptr;
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
}

void DTips::ShowPosInRect() {
    HOTFIX_HOOK(methods::DTips::ShowPosInRect, void, this);
    if (!rectTransform || !rootLayerRect) return;
    // The root canvas is a screen-space overlay: screen points convert without a camera.
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *rectTransform, engine::EventSystem::pointerPosition(), nullptr, local)) {
        return;
    }
    // Measured again because the tip may have been resized since Awake.
    size = rectTransform->rect().size();
    const float hw = size.x / 2;
    const float hh = size.y / 2;
    const engine::Rect area = rootLayerRect->rect();
    const float px = local.x;
    const float py = local.y;
    // The tip goes to the right of the point, or to the left when its full width would pass the
    // right edge. With the edge at 960 and hw 100, a px of 700 gives 800, while a px of 800 would
    // reach 1000 and gives 700.
    const float x = px + 2 * hw > area.x + area.width ? px - hw : px + hw;
    const float yShifted = py + 2 * hh > area.y + area.height ? py - hh : py + hh;
    // If the lower edge would fall below the area, y becomes 0. In an area from -540 to 540 with
    // hh 300, a py of 0 would reach 600, so it flips to -300; its lower edge is then -600, and y
    // ends as 0.
    const float y = yShifted - hh < area.y ? 0.0f : yShifted;
    rectTransform->SetLocalPosition({x, y, 0.0f});
    UIBase::Show();
}

void D3To2Tips::Awake() {
    HOTFIX_HOOK(methods::D3To2Tips::Awake, void, this);
    rect = dynamic_cast<engine::RectTransform*>(transform());
}

// Running after the frame's Update calls lets the tip use the position its target has just moved
// to.
void D3To2Tips::LateUpdate() {
    HOTFIX_HOOK(methods::D3To2Tips::LateUpdate, void, this);
    if (!curCamera || !curCamera->enabled() || !rect) return;
    engine::Vector3 source;
    bool stored = true;
    // The first source that is set wins: bone, target, fixed position, then followPos. A targetPos
    // within 0.00001 of the origin counts as unset, since 1e-10 is compared with the squared
    // length. followPos is used without the offset and leaves x, y and z at their last stored
    // values.
    if (followSkeleton) {
        source = followSkeleton->position() + offset;
    } else if (followTarget) {
        source = followTarget->position() + offset;
    } else if (targetPos.sqrMagnitude() >= 1e-10f) {
        source = targetPos + offset;
    } else if (followPos.y != kNoFollowY) {
        source = followPos;
        stored = false;
    } else {
        return;
    }
    const auto [sx, sy, sz] = game::CameraExtensions::WorldToScreenPointScale(curCamera.get(), source);
    rect->SetAnchoredPosition({sx, sy});
    if (stored) {
        x = sx;
        y = sy;
        z = sz;
    }
}

void D3To2Tips::Remove() {
    HOTFIX_HOOK(methods::D3To2Tips::Remove, void, this);
    // The object is destroyed before this returns, so the tip must not be used afterwards.
    engine::Object::DestroyImmediate(gameObject());
}

float D3To2Tips::Show() {
    HOTFIX_HOOK(methods::D3To2Tips::Show, float, this);
    game::UIRoot* root = game::UIRoot::GetInstance();
    // Fetched at each show because Hide clears it. Without a root or a camera LateUpdate returns
    // early and the tip stays where it is.
    curCamera = root != nullptr ? root->GetSceneCamera() : nullptr;
    SetEnabled(true);
    return 0.0f;
}

float D3To2Tips::Hide() {
    HOTFIX_HOOK(methods::D3To2Tips::Hide, float, this);
    // Clearing the followed objects keeps a reused tip from jumping to its old target, so a new
    // one has to be set after Hide. targetPos and offset keep their values. The tip is then moved
    // far off screen, and its object stays active.
    curCamera = nullptr;
    followTarget = nullptr;
    followSkeleton = nullptr;
    followPos = {0.0f, kNoFollowY, 0.0f};
    SetEnabled(false);
    transform()->SetLocalPosition({-9999.0f, -9999.0f, 0.0f});
    return 0.0f;
}

// An id with no object clears the target. A bone set earlier stays in followSkeleton and still
// takes precedence in LateUpdate.
void D3To2Tips::SetFollowInstanceID(int32_t instanceID) {
    HOTFIX_HOOK(methods::D3To2Tips::SetFollowInstanceID, void, this, instanceID);
    engine::GameObject* target = game::GameObjectManager::Instance().GetGameObject(instanceID);
    followTarget = target != nullptr ? target->transform() : nullptr;
}

void D3To2Tips::SetFollowSkeleton(const std::string& skeletonPath) {
    HOTFIX_HOOK(methods::D3To2Tips::SetFollowSkeleton, void, this, skeletonPath);
    // The target must be set before its bone. The child count is tested because the second search
    // goes through GetChild(0): a path "Root/Head" is tried below the target first, then below its
    // first child. If both fail, the earlier bone is kept.
    if (!followTarget || followTarget->childCount() == 0 || skeletonPath.empty()) return;
    engine::Transform* bone = followTarget->Find(skeletonPath);
    if (bone == nullptr) bone = followTarget->GetChild(0)->Find(skeletonPath);
    if (bone == nullptr) {
        game::Log::w("D3To2Tips: " + followTarget->gameObject()->name() + " has no " + skeletonPath);
        return;
    }
    followSkeleton = bone;
}

// Hides through the canvas group alone. Blocking is switched off along with the alpha, because a
// transparent group would still catch the pointer.
float DToast::Hide() {
    HOTFIX_HOOK(methods::DToast::Hide, float, this);
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
        canvasGroup->SetBlocksRaycasts(false);
    }
    return 0.0f;
}

void DBusy::Awake() {
    HOTFIX_HOOK(methods::DBusy::Awake, void, this);
    AwakeBase();
    UpdateBusy();
}

void DBusy::OnDestroy() {
    HOTFIX_HOOK(methods::DBusy::OnDestroy, void, this);
    LuaBehaviour::OnDestroy();
    _busyCount = 0;
    time = 0.0f;
}

void DBusy::Update() {
    HOTFIX_HOOK(methods::DBusy::Update, void, this);
    LuaBehaviour::Update();
    // Time counts only while something is retained, and each RetainBusy restarts it. At the limit
    // all outstanding retains are dropped together, so one lost release does not hold the
    // indicator for good.
    if (_busyCount <= 0) return;
    time += engine::Time::deltaTime();
    if (time >= kSafetyReleaseSeconds) {
        _busyCount = 0;
        UpdateBusy();
    }
}

void DBusy::RetainBusy() {
    HOTFIX_HOOK(methods::DBusy::RetainBusy, void, this);
    ++_busyCount;
    time = 0.0f;
    UpdateBusy();
}

void DBusy::ReleaseBusy() {
    HOTFIX_HOOK(methods::DBusy::ReleaseBusy, void, this);
    // Stopping at 0 matters when a release arrives after the safety release: at -1 the next retain
    // would only bring the count back to 0 and would not register.
    _busyCount = std::max(_busyCount - 1, 0);
    UpdateBusy();
}

void DBusy::SetReConnectionNet(bool reConnectionNet) {
    HOTFIX_HOOK(methods::DBusy::SetReConnectionNet, void, this, reConnectionNet);
    m_ReConnectionNet = reConnectionNet;
    UpdateBusy();
}

// Callers change the count or the flag first and then call this, which applies the result to the
// group and the layer together, so that neither blocks the pointer while the other is idle.
void DBusy::UpdateBusy() {
    HOTFIX_HOOK(methods::DBusy::UpdateBusy, void, this);
    const bool busy = IsBusy();
    if (canvasGroup) {
        canvasGroup->SetAlpha(busy ? 1.0f : 0.0f);
        canvasGroup->SetBlocksRaycasts(busy);
    }
    if (layer) {
        layer->SetRaycastTarget(busy);
        layer->SetEnabled(busy);
    }
}

void AutoScaleMode::Awake() {
    HOTFIX_HOOK(methods::AutoScaleMode::Awake, void, this);
    // Places the object far outside the usual screen area until other code positions it.
    transform()->SetLocalPosition({-1999.0f, -1999.0f, 0.0f});
}

}  // namespace UI

LUA_BINDING(DWidgets) {
    using namespace UI;
    // ShowPop is a coroutine, so its binding starts the task and lets it go: the script continues
    // at once and cannot wait for the pop to finish.
    lua::Class<DPopup, game::UIBase>(state, "UI.DPopup")
        .Method<&DPopup::InitBackGoundBlurBg>("InitBackGoundBlurBg")
        .Method<&DPopup::CaptureBlurBg>("CaptureBlurBg")
        .Method<&DPopup::SetLayerOpen>("SetLayerOpen")
        .Method<[](DPopup& popup) { tasks::Forget(popup.ShowPop()); }>("ShowPop");
    lua::Class<DTips, game::UIBase>(state, "UI.DTips").Method<&DTips::ShowPosInRect>("ShowPosInRect");
    lua::Class<D3To2Tips, game::UIBase>(state, "UI.D3To2Tips")
        .Method<&D3To2Tips::SetTargetPos>("SetTargetPos")
        .Method<&D3To2Tips::SetFollowPos>("SetFollowPos")
        .Method<&D3To2Tips::SetOffset>("SetOffset")
        .Method<&D3To2Tips::SetFollowTarget>("SetFollowTarget")
        .Method<&D3To2Tips::SetFollowInstanceID>("SetFollowInstanceID")
        .Method<&D3To2Tips::SetFollowSkeleton>("SetFollowSkeleton");
    lua::Class<DToast, game::UIBase>(state, "UI.DToast");
    lua::Class<DBusy, game::UIBase>(state, "UI.DBusy")
        .Method<&DBusy::RetainBusy>("RetainBusy")
        .Method<&DBusy::ReleaseBusy>("ReleaseBusy")
        .Method<&DBusy::SetReConnectionNet>("SetReConnectionNet");
    lua::Class<AutoScaleMode, engine::Behaviour>(state, "UI.AutoScaleMode");
}

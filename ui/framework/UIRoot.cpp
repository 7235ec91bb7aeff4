/*
 * Gives screens and scripts one way to the UI canvas, its cameras and the busy mask. Awake records
 * the live instance, finds the canvas and the camera around it, then installs two callbacks: the
 * network's busy mask and the scale factor for the camera helpers. Both look the instance up when
 * called, so neither holds a pointer to one particular root. The two pointer tests share one
 * raycast and differ only in when they let it run.
 */
#include "ui/framework/UIRoot.h"

#include <vector>

#include "core/util/CameraExtensions.h"
#include "network/BusyMask.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UIDMask.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace game {
namespace {

using Method = methods::UIRoot;

// The network raises and lowers the mask through the live instance.
class RootBusyMask final : public IBusyMask {
public:
    void SetShowBusy() override { UIRoot::SetShowBusy(); }
    void SetHideBusy() override { UIRoot::SetHideBusy(); }
};

// The function-local static lives until the program ends, so the pointer given to BusyMask
// outlasts any single UI root.
RootBusyMask& NetworkBusyMask() {
    static RootBusyMask mask;
    return mask;
}

}  // namespace

void UIRoot::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    mInstance = this;
    engine::Transform* parent = transform()->parent();
    mUIRootTrans = parent;
    // Without a parent the camera and the canvas stay unset; with one, a missing "Camera" child
    // leaves only the camera null.
    if (parent != nullptr) {
        engine::Transform* cameraNode = parent->Find("Camera");
        mUICamera = cameraNode != nullptr ? cameraNode->gameObject()->GetComponent<engine::Camera>() : nullptr;
        mCanvas = parent->gameObject()->GetComponent<engine::Canvas>();
    }
    BusyMask::Install(&NetworkBusyMask());
    // Nothing is captured: a root that wakes later is picked up by itself, and a destroyed one
    // raises the exception instead of being read.
    CameraExtensions::SetUIRootScaleFactor([] {
        UIRoot* root = GetInstance();
        if (root == nullptr) throw engine::MissingReferenceException("The UI root is gone: it gives the UI scale.");
        return root->GetScaleFactor();
    });
}

engine::RectTransform* UIRoot::GetUIRootRectTransform() {
    HOTFIX_HOOK(Method::GetUIRootRectTransform, engine::RectTransform*, this);
    return dynamic_cast<engine::RectTransform*>(transform());
}

void UIRoot::SetMask(UI::UIDMask* mask) {
    HOTFIX_HOOK(Method::SetMask, void, this, mask);
    m_UIMask = mask;
    // A null mask is accepted and detaches the old one, after which the busy calls do nothing.
    if (mask != nullptr) mask->ReleaseBusy();
}

void UIRoot::SetShowBusy() {
    HOTFIX_HOOK(Method::SetShowBusy, void);
    UIRoot* root = GetInstance();
    // A call that comes before a mask is set is dropped, not remembered, so it does not count once
    // the mask arrives.
    if (root != nullptr && root->m_UIMask) root->m_UIMask->RetainBusy();
}

void UIRoot::SetHideBusy() {
    HOTFIX_HOOK(Method::SetHideBusy, void);
    UIRoot* root = GetInstance();
    if (root != nullptr && root->m_UIMask) root->m_UIMask->ReleaseBusy();
}

void UIRoot::InitSceneCamera(engine::Camera* camera) {
    HOTFIX_HOOK(Method::InitSceneCamera, void, this, camera);
    mSceneCamera = camera;
    if (camera != nullptr) camera->SetEnabled(true);
}

float UIRoot::GetScaleFactor() {
    HOTFIX_HOOK(Method::GetScaleFactor, float, this);
    // Needs the canvas that Awake found on the parent object.
    return mCanvas->scaleFactor();
}

bool UIRoot::IsOverGameObjectUINew(bool isDrag) {
    HOTFIX_HOOK(Method::IsOverGameObjectUINew, bool, isDrag);
    // A finger that is merely held down passes here on every frame, while IsOverGameObjectUI lets
    // it pass only in the frame where it began.
    if (!engine::EventSystem::GetMouseButtonDown() && !isDrag && engine::EventSystem::touchCount() == 0) return false;
    return PointerHitsUI();
}

bool UIRoot::IsOverGameObjectUI() {
    HOTFIX_HOOK(Method::IsOverGameObjectUI, bool);
    // The count is tested first because GetTouch(0) needs a finger to exist. A second finger
    // landing beside a held first one does not count as a press.
    const bool fingerBegan = engine::EventSystem::touchCount() > 0 &&
                             engine::EventSystem::GetTouch(0).phase == engine::EventSystem::TouchPhase::Began;
    if (!engine::EventSystem::GetMouseButtonDown() && !fingerBegan) return false;
    return PointerHitsUI();
}

bool UIRoot::PointerHitsUI() {
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(engine::EventSystem::pointerPosition(), hits);
    return !hits.empty();
}

}  // namespace game

LUA_BINDING(UIRoot) {
    using game::UIRoot;
    // The references are bound with getters only; scripts set the scene camera through
    // InitSceneCamera and the mask through SetMask.
    lua::Class<UIRoot, engine::Behaviour>(state, "UIRoot")
        .StaticProperty("mInstance", [] { return UIRoot::GetInstance(); })
        .StaticFunction<&UIRoot::GetInstance>("GetInstance")
        .Property("mUICamera", [](const UIRoot& root) { return root.mUICamera.get(); })
        .Property("mCanvas", [](const UIRoot& root) { return root.mCanvas.get(); })
        .Property("mSceneCamera", [](const UIRoot& root) { return root.mSceneCamera.get(); })
        .Property("mUIRootTrans", [](const UIRoot& root) { return root.mUIRootTrans.get(); })
        .Method<&UIRoot::GetUIRootRectTransform>("GetUIRootRectTransform")
        .Method<&UIRoot::SetMask>("SetMask")
        .StaticFunction<&UIRoot::SetShowBusy>("SetShowBusy")
        .StaticFunction<&UIRoot::SetHideBusy>("SetHideBusy")
        .Method<&UIRoot::InitSceneCamera>("InitSceneCamera")
        .Method<&UIRoot::GetSceneCamera>("GetSceneCamera")
        .Method<&UIRoot::GetUICamera>("GetUICamera")
        .Method<&UIRoot::GetRootCanvas>("GetRootCanvas")
        .Method<&UIRoot::GetScaleFactor>("GetScaleFactor")
        .StaticFunction<&UIRoot::IsOverGameObjectUINew>("IsOverGameObjectUINew")
        .StaticFunction<&UIRoot::IsOverGameObjectUI>("IsOverGameObjectUI");
}

#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"

namespace UI {
class UIDMask;
}

namespace game {

// The one way every screen reaches the UI canvas: the root canvas and its scale
// factor, the UI camera (the child "Camera" of the root object), the camera of the
// current scene, and the busy mask. It sits on the object "UIRoot" under the root
// canvas; that object's rectangle is the whole UI area and it holds "GuideLayer".
// The Lua side builds the hierarchy, creates the mask and sets the scene camera;
// compiled code reads them.
//
// When it wakes it becomes the network's busy mask and gives the camera helpers the
// canvas's scale factor.
class UIRoot : public engine::Behaviour {
public:
    // The live instance; set on creation, never cleared (reads null once destroyed).
    static inline engine::Ref<UIRoot> mInstance;

    engine::Ref<engine::Camera> mUICamera;
    engine::Ref<engine::Canvas> mCanvas;
    engine::Ref<engine::Camera> mSceneCamera;
    engine::Ref<engine::Transform> mUIRootTrans;
    engine::Ref<UI::UIDMask> m_UIMask;

    static UIRoot* GetInstance() { return mInstance.get(); }

    void Awake() override;

    engine::RectTransform* GetUIRootRectTransform();
    // Keeps the mask and releases it once (hidden, its count one lower).
    void SetMask(UI::UIDMask* mask);
    // Raise and lower the mask of the live instance; nothing before a mask is set.
    static void SetShowBusy();
    static void SetHideBusy();
    // Keeps the scene's camera and enables it.
    void InitSceneCamera(engine::Camera* camera);
    engine::Camera* GetSceneCamera() const { return mSceneCamera.get(); }
    engine::Camera* GetUICamera() const { return mUICamera.get(); }
    engine::Canvas* GetRootCanvas() const { return mCanvas.get(); }
    float GetScaleFactor();

    // Whether the pointer is over a UI element: cast only when the left mouse button
    // went down this frame, `isDrag` is set or any finger is down.
    static bool IsOverGameObjectUINew(bool isDrag);
    // The same cast, only when the left mouse button or the first finger went down
    // this frame.
    static bool IsOverGameObjectUI();

private:
    static bool PointerHitsUI();
};

}  // namespace game

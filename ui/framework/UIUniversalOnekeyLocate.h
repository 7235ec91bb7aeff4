#pragma once

// The arrow button at the edge of the universe map that points towards a target (the
// player's galaxy) while the target is off screen; a tap asks the current galaxy room
// to bring the camera back to it. A plain object the universe panel makes around a part
// of its template and ticks from its frame hook; the checks count game time, so they
// stop while the game is paused.

#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/Button.h"

namespace game {

class UIUniversalOnekeyLocate {
public:
    // The widget node holds the button "Root/BtnOnekeyLocate" and its "ImgArrows".
    explicit UIUniversalOnekeyLocate(engine::Transform* node);
    ~UIUniversalOnekeyLocate();
    UIUniversalOnekeyLocate(const UIUniversalOnekeyLocate&) = delete;
    UIUniversalOnekeyLocate& operator=(const UIUniversalOnekeyLocate&) = delete;

    engine::Ref<engine::Transform> mTrans;
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::RectTransform> mRect;
    engine::Ref<engine::Transform> mImgArrows;
    engine::Ref<engine::Transform> mTarget;
    engine::Vector3 mPrePos;
    float mLastTime = 0.0f;
    float mCheckTime = 0.2f;
    float mLen = 0.0f;
    engine::Vector3 mStartpos;
    engine::Ref<engine::Camera> mCamera;
    float mMaxH = 0.0f;
    // Game time of the last accepted tap; none before the first.
    std::optional<float> mClickCD;

    void SetGuid(engine::GameObject* target);
    // The check: hidden while the target is on screen, else shown at the screen's edge
    // on the ray from the centre towards the target, the arrow turned along it.
    void SetGuid();
    void OnUpdate();
    void Click();
    // The factors that carry the centre to a side edge and to the top or bottom edge.
    float GetNode(engine::Vector3 point);
    float GetNode2(engine::Vector3 point);
    // A screen point as the widget's local position.
    engine::Vector3 AdjustPos(engine::Vector3 point);

private:
    engine::Ref<engine::Button> m_Button;
};

}  // namespace game

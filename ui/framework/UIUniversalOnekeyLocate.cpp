/*
 * Decides whether the target is on screen and, if not, where at the screen's edge the arrow
 * belongs. SetGuid projects the target to screen pixels, GetNode or GetNode2 gives the factor that
 * scales the ray from the centre to an edge, and AdjustPos turns the result into a position
 * relative to the centre. OnUpdate repeats the check once mCheckTime has passed since mLastTime.
 * The centre, the scene camera and the height cap are taken once, in the constructor.
 */
#include "ui/framework/UIUniversalOnekeyLocate.h"

#include <cmath>

#include "core/log/Log.h"
#include "core/ui/GameTools.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Bindings.h"
#include "ui/framework/IUniversalLocator.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/WidgetsIIMethodNumbers.h"

namespace game {
namespace {

using Method = methods::UIUniversalOnekeyLocate;

constexpr float kTopReserve = 180.3f;
constexpr float kClickInterval = 1.0f;

float ScreenWidth() { return static_cast<float>(engine::Screen::width()); }
float ScreenHeight() { return static_cast<float>(engine::Screen::height()); }

}  // namespace

UIUniversalOnekeyLocate::UIUniversalOnekeyLocate(engine::Transform* node) {
    if (node == nullptr) {
        Log::err("UIUniversalOnekeyLocate: no widget node");
        return;
    }
    mTrans = node;
    mGo = node->gameObject();
    mRect = dynamic_cast<engine::RectTransform*>(node);
    mImgArrows = node->Find("Root/BtnOnekeyLocate/ImgArrows");
    mLen = mRect ? mRect->sizeDelta().x : 0.0f;
    mStartpos = engine::Vector3(ScreenWidth() * 0.5f, ScreenHeight() * 0.5f, 0.0f);
    if (UIRoot* root = UIRoot::GetInstance()) mCamera = root->GetSceneCamera();
    // Upper limit for the arrow's local y. A screen 1080 high, mLen 100 and a LiuhaipingHeight()
    // of 0 give 540 - 180.3 - 50 = 309.7.
    mMaxH = ScreenHeight() * 0.5f - kTopReserve - mLen * 0.5f -
            static_cast<float>(GameTools::GameTools::LiuhaipingHeight());
    if (engine::Transform* button = node->Find("Root/BtnOnekeyLocate")) {
        m_Button = button->GetComponent<engine::Button>();
        if (m_Button) m_Button->onClick().AddListener(ENGINE_DELEGATE(this, &UIUniversalOnekeyLocate::Click));
    }
    mGo->SetActive(false);
}

UIUniversalOnekeyLocate::~UIUniversalOnekeyLocate() {
    if (m_Button) m_Button->onClick().RemoveListener(ENGINE_DELEGATE(this, &UIUniversalOnekeyLocate::Click));
}

void UIUniversalOnekeyLocate::SetGuid(engine::GameObject* target) {
    HOTFIX_HOOK(Method::SetGuidObject, void, this, target);
    mTarget = target != nullptr ? target->transform() : nullptr;
    SetGuid();
}

void UIUniversalOnekeyLocate::SetGuid() {
    HOTFIX_HOOK(Method::SetGuid, void, this);
    // Set before the early returns, so a check that fails also waits mCheckTime; otherwise the
    // camera error would be logged on each tick.
    mLastTime = engine::Time::time();
    if (!mTarget || !mGo) return;
    if (!mCamera) {
        Log::err("UIUniversalOnekeyLocate: no scene camera to place the arrow with");
        return;
    }
    engine::Vector3 p = mCamera->WorldToScreenPoint(mTarget->position());
    const float width = ScreenWidth();
    const float height = ScreenHeight();
    if (p.x > 0.0f && p.y > 0.0f && p.x < width && p.z > 0.0f && p.y < height) {
        mGo->SetActive(false);
        return;
    }
    // Comes before the distance test, because a target that left the screen again at nearly the
    // same point must still bring the arrow back.
    mGo->SetActive(true);
    if (engine::Vector3::Distance(p, mPrePos) < 1.0f) return;
    mPrePos = p;
    if (p.z < 0.0f) p = -p;
    const engine::Vector2 d(p.x - mStartpos.x, p.y - mStartpos.y);
    if (mImgArrows)
        mImgArrows->SetLocalEulerAngles({0.0f, 0.0f, engine::Mathf::Atan2(d.y, d.x) * engine::Mathf::Rad2Deg});
    // Compares the ray's slope with that of the screen's diagonal. On 1920 x 1080 the limit is
    // 0.5625, so d = (1920, 540) with slope 0.28 leaves through a side. With d.x = 0 the quotient
    // is infinite or NaN, the test is false and GetNode2 is used.
    const bool throughSide = std::fabs(d.y / d.x) <= height / width;
    const float t = throughSide ? GetNode(p) : GetNode2(p);
    const engine::Vector3 edge = mStartpos + (p - mStartpos) * t;
    if (mTrans) mTrans->SetLocalPosition(AdjustPos(edge));
}

// The edge is moved in by half of mLen to leave room for the widget. With a width of 1920, mLen
// 100 and point.x 2880, the factor is |960 - 1870| / 1920 = 0.474, which brings x to 1870.
float UIUniversalOnekeyLocate::GetNode(engine::Vector3 point) {
    HOTFIX_HOOK(Method::GetNode, float, this, point);
    const float edgeX = point.x < 0.0f ? mLen * 0.5f : ScreenWidth() - mLen * 0.5f;
    const float reach = std::fabs(point.x - mStartpos.x);
    return reach == 0.0f ? 0.0f : std::fabs(mStartpos.x - edgeX) / reach;
}

float UIUniversalOnekeyLocate::GetNode2(engine::Vector3 point) {
    HOTFIX_HOOK(Method::GetNode2, float, this, point);
    const float edgeY = point.y < 0.0f ? mLen * 0.5f : ScreenHeight() - mLen * 0.5f;
    const float reach = std::fabs(point.y - mStartpos.y);
    // A point straight at the centre (seen from behind) has no edge to go to.
    return reach == 0.0f ? 0.0f : std::fabs(mStartpos.y - edgeY) / reach;
}

engine::Vector3 UIUniversalOnekeyLocate::AdjustPos(engine::Vector3 point) {
    HOTFIX_HOOK(Method::AdjustPos, engine::Vector3, this, point);
    UIRoot* root = UIRoot::GetInstance();
    float scale = root != nullptr ? root->GetScaleFactor() : 1.0f;
    if (scale == 0.0f) {
        Log::err("UIUniversalOnekeyLocate: the UI canvas has scale factor 0; the arrow stays at its scale 1 place");
        scale = 1.0f;
    }
    const float x = (point.x - ScreenWidth() * 0.5f) / scale;
    // Only the upper side is capped; where the cap applies, the arrow no longer lies exactly on
    // the ray.
    const float y = std::min((point.y - ScreenHeight() * 0.5f) / scale, mMaxH);
    return engine::Vector3(x, y, 0.0f);
}

void UIUniversalOnekeyLocate::OnUpdate() {
    HOTFIX_HOOK(Method::OnUpdate, void, this);
    if (engine::Time::time() > mLastTime + mCheckTime) SetGuid();
}

void UIUniversalOnekeyLocate::Click() {
    HOTFIX_HOOK(Method::Click, void, this);
    const float now = engine::Time::time();
    // An ignored tap leaves mClickCD alone, so quick tapping does not prolong the wait. An
    // accepted tap starts the wait even when there is no locator to call.
    if (mClickCD && now - *mClickCD < kClickInterval) return;
    mClickCD = now;
    if (IUniversalLocator* locator = IUniversalLocator::Current()) locator->UniversalLocate();
}

}  // namespace game

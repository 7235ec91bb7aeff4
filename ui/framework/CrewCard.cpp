/*
 * Moves a card in two stages: drag events set a goal in `NewPos`, and Update eases the rect
 * towards it, or back to the position recorded in Awake. The rect's distance from that recorded
 * position drives the scale, the tilt and the swipe direction. A release sends the direction to
 * the script through `CardSwipEvent`, and SwipAnimation starts the FlyOut coroutine, during which
 * Update stops easing the card home. Update does nothing before Unlock. Disabling the object ends
 * a running fly-out, and Reset restores position and flags.
 */
#include "ui/framework/CrewCard.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Bindings.h"
#include "platform/tasks/FrameWaits.h"
#include "ui/framework/LuaCalls.h"
#include "ui/framework/WidgetsIIMethodNumbers.h"

namespace game {
namespace {

using Method = methods::CrewCard;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<CrewCard>("CrewCard");
    return true;
}();

constexpr float kScaleRate = 10.0f;
constexpr float kFlyOutSeconds = 0.1f;
// Added once per frame rather than per second, so the distance flown depends on the frame rate.
constexpr float kFlyOutStep = 100.0f;

}  // namespace

void CrewCard::ReadFields(const engine::FieldReader& fields) {
    fields.Read("lerp", lerp);
    fields.Read("minDragDistance", minDragDistance);
    fields.Read("normalScale", normalScale);
    fields.Read("holdScale", holdScale);
    fields.Read("rotation", rotation);
    fields.Read("speed", speed);
}

// The resting position is read once, here. If the transform is not a RectTransform, `m_Rect` stays
// empty: Update then returns early and the position delta reads as zero.
void CrewCard::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    m_Rect = dynamic_cast<engine::RectTransform*>(transform());
    if (m_Rect) StartAnchorPosition = m_Rect->anchoredPosition();
}

void CrewCard::OnDisable() {
    HOTFIX_HOOK(Method::OnDisable, void, this);
    ++m_RoutineGeneration;
}

void CrewCard::Unlock() {
    HOTFIX_HOOK(Method::Unlock, void, this);
    isLock = false;
}

// Needed before a card is used again. A finished fly-out leaves the rect far from its resting
// place, and one cut short by disabling leaves `m_IsAnimating` set, which would keep Update from
// easing the card home.
void CrewCard::Reset() {
    HOTFIX_HOOK(Method::Reset, void, this);
    m_IsDragging = false;
    m_IsAnimating = false;
    if (m_Rect) m_Rect->SetAnchoredPosition(StartAnchorPosition);
}

void CrewCard::SetAllowUp(bool allow) {
    HOTFIX_HOOK(Method::SetAllowUp, void, this, allow);
    allowUp = allow;
}

engine::Vector2 CrewCard::GetAnchoredPositionDelta() {
    HOTFIX_HOOK(Method::GetAnchoredPositionDelta, engine::Vector2, this);
    return m_Rect ? m_Rect->anchoredPosition() - StartAnchorPosition : engine::Vector2::zero();
}

// A value of 1 means the threshold is reached: 150 units with a `minDragDistance` of 300 give 0.5.
// The result is not clamped and passes 1 beyond the threshold. The early return avoids dividing by
// zero.
float CrewCard::GetDeltaNormal() {
    HOTFIX_HOOK(Method::GetDeltaNormal, float, this);
    if (minDragDistance == 0.0f) return 0.0f;
    return GetAnchoredPositionDelta().magnitude() / minDragDistance;
}

engine::Vector2 CrewCard::GetDirection() {
    HOTFIX_HOOK(Method::GetDirection, engine::Vector2, this);
    const engine::Vector2 delta = GetAnchoredPositionDelta();
    if (delta.magnitude() < 0.00001f) return engine::Vector2::zero();
    return delta.normalized();
}

// Past the threshold the sign of y alone decides, so a mostly sideways delta of (400, 10) is Up
// with a threshold of 300. Right and Left are not returned. With `withNone` false, a card at rest
// reads as Down.
SwipeDir CrewCard::GetCurrentSwipeDirection(bool withNone) {
    HOTFIX_HOOK(Method::GetCurrentSwipeDirection, SwipeDir, this, withNone);
    const engine::Vector2 delta = GetAnchoredPositionDelta();
    if (withNone && delta.magnitude() < minDragDistance) return SwipeDir::None;
    return delta.y > 0.0f ? SwipeDir::Up : SwipeDir::Down;
}

void CrewCard::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnBeginDrag, void, this, &eventData);
    m_IsDragging = true;
}

void CrewCard::OnDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnDrag, void, this, &eventData);
    // The offset is taken from the press point, not from the last event, so `NewPos` does not
    // depend on how many drag events arrived. With `allowUp` false, negative y is cut to 0.
    engine::Vector2 moved = eventData.position() - eventData.pressPosition();
    if (!allowUp && moved.y < 0.0f) moved.y = 0.0f;
    NewPos = StartAnchorPosition + moved;
}

void CrewCard::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnEndDrag, void, this, &eventData);
    m_IsDragging = false;
    // The direction comes from the card's eased position, not the pointer's, so a quick flick
    // released before the card has travelled `minDragDistance` reports None. The script is called
    // for None as well.
    CallLua(CardSwipEvent, "CrewCard.CardSwipEvent", GetCurrentSwipeDirection(true));
}

void CrewCard::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    if (isLock || !m_Rect) return;
    const float dt = engine::Time::deltaTime();
    // With a frame of 0.016 s and `lerp` 10, the card covers 16% of the remaining way. The clamp
    // makes a very long frame land on the goal instead of beyond it.
    const float follow = engine::Mathf::Clamp01(dt * lerp);
    if (m_IsDragging) {
        m_Rect->SetAnchoredPosition(engine::Vector2::Lerp(m_Rect->anchoredPosition(), NewPos, follow));
    } else if (!m_IsAnimating) {
        m_Rect->SetAnchoredPosition(engine::Vector2::Lerp(m_Rect->anchoredPosition(), StartAnchorPosition, follow));
    }
    const float grow = engine::Mathf::Clamp01(dt * kScaleRate);
    if (m_IsDragging || m_IsAnimating) {
        // Read after the position step above, so scale and tilt match where the card is in this
        // frame.
        const float deflection = GetDeltaNormal();
        // Half way to the threshold the defaults give 1 + 0.05 * 0.5 = 1.025. The clamp stops the
        // growth at `holdScale`.
        const float target = normalScale + (holdScale - normalScale) * engine::Mathf::Clamp01(deflection);
        newScale = engine::Vector3(target, target, target);
        transform()->SetLocalScale(engine::Vector3::Lerp(transform()->localScale(), newScale, grow));
        rot = GetAnchoredPositionDelta().y > 0.0f ? -rotation : rotation;
        // The tilt is set straight from the distance, without easing over time: half way with
        // `rotation` 20 it is 10 degrees, negative when the card is above its resting place.
        transform()->SetLocalRotation(engine::Quaternion::Slerp(
            engine::Quaternion::identity(), engine::Quaternion::Euler(0.0f, 0.0f, rot), deflection));
    } else {
        const engine::Vector3 resting(normalScale, normalScale, normalScale);
        transform()->SetLocalScale(engine::Vector3::Lerp(transform()->localScale(), resting, grow));
        transform()->SetLocalRotation(
            engine::Quaternion::Slerp(transform()->localRotation(), engine::Quaternion::identity(), dt * speed));
    }
}

void CrewCard::SwipAnimation(SwipeDir direction) {
    HOTFIX_HOOK(Method::SwipAnimation, void, this, direction);
    if (!gameObject()->activeInHierarchy()) return;
    engine::Vector2 towards;
    switch (direction) {
        case SwipeDir::Right: towards = {1.0f, 0.0f}; break;
        case SwipeDir::Left: towards = {-1.0f, 0.0f}; break;
        case SwipeDir::Up: towards = {0.0f, 1.0f}; break;
        case SwipeDir::Down: towards = {0.0f, -1.0f}; break;
        // None has no direction to fly in, so no animation starts.
        default: return;
    }
    tasks::Forget(FlyOut(towards));
}

tasks::Task<> CrewCard::FlyOut(engine::Vector2 direction) {
    engine::Ref<CrewCard> self(this);
    const int32_t generation = m_RoutineGeneration;
    // Asked after every wait and after the script call, because the card may have been destroyed
    // or disabled in between. `self` is tested first, as the generation can be read only from a
    // live card.
    const auto stopped = [&self, generation] { return !self || self->m_RoutineGeneration != generation; };
    m_IsAnimating = true;
    float timer = 0.0f;
    co_await tasks::Yield();
    if (stopped()) co_return;
    // This fires one frame after the start and before the card moves, not at the end of the
    // flight.
    CallLua(CardAnimationEnd, "CrewCard.CardAnimationEnd");
    if (stopped()) co_return;
    // With frames of 0.04 s the timer reads 0, 0.04 and 0.08 at the test, so the card moves three
    // times, 300 units. Even one very long frame gives a single step.
    while (timer <= kFlyOutSeconds) {
        timer += engine::Time::deltaTime();
        if (m_Rect) m_Rect->SetAnchoredPosition(m_Rect->anchoredPosition() + direction * kFlyOutStep);
        co_await tasks::Yield();
        if (stopped()) co_return;
    }
    m_IsAnimating = false;
    gameObject()->SetActive(false);
}

}  // namespace game

// Scripts can unlock a card, but no binding here locks it again.
LUA_BINDING(CrewCard) {
    using game::CrewCard;
    using game::SwipeDir;
    lua::Class<CrewCard, engine::Behaviour>(state, "CrewCard")
        .Field("CardSwipEvent", &CrewCard::CardSwipEvent)
        .Field("CardAnimationEnd", &CrewCard::CardAnimationEnd)
        .Field("lerp", &CrewCard::lerp)
        .Field("minDragDistance", &CrewCard::minDragDistance)
        .Field("normalScale", &CrewCard::normalScale)
        .Field("holdScale", &CrewCard::holdScale)
        .Field("rotation", &CrewCard::rotation)
        .Field("speed", &CrewCard::speed)
        .Property("rectTransform", &CrewCard::rectTransform)
        .Property("IsDragging", &CrewCard::IsDragging)
        .Property("IsAnimating", &CrewCard::IsAnimating)
        .Method<&CrewCard::Unlock>("Unlock")
        .Method<&CrewCard::Reset>("Reset")
        .Method<&CrewCard::SetAllowUp>("SetAllowUp")
        .Method<&CrewCard::GetCurrentSwipeDirection>("GetCurrentSwipeDirection")
        .Method<&CrewCard::GetAnchoredPositionDelta>("GetAnchoredPositionDelta")
        .Method<&CrewCard::GetDeltaNormal>("GetDeltaNormal")
        .Method<&CrewCard::GetDirection>("GetDirection")
        .Method<&CrewCard::SwipAnimation>("SwipAnimation")
        .Method<&CrewCard::OnBeginDrag>("OnBeginDrag")
        .Method<&CrewCard::OnDrag>("OnDrag")
        .Method<&CrewCard::OnEndDrag>("OnEndDrag");
    // Right and Left serve as arguments for SwipAnimation.
    lua::Enum<SwipeDir>(state, "CrewCard.SwipeDir")
        .Value("None", SwipeDir::None)
        .Value("Right", SwipeDir::Right)
        .Value("Left", SwipeDir::Left)
        .Value("Up", SwipeDir::Up)
        .Value("Down", SwipeDir::Down);
}

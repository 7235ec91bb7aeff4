#pragma once

// The card of the Lua crew screens: it follows the finger smoothly, grows a little and
// tilts while held, springs back when released short of the threshold and reports a
// swipe up or down beyond it. The script then plays the fly-out, after which the card
// hides itself. A card is inert until the script unlocks it.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/EventSystems.h"
#include "platform/lua/Lua.h"
#include "platform/tasks/Task.h"

namespace game {

enum class SwipeDir : int32_t { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };

class CrewCard : public engine::Behaviour,
                 public engine::ISerializedFields,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    // OnCardSwiped (SwipeDir) and OnAnimationEnd (no arguments).
    lua::Function CardSwipEvent;
    lua::Function CardAnimationEnd;

    float lerp = 10.0f;
    float minDragDistance = 300.0f;
    float normalScale = 1.0f;
    float holdScale = 1.05f;
    float rotation = 20.0f;
    float speed = 10.0f;

    engine::Vector2 StartAnchorPosition;
    engine::Vector2 NewPos;
    engine::Vector3 newScale;
    float rot = 0.0f;
    bool isLock = true;
    bool allowUp = true;

    // The tuning values by their names.
    void ReadFields(const engine::FieldReader& fields) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    engine::RectTransform* rectTransform() const { return m_Rect.get(); }
    bool IsDragging() const { return m_IsDragging; }
    bool IsAnimating() const { return m_IsAnimating; }

    void Unlock();
    void Reset();
    void SetAllowUp(bool allow);
    SwipeDir GetCurrentSwipeDirection(bool withNone);
    engine::Vector2 GetAnchoredPositionDelta();
    float GetDeltaNormal();
    engine::Vector2 GetDirection();
    void SwipAnimation(SwipeDir direction);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    tasks::Task<> FlyOut(engine::Vector2 direction);

    engine::Ref<engine::RectTransform> m_Rect;
    bool m_IsDragging = false;
    bool m_IsAnimating = false;
    // Raised when the object is disabled: a fly-out of an earlier number stops.
    int32_t m_RoutineGeneration = 0;
};

}  // namespace game

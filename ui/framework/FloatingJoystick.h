#pragma once

// The on-screen joystick: a ring (`background`) whose half width is the radius, a knob
// (`thumb`) that follows the finger inside the ring and a marker (`semicircle`) turned
// towards the move. A press starts a move, each drag reports the drag in units of the
// radius (its length may exceed 1), the release ends it; in floating mode (setting type
// 0) the ring jumps under the finger first. With no pointer down, the "Horizontal" and
// "Vertical" axes drive the same callbacks. Screens subscribe to the three callbacks.

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/EventSystems.h"
#include "platform/engine/ui/Image.h"

namespace UI {

// Handlers added and removed by identity, called in the order they were added.
template <class... Args>
class JoystickCallback {
public:
    void Add(engine::Delegate<void(Args...)> handler) { m_Handlers.push_back(std::move(handler)); }
    void Remove(const engine::Delegate<void(Args...)>& handler) {
        for (auto it = m_Handlers.begin(); it != m_Handlers.end(); ++it) {
            if (*it == handler) {
                m_Handlers.erase(it);
                return;
            }
        }
    }
    bool IsSet() const { return !m_Handlers.empty(); }
    void Invoke(Args... args) const {
        const std::vector<engine::Delegate<void(Args...)>> handlers = m_Handlers;
        for (const auto& handler : handlers) handler(args...);
    }

private:
    std::vector<engine::Delegate<void(Args...)>> m_Handlers;
};

class FloatingJoystick : public engine::Behaviour,
                         public engine::ISerializedFields,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
public:
    enum class EState : int32_t { Down = 0, Up = 1 };

    JoystickCallback<> onMoveStart;
    JoystickCallback<engine::Vector2> onMove;
    JoystickCallback<> onMoveEnd;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> semicircle;
    engine::Ref<engine::Image> thumb;
    float Percent = 0.3f;
    engine::Ref<engine::RectTransform> baseRect;
    engine::Vector2 mDefault;
    int32_t mJoystickSettingType = 0;
    float Radius = 0.0f;
    bool IsPointerDown = false;
    EState state = EState::Up;

    // {"background", "semicircle", "thumb": {"object": path}, "Percent": float,
    //  "mJoystickSettingType": int}.
    void ReadFields(const engine::FieldReader& fields) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void OnDown();
    void OnUp();
    // The move in units of the radius.
    void OnDragDelta(float dx, float dy);
    void SetJoystickType(int32_t type);
    float GetPercent() const;
    // The screen point in the ring's anchored coordinates; (0, 0) when it misses the
    // joystick's plane.
    engine::Vector2 ScreenPointToAnchoredPosition(engine::Vector2 screenPoint) const;

private:
    void Rest();
};

}  // namespace UI

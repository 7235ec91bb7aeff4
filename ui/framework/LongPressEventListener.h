#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/EventSystems.h"

namespace UI {

// Tells its callbacks of a long press on its object (held `mLongPressDuration` seconds
// of game time, once per press) and of every release.
class LongPressEventListener : public engine::Behaviour,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
public:
    using Handler = std::function<void(engine::GameObject*)>;

    bool mIsLongPressed = false;
    Handler mOnPointerDownHandler;
    Handler mOnPointerUpHandler;
    float mPressTime = 0.0f;
    float mLongPressDuration = 0.3f;

    // The object's listener, added when it has none.
    static LongPressEventListener* Get(engine::GameObject* go);
    void SetPointerDownHandler(Handler handler);
    void SetPointerUpHandler(Handler handler);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Update() override;
};

}  // namespace UI

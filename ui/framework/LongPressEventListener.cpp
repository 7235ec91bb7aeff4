/*
 * Turns pointer events into a delayed press callback and an immediate release callback. A press
 * only stores its time and raises a flag; `Update` compares the clock with that time, lowers the
 * flag and calls the press handler, so a release that comes first cancels the call. Both handlers
 * receive the listener's own game object.
 */
#include "ui/framework/LongPressEventListener.h"

#include "core/util/GameObjectExtensions.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::LongPressEventListener;

}  // namespace

LongPressEventListener* LongPressEventListener::Get(engine::GameObject* go) {
    HOTFIX_HOOK(Method::Get, LongPressEventListener*, go);
    return game::GameObjectExtensions::GetOrAddComponent<LongPressEventListener>(go);
}

// Each listener has one slot per handler and `Get` returns the listener already on the object, so
// a second caller replaces the first one's handler.
void LongPressEventListener::SetPointerDownHandler(Handler handler) {
    HOTFIX_HOOK(Method::SetPointerDownHandler, void, this, handler);
    mOnPointerDownHandler = std::move(handler);
}

void LongPressEventListener::SetPointerUpHandler(Handler handler) {
    HOTFIX_HOOK(Method::SetPointerUpHandler, void, this, handler);
    mOnPointerUpHandler = std::move(handler);
}

void LongPressEventListener::OnPointerDown(engine::PointerEventData&) {
    HOTFIX_HOOK(Method::OnPointerDown, void, this);
    mIsLongPressed = true;
    mPressTime = engine::Time::time();
}

void LongPressEventListener::OnPointerUp(engine::PointerEventData&) {
    HOTFIX_HOOK(Method::OnPointerUp, void, this);
    mIsLongPressed = false;
    if (mOnPointerUpHandler) mOnPointerUpHandler(gameObject());
}

void LongPressEventListener::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    // With the default 0.3, a press at 10.0 is reported in the first frame whose time is at least
    // 10.3.
    if (!mIsLongPressed || engine::Time::time() - mPressTime < mLongPressDuration) return;
    // Lowered before the call, so a press is reported once even if the handler throws.
    mIsLongPressed = false;
    if (mOnPointerDownHandler) mOnPointerDownHandler(gameObject());
}

}  // namespace UI

LUA_BINDING(LongPressEventListener) {
    using UI::LongPressEventListener;
    lua::Class<LongPressEventListener, engine::Behaviour>(state, "UI.LongPressEventListener")
        .StaticFunction<&LongPressEventListener::Get>("Get")
        .Method<&LongPressEventListener::SetPointerDownHandler>("SetPointerDownHandler")
        .Method<&LongPressEventListener::SetPointerUpHandler>("SetPointerUpHandler")
        .Field("mLongPressDuration", &LongPressEventListener::mLongPressDuration);
}

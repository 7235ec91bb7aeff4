/*
 * Logs each click that reaches it, whichever pointer button made it, and does nothing else with
 * the event.
 */
#include "core/ui/UITest.h"

#include "core/ui/UiMethodNumbers.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void UITest::OnPointerClick(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::UITest::OnPointerClick, void, this, static_cast<int32_t>(eventData.button));
    engine::Debug::Log("OnPointerClick");
}

}  // namespace game

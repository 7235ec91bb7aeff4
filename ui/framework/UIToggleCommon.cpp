/*
 * Passes a toggle's change event through TogClick to a stored callback. The listener is bound to
 * this object, so the destructor removes it before a toggle that lives on could call it.
 */
#include "ui/framework/UIToggleCommon.h"

#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/HeadWidgetsMethodNumbers.h"

namespace UI {

using Method = game::methods::UIToggleCommon;

UIToggleCommon::UIToggleCommon(engine::Toggle* toggle, std::function<void(bool)> callback)
    : mToggle(toggle), mTogCallback(std::move(callback)) {
    if (mToggle) mToggle->onValueChanged().AddListener(ENGINE_DELEGATE(this, &UIToggleCommon::TogClick));
}

UIToggleCommon::~UIToggleCommon() {
    if (mToggle) mToggle->onValueChanged().RemoveListener(ENGINE_DELEGATE(this, &UIToggleCommon::TogClick));
}

void UIToggleCommon::SetIsOn(bool on) {
    HOTFIX_HOOK(Method::SetIsOn, void, this, on);
    if (!mToggle) return;
    // The toggle raises its event only on a change, so a request for the state it already shows
    // has to call TogClick directly.
    if (mToggle->isOn() == on) {
        TogClick(on);
    } else {
        mToggle->SetIsOn(on);
    }
}

void UIToggleCommon::TogClick(bool isOn) {
    HOTFIX_HOOK(Method::TogClick, void, this, isOn);
    if (mTogCallback) mTogCallback(isOn);
}

}  // namespace UI

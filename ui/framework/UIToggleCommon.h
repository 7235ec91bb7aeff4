#pragma once

// Binds a toggle to a callback that receives the new on-state. SetIsOn runs the callback
// exactly once with the requested state, also when the toggle shows it already. The
// wrapper leaves the toggle's event when it goes.

#include <functional>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Toggle.h"

namespace UI {

class UIToggleCommon {
public:
    UIToggleCommon(engine::Toggle* toggle, std::function<void(bool)> callback);
    ~UIToggleCommon();
    UIToggleCommon(const UIToggleCommon&) = delete;
    UIToggleCommon& operator=(const UIToggleCommon&) = delete;

    // Nothing once the toggle is gone.
    void SetIsOn(bool on);
    void TogClick(bool isOn);

private:
    engine::Ref<engine::Toggle> mToggle;
    std::function<void(bool)> mTogCallback;
};

}  // namespace UI

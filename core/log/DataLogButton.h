#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"

namespace game {

// Adds MessageToLog to the custom file log each time the button of its own object is clicked.
// The button must be on the object when this component is added.
class DataLogButton : public engine::Behaviour {
public:
    std::string MessageToLog;

    engine::Button* Button() const { return m_Button.get(); }

    virtual void OnButtonClick();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> m_Button;
};

}  // namespace game

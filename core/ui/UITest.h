#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ui/EventSystems.h"

namespace game {

// Writes "OnPointerClick" to the engine's debug log when clicked: a probe for the
// screens' click handling.
class UITest : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace game

#pragma once

// The click forwarder of a universe-map node: a pointer click on its object (or, as the
// event system bubbles clicks up, on one of its children) calls every subscriber in
// subscription order; with none it does nothing.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/ui/EventSystems.h"

namespace game {

class EventClick final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void AddListener(const engine::Delegate<void()>& listener);
    // Removes the first subscription equal to `listener`.
    void RemoveListener(const engine::Delegate<void()>& listener);

    std::vector<engine::Delegate<void()>> onClick;
};

}  // namespace game

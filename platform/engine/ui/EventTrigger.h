#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ui/EventSystems.h"

namespace engine {

// The drag events an event trigger's entries answer.
enum class EventTriggerType : int32_t { BeginDrag = 0, Drag = 1, EndDrag = 2 };

// Hands the drag events of its object to callbacks registered on it (scripts register
// them) instead of a handler component of their own. Each event runs every entry of
// its kind, in list order, with the event data; an entry list replaced by a callback
// takes effect from the next event.
class EventTrigger : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::Drag;
        std::function<void(PointerEventData&)> callback;
    };

    std::vector<Entry>& triggers() { return m_Triggers; }
    void SetTriggers(std::vector<Entry> entries) { m_Triggers = std::move(entries); }

    void OnBeginDrag(PointerEventData& eventData) override { Run(EventTriggerType::BeginDrag, eventData); }
    void OnDrag(PointerEventData& eventData) override { Run(EventTriggerType::Drag, eventData); }
    void OnEndDrag(PointerEventData& eventData) override { Run(EventTriggerType::EndDrag, eventData); }

private:
    void Run(EventTriggerType type, PointerEventData& eventData);

    std::vector<Entry> m_Triggers;
};

}  // namespace engine

/*
 * Runs the callbacks registered for one kind of drag event, with exceptions passing up to the
 * caller.
 */
#include "platform/engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Run(EventTriggerType type, PointerEventData& eventData) {
    // Walks a copy, so a callback may change m_Triggers without invalidating this loop's
    // iterators.
    const std::vector<Entry> entries = m_Triggers;
    for (const Entry& entry : entries) {
        if (entry.eventID == type && entry.callback) entry.callback(eventData);
    }
}

}  // namespace engine

/*
 * Holds click subscriptions in a plain vector, where a listener added twice is called twice and
 * needs two removals.
 */
#include "galaxy/world/UniverseMapEventClick.h"

#include <algorithm>

#include "galaxy/world/UniverseMapMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::EventClick;

void EventClick::OnPointerClick(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnPointerClick, void, this, hotfix::Opaque(&eventData));
    // A copy: a subscriber may unsubscribe.
    const std::vector<engine::Delegate<void()>> listeners = onClick;
    // A listener removed during this click is still called, as the copy was already taken.
    for (const engine::Delegate<void()>& listener : listeners) listener();
}

void EventClick::AddListener(const engine::Delegate<void()>& listener) {
    HOTFIX_HOOK(Method::AddListener, void, this, listener);
    onClick.push_back(listener);
}

void EventClick::RemoveListener(const engine::Delegate<void()>& listener) {
    HOTFIX_HOOK(Method::RemoveListener, void, this, listener);
    // An unknown listener changes nothing; erase keeps the order of the rest.
    auto found = std::find(onClick.begin(), onClick.end(), listener);
    if (found != onClick.end()) onClick.erase(found);
}

}  // namespace game

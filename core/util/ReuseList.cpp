/*
 * Keeps an object's back-in-cache subscribers in an immutable list behind an atomic shared
 * pointer. Adding and removing copy the current list, change the copy and swap it in, so a list
 * that another thread is reading never changes under it. Raising the event walks one such snapshot
 * and then clears the pointer; a null pointer stands for no subscribers.
 */
#include "core/util/ReuseList.h"

#include <algorithm>

namespace game::Gameplay {

void ICacheableObj::AddOnInCacheEvent(const InCacheHandler& handler) {
    auto current = m_OnInCacheEvent.load();
    std::shared_ptr<const Handlers> next;
    do {
        auto grown = current ? std::make_shared<Handlers>(*current) : std::make_shared<Handlers>();
        grown->push_back(handler);
        // If another thread swapped first, or the weak exchange fails spuriously, current is
        // reloaded and the copy is built again from it.
        next = std::move(grown);
    } while (!m_OnInCacheEvent.compare_exchange_weak(current, next));
}

void ICacheableObj::RemoveOnInCacheEvent(const InCacheHandler& handler) {
    auto current = m_OnInCacheEvent.load();
    std::shared_ptr<const Handlers> next;
    do {
        if (!current) {
            return;
        }
        // The most recent subscription of that handler goes, as an event's -= does.
        auto found = std::find(current->rbegin(), current->rend(), handler);
        if (found == current->rend()) {
            return;
        }
        auto shrunk = std::make_shared<Handlers>(*current);
        // The reverse position becomes a forward index: in [A, B, A], removing A finds the last
        // one at distance 3 from rend, so index 2 is erased.
        shrunk->erase(shrunk->begin() + (std::distance(found, current->rend()) - 1));
        next = shrunk->empty() ? nullptr : std::move(shrunk);
    } while (!m_OnInCacheEvent.compare_exchange_weak(current, next));
}

void ICacheableObj::RaiseOnInCacheEventOnce() {
    if (auto handlers = m_OnInCacheEvent.load()) {
        for (const InCacheHandler& handler : *handlers) {
            handler(*this);
        }
    }
    m_OnInCacheEvent.store(nullptr);
}

}  // namespace game::Gameplay

#include "core/events/ActionDelegate.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace game {

// The operators' private steps. Their hooks stand in the operators without type arguments
// (ActionDelegate.h); the typed operators carry none, so these steps carry none either
// (docs/hotfix.md).

ActionDelegate::ActionDelegate() { m_DelegateList.reserve(8); }

void ActionDelegate::Add(Handler handler) {
    if (!m_m_DelegateHashSet.Add(handler.key, m_DelegateList.size())) {
        engine::Debug::LogError(handler.names.get().Text() + " 重复注册事件");
        return;
    }
    m_DelegateList.push_back(std::move(handler));
}

void ActionDelegate::Remove(const engine::DelegateKey& key) {
    const std::size_t place = m_m_DelegateHashSet.Remove(key);
    if (place == HandlerPlaces::kNoPlace) {
        return;
    }
    Handler& handler = m_DelegateList[place];
    if (m_Dispatching == 0 && place + 1 == m_DelegateList.size()) {
        // The last handler leaves at once, and the marked places before it with it: no
        // handler moves, so no place changes.
        m_DelegateList.pop_back();
        while (!m_DelegateList.empty() && m_DelegateList.back().removed) {
            m_DelegateList.pop_back();
            --m_RemovedCount;
        }
        return;
    }
    handler.removed = true;
    ++m_RemovedCount;
    if (m_Dispatching > 0) {
        m_RemovedInCall = true;
        return;
    }
    handler.call.Release();
    if (m_RemovedCount > m_m_DelegateHashSet.Count()) {
        DropRemoved();
    }
}

void ActionDelegate::DropRemoved() {
    auto firstRemoved = std::find_if(m_DelegateList.begin(), m_DelegateList.end(),
                                     [](const Handler& handler) { return handler.removed; });
    const auto moved = static_cast<std::size_t>(firstRemoved - m_DelegateList.begin());
    m_DelegateList.erase(
        std::remove_if(firstRemoved, m_DelegateList.end(), [](const Handler& handler) { return handler.removed; }),
        m_DelegateList.end());
    for (std::size_t place = moved; place < m_DelegateList.size(); ++place) {
        m_m_DelegateHashSet.Move(m_DelegateList[place].key, place);
    }
    m_RemovedCount = 0;
    m_RemovedInCall = false;
}

void ActionDelegate::LogSignatureMismatch(const Handler& handler) {
    engine::Debug::LogError(handler.names.get().Text() + " Invoke参数错误");
}

}  // namespace game

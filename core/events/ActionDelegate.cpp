#include "core/events/ActionDelegate.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace game {

ActionDelegate::ActionDelegate() {
    m_DelegateList.reserve(8);
    m_m_DelegateHashSet.reserve(8);
}

void ActionDelegate::Add(Handler handler) {
    if (!m_m_DelegateHashSet.insert(handler.key).second) {
        engine::Debug::LogError(handler.name + " 重复注册事件");
        return;
    }
    m_DelegateList.push_back(std::move(handler));
}

void ActionDelegate::Remove(const engine::DelegateKey& key) {
    if (m_m_DelegateHashSet.erase(key) == 0) {
        return;
    }
    auto it = std::find_if(m_DelegateList.begin(), m_DelegateList.end(),
                           [&key](const Handler& handler) { return !handler.removed && handler.key == key; });
    if (it == m_DelegateList.end()) {
        return;
    }
    if (m_Dispatching > 0) {
        it->removed = true;
        m_HasRemoved = true;
    } else {
        m_DelegateList.erase(it);
    }
}

void ActionDelegate::DropRemoved() {
    std::erase_if(m_DelegateList, [](const Handler& handler) { return handler.removed; });
    m_HasRemoved = false;
}

void ActionDelegate::LogSignatureMismatch(const Handler& handler) {
    engine::Debug::LogError(handler.name + " Invoke参数错误");
}

}  // namespace game

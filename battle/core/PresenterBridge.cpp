#include "battle/core/PresenterBridge.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void PresenterBridge::Clear() {
    HOTFIX_HOOK(methods::PresenterBridge::Clear, void, this);
    if (m_Lists->dispatching > 0) {
        m_Lists->retired.push_back(std::move(m_Lists->eventDic));
    }
    m_Lists->eventDic.clear();
}

void PresenterBridge::Add(EBattleFieldPresenterFunc funcID, std::unique_ptr<Handler> handler) {
    HOTFIX_HOOK(methods::PresenterBridge::Add, void, this, funcID, handler);
    HandlerList& handlers = m_Lists->eventDic[funcID];
    const bool registered = std::any_of(handlers.begin(), handlers.end(),
                                        [&handler](const auto& present) { return present->key == handler->key; });
    if (registered) {
        engine::Debug::LogError(handler->name + " 重复注册事件");
    }
    handlers.push_back(std::move(handler));
}

void PresenterBridge::LogSignatureMismatch(const Handler& handler) {
    HOTFIX_HOOK(methods::PresenterBridge::LogSignatureMismatch, void, handler);
    engine::Debug::LogError(handler.name + " Invoke参数错误");
}

}  // namespace game

/*
 * Registers and clears the bridge's handlers, and postpones freeing their lists while a Run is
 * still walking them.
 */
#include "battle/core/PresenterBridge.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

PresenterBridge::~PresenterBridge() {
    if (m_Lists->dispatching > 0) {
        // The reference is taken first because the move empties m_Lists. The Lists then own
        // themselves, which keeps them alive until FreeLeftLists breaks the cycle.
        Lists& lists = *m_Lists;
        lists.orphaned = std::move(m_Lists);
    }
}

void PresenterBridge::Clear() {
    HOTFIX_HOOK(methods::PresenterBridge::Clear, void, this);
    if (m_Lists->dispatching > 0) {
        // Moving the pointer leaves the EventDic at its address, so the list a Run is walking
        // stays valid.
        m_Lists->retired.push_back(std::move(m_Lists->eventDic));
    }
    m_Lists->eventDic = std::make_unique<EventDic>();
}

void PresenterBridge::Add(EBattleFieldPresenterFunc funcID, Handler handler) {
    HOTFIX_HOOK(methods::PresenterBridge::Add, void, this, funcID, handler);
    HandlerList& handlers = m_Lists->eventDic->ListOf(funcID);
    const bool registered = std::any_of(handlers.begin(), handlers.end(),
                                        [&handler](const Handler& present) { return present.key == handler.key; });
    if (registered) {
        engine::Debug::LogError(handler.names.get().Text() + " 重复注册事件");
    }
    handlers.push_back(std::move(handler));
}

void PresenterBridge::FreeLeftLists(Lists& lists) {
    HOTFIX_HOOK(methods::PresenterBridge::FreeLeftLists, void, lists);
    lists.retired.clear();
    // Ownership moves to a local first, so `lists` is destroyed when this scope ends and must not
    // be used afterwards.
    std::unique_ptr<Lists> orphaned = std::move(lists.orphaned);
}

void PresenterBridge::LogSignatureMismatch(const Handler& handler) {
    HOTFIX_HOOK(methods::PresenterBridge::LogSignatureMismatch, void, handler);
    engine::Debug::LogError(handler.names.get().Text() + " Invoke参数错误");
}

}  // namespace game

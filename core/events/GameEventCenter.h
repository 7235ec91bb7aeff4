#pragma once

// The game-wide event bus: handlers registered per event id, called in registration
// order on the poster's call (see ActionDelegate for what a dispatch reaches). Posting
// an id that has no handlers does nothing. Main thread only.

#include <cstddef>
#include <memory>

#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"
#include "core/events/ActionDelegate.h"
#include "core/events/GameEventID.h"
#include "core/util/Dictionary.h"
#include "platform/engine/Delegate.h"

namespace game {

class GameEventCenter : public TSingleton<GameEventCenter>, public IClear {
public:
    template <std::size_t N>
    static constexpr bool HandlerArity = N <= 2 || N == 5;
    template <std::size_t N>
    static constexpr bool PostArity = N <= 3 || N == 5;

    template <class... Args>
        requires HandlerArity<sizeof...(Args)>
    void RegisterEvent(GameEventID eventID, const engine::Delegate<void(Args...)>& callBack) {
        std::shared_ptr<ActionDelegate>& handlers = m_EventDic[eventID];
        if (!handlers) {
            handlers = std::make_shared<ActionDelegate>();
        }
        *handlers + callBack;
    }

    template <class... Args>
        requires HandlerArity<sizeof...(Args)>
    void UnRegisterEvent(GameEventID eventID, const engine::Delegate<void(Args...)>& callBack) {
        if (std::shared_ptr<ActionDelegate>* handlers = m_EventDic.Find(eventID)) {
            **handlers - callBack;
        }
    }

    template <class... Args>
        requires PostArity<sizeof...(Args)>
    void Post(GameEventID eventID, const Args&... args) {
        if (std::shared_ptr<ActionDelegate>* found = m_EventDic.Find(eventID)) {
            std::shared_ptr<ActionDelegate> handlers = *found;  // stays alive if a handler clears the center
            handlers->Invoke(args...);
        }
    }

    // The handlers registered now for the event.
    int HandlerCount(GameEventID eventID) const {
        const std::shared_ptr<ActionDelegate>* handlers = m_EventDic.Find(eventID);
        return handlers != nullptr && *handlers ? (*handlers)->Count() : 0;
    }

    // Drops every registration of every event.
    void Clear() override { m_EventDic.Clear(); }

private:
    Dictionary<GameEventID, std::shared_ptr<ActionDelegate>> m_EventDic;
};

}  // namespace game

#pragma once

// The game-wide event bus: handlers registered per event id, called in registration
// order on the poster's call (see ActionDelegate for what a dispatch reaches). Posting
// an id that has no handlers does nothing. Main thread only.
//
// The lists of the named ids sit in a table indexed by the id, so a post finds its list
// with one index; a value that names no id (a cast) has its list in a dictionary.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"
#include "core/events/ActionDelegate.h"
#include "core/events/EventsMethodNumbers.h"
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
        if constexpr (sizeof...(Args) == 0) {
            HOTFIX_HOOK(methods::GameEventCenter::RegisterEvent, void, this, eventID, callBack);
        }
        std::shared_ptr<ActionDelegate>& handlers = ListOf(eventID);
        if (!handlers) {
            handlers = std::make_shared<ActionDelegate>();
        }
        *handlers + callBack;
    }

    template <class... Args>
        requires HandlerArity<sizeof...(Args)>
    void UnRegisterEvent(GameEventID eventID, const engine::Delegate<void(Args...)>& callBack) {
        if constexpr (sizeof...(Args) == 0) {
            HOTFIX_HOOK(methods::GameEventCenter::UnRegisterEvent, void, this, eventID, callBack);
        }
        if (const std::shared_ptr<ActionDelegate>* handlers = FindList(eventID); handlers != nullptr && *handlers) {
            **handlers - callBack;
        }
    }

    template <class... Args>
        requires PostArity<sizeof...(Args)>
    void Post(GameEventID eventID, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            HOTFIX_HOOK(methods::GameEventCenter::Post, void, this, eventID);
        }
        if (const std::shared_ptr<ActionDelegate>* found = FindList(eventID); found != nullptr && *found) {
            std::shared_ptr<ActionDelegate> handlers = *found;  // stays alive if a handler clears the center
            handlers->Invoke(args...);
        }
    }

    // The handlers registered now for the event.
    int HandlerCount(GameEventID eventID) const {
        const std::shared_ptr<ActionDelegate>* handlers = FindList(eventID);
        return handlers != nullptr && *handlers ? (*handlers)->Count() : 0;
    }

    // Drops every registration of every event.
    void Clear() override {
        HOTFIX_HOOK(methods::GameEventCenter::Clear, void, this);
        m_NamedLists.fill(nullptr);
        m_OtherLists.Clear();
    }

private:
    static bool IsNamed(GameEventID eventID) {
        return static_cast<std::uint32_t>(eventID) < static_cast<std::uint32_t>(GameEventIDCount);
    }

    // The list of the id, null (or absent for an unnamed value) while it has none.
    const std::shared_ptr<ActionDelegate>* FindList(GameEventID eventID) const {
        return IsNamed(eventID) ? &m_NamedLists[static_cast<std::size_t>(eventID)] : m_OtherLists.Find(eventID);
    }

    std::shared_ptr<ActionDelegate>& ListOf(GameEventID eventID) {
        return IsNamed(eventID) ? m_NamedLists[static_cast<std::size_t>(eventID)] : m_OtherLists[eventID];
    }

    std::array<std::shared_ptr<ActionDelegate>, GameEventIDCount> m_NamedLists;
    Dictionary<GameEventID, std::shared_ptr<ActionDelegate>> m_OtherLists;
};

}  // namespace game

#pragma once

// An ordered list of handlers of any one signature each, called in registration order.
// A handler is an engine::Delegate; two handlers are the same when their delegates
// compare equal, and a list holds each handler once.
//
// Invoke calls the handlers present when it began that have not been removed since;
// a handler added during a call is first called by the next one. A handler whose
// signature differs from the invoked one is skipped with an error log line. A handler
// that throws ends the call and the exception reaches the caller.
//
// Arguments are matched by their plain types (see HandlerCall.h), so a handler of
// `const std::string&` takes a post of "text".
//
// A removed handler is marked in the list and leaves the index of registered handlers,
// so a removal finds its handler by one look-up and moves nothing; the marked places are dropped
// once they outnumber the live handlers, or when the outermost call that saw a removal ends.
// Outside a call, the list's last handler leaves it at once, with the marked places before it.

#include <cstddef>
#include <vector>

#include "core/events/EventsMethodNumbers.h"
#include "core/events/HandlerCall.h"
#include "core/events/HandlerPlaces.h"
#include "platform/engine/Delegate.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

class ActionDelegate {
public:
    // Handlers and calls take 0, 1, 2, 3, 5, 6, 7 or 8 arguments.
    template <std::size_t N>
    static constexpr bool SupportedArity = N <= 8 && N != 4;

    ActionDelegate();

    template <class... Args>
    requires SupportedArity<sizeof...(Args)> ActionDelegate& operator+(const engine::Delegate<void(Args...)>& handler) {
        if constexpr (sizeof...(Args) == 0) {
            HOTFIX_HOOK_RETURNING(methods::ActionDelegate::Add, *this, this, handler);
        }
        Add(Handler{HandlerCall::Of(handler), false, handler.Key(), handler.Names()});
        return *this;
    }

    template <class... Args>
    ActionDelegate& operator-(const engine::Delegate<void(Args...)>& handler) {
        if constexpr (sizeof...(Args) == 0) {
            HOTFIX_HOOK_RETURNING(methods::ActionDelegate::Remove, *this, this, handler);
        }
        Remove(handler.Key());
        return *this;
    }

    template <class... Args>
    ActionDelegate& operator+=(const engine::Delegate<void(Args...)>& handler) {
        return *this + handler;
    }

    template <class... Args>
    ActionDelegate& operator-=(const engine::Delegate<void(Args...)>& handler) {
        return *this - handler;
    }

    template <class... Args>
        requires SupportedArity<sizeof...(Args)>
    void Invoke(const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            HOTFIX_HOOK(methods::ActionDelegate::Invoke, void, this);
        }
        InvokeAs<EventArg<Args>...>(AsEventArg(args)...);
    }

    // Handlers registered now.
    int Count() const { return static_cast<int>(m_m_DelegateHashSet.Count()); }

private:
    // What a call reads comes first.
    struct Handler {
        HandlerCall call;
        bool removed;
        engine::DelegateKey key;
        engine::DelegateNamesRef names;
    };

    // Holds a call open; when the outermost call ends, removed handlers leave the list.
    class DispatchScope {
    public:
        explicit DispatchScope(ActionDelegate& owner) : m_Owner(owner) { ++m_Owner.m_Dispatching; }
        ~DispatchScope() {
            if (--m_Owner.m_Dispatching == 0 && m_Owner.m_RemovedInCall) {
                m_Owner.DropRemoved();
            }
        }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        ActionDelegate& m_Owner;
    };

    template <class... Args>
    void InvokeAs(const Args&... args) {
        std::size_t count = m_DelegateList.size();
        if (count == 0) {
            return;
        }
        DispatchScope scope(*this);
        // During a call the list only grows (removals mark), so its first `count` stay.
        for (std::size_t i = 0; i < count; ++i) {
            const Handler& handler = m_DelegateList[i];
            if (handler.removed) {
                continue;
            }
            if (handler.call.Takes<Args...>()) {
                handler.call.Invoke(args...);
            } else {
                LogSignatureMismatch(handler);
            }
        }
    }

    void Add(Handler handler);
    void Remove(const engine::DelegateKey& key);
    void DropRemoved();
    static void LogSignatureMismatch(const Handler& handler);

    // A call reads its handler's call and target before making it, so the list may grow
    // (and move its handlers) under a running call.
    std::vector<Handler> m_DelegateList;
    // The registered handlers, each with its place in the list.
    HandlerPlaces m_m_DelegateHashSet;
    std::size_t m_RemovedCount = 0;  // marked places in the list
    int m_Dispatching = 0;
    bool m_RemovedInCall = false;
};

}  // namespace game

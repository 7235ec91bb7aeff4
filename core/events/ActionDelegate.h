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
// Arguments are matched by their plain types (no const, no reference); every string
// type counts as std::string, so a handler of `const std::string&` takes a post of "text".
//
// A handler is one plain function and what it is called with: the delegate's direct form
// and its target where the delegate has one and takes the plain types (ENGINE_DELEGATE of
// a member function), else a call of a copy of the delegate the list keeps.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "core/events/EventsMethodNumbers.h"
#include "platform/engine/Delegate.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

template <class T>
using EventArg =
    std::conditional_t<std::is_convertible_v<std::decay_t<T>, std::string_view>, std::string, std::decay_t<T>>;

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
        using Form = engine::Delegate<void(Args...)>;
        if constexpr ((std::is_same_v<std::decay_t<Args>, EventArg<Args>> && ...)) {
            if (handler.DirectCall() != nullptr) {
                Add(Handler{&typeid(Call<EventArg<Args>...>), reinterpret_cast<ErasedCall>(handler.DirectCall()),
                            handler.DirectTarget(), false, handler.Key(), handler.Name(), nullptr});
                return *this;
            }
        }
        auto copy = std::make_shared<const Form>(handler);
        Call<EventArg<Args>...> call = [](const void* target, const EventArg<Args>&... args) {
            (*static_cast<const Form*>(target))(args...);
        };
        Add(Handler{&typeid(Call<EventArg<Args>...>), reinterpret_cast<ErasedCall>(call), copy.get(), false,
                    handler.Key(), handler.Name(), copy});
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
    int Count() const { return static_cast<int>(m_m_DelegateHashSet.size()); }

private:
    // How a handler of the plain types Args is called; the signature check compares its type.
    template <class... Args>
    using Call = void (*)(const void* target, const Args&... args);
    using ErasedCall = void (*)();

    // What a call reads comes first, side by side.
    struct Handler {
        const std::type_info* signature;  // of its Call
        ErasedCall call;
        const void* target;
        bool removed;
        engine::DelegateKey key;
        std::string name;
        std::shared_ptr<const void> copy;  // the delegate called through, where `target` is it
    };

    // Holds a call open; when the outermost call ends, removed handlers leave the list.
    class DispatchScope {
    public:
        explicit DispatchScope(ActionDelegate& owner) : m_Owner(owner) { ++m_Owner.m_Dispatching; }
        ~DispatchScope() {
            if (--m_Owner.m_Dispatching == 0 && m_Owner.m_HasRemoved) {
                m_Owner.DropRemoved();
            }
        }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        ActionDelegate& m_Owner;
    };

    template <class T>
    static decltype(auto) AsEventArg(const T& arg) {
        if constexpr (std::is_same_v<EventArg<T>, std::decay_t<T>>) {
            return (arg);
        } else {
            return EventArg<T>(arg);
        }
    }

    template <class... Args>
    void InvokeAs(const Args&... args) {
        std::size_t count = m_DelegateList.size();
        if (count == 0) {
            return;
        }
        const std::type_info& signature = typeid(Call<Args...>);
        DispatchScope scope(*this);
        // During a call the list only grows (removals mark), so its first `count` stay.
        for (std::size_t i = 0; i < count; ++i) {
            const Handler& handler = m_DelegateList[i];
            if (handler.removed) {
                continue;
            }
            if (handler.signature == &signature || *handler.signature == signature) {
                reinterpret_cast<Call<Args...>>(handler.call)(handler.target, args...);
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
    std::unordered_set<engine::DelegateKey> m_m_DelegateHashSet;
    int m_Dispatching = 0;
    bool m_HasRemoved = false;
};

}  // namespace game

#pragma once

// The one channel from the battle logic to its view. The view registers handlers per
// command id; the logic runs an id with that id's arguments. A disabled bridge delivers
// nothing, which turns a battle into a logic-only one; registering still works then.
//
// Run calls the id's handlers in registration order, at most as many as the id held
// when the call began, so a handler added meanwhile is first reached by the next Run.
// A handler whose argument types differ from those run is skipped with an error line.
// Arguments are matched by their plain types (no const, no reference); every string type
// counts as std::string. Handlers removed by a Clear inside a Run stay alive until the
// outermost Run returns, and the handlers left in that Run are still called. The same
// holds when a handler destroys the bridge itself (a view handler that disposes the
// battle and with it the presenter that owns the bridge): each Run holds the handler
// lists it walks, and touches nothing of the bridge once a handler was called.
//
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/core/EBattleFieldPresenterFunc.h"
#include "core/events/ActionDelegate.h"
#include "platform/engine/Delegate.h"

namespace game {

class PresenterBridge {
public:
    template <std::size_t N>
    static constexpr bool SupportedArity = N >= 1 && N <= 8;

    // A handler already registered for the id is logged and added once more.
    template <class... Args>
        requires SupportedArity<sizeof...(Args)>
    void Register(EBattleFieldPresenterFunc funcID, const engine::Delegate<void(Args...)>& handler) {
        Add(funcID, std::make_unique<TypedHandler<EventArg<Args>...>>(
                        handler.Key(), handler.Name(), [handler](const EventArg<Args>&... args) { handler(args...); }));
    }

    template <class... Args>
        requires SupportedArity<sizeof...(Args)>
    void Run(EBattleFieldPresenterFunc funcID, const Args&... args) {
        if (!m_Enable) {
            return;
        }
        std::shared_ptr<Lists> lists = m_Lists;
        auto entry = lists->eventDic.find(funcID);
        if (entry == lists->eventDic.end()) {
            return;
        }
        RunAs<EventArg<Args>...>(*lists, entry->second, AsPlain(args)...);
    }

    void SetEnable(bool enable) { m_Enable = enable; }
    // Removes every handler of every id.
    void Clear();

private:
    struct Handler {
        Handler(engine::DelegateKey handlerKey, std::string handlerName, const void* handlerSignature)
            : key(handlerKey), name(std::move(handlerName)), signature(handlerSignature) {}
        virtual ~Handler() = default;

        engine::DelegateKey key;
        std::string name;
        const void* signature;
    };

    template <class... Plain>
    static constexpr char SignatureTag = 0;

    template <class... Plain>
    struct TypedHandler final : Handler {
        TypedHandler(engine::DelegateKey handlerKey, std::string handlerName,
                     std::function<void(const Plain&...)> handlerCall)
            : Handler(handlerKey, std::move(handlerName), &SignatureTag<Plain...>), call(std::move(handlerCall)) {}

        std::function<void(const Plain&...)> call;
    };

    // Handlers sit behind pointers so that one being called stays put while its list grows.
    using HandlerList = std::vector<std::unique_ptr<Handler>>;
    using EventDic = std::unordered_map<EBattleFieldPresenterFunc, HandlerList>;

    // The handlers, shared with every running Run so that they outlive the bridge
    // while one runs. Handler maps of a Clear made during a Run are kept in `retired`
    // until the outermost Run ends.
    struct Lists {
        EventDic eventDic;
        int dispatching = 0;
        std::vector<EventDic> retired;
    };

    class DispatchScope {
    public:
        explicit DispatchScope(Lists& lists) : m_Lists(lists) { ++m_Lists.dispatching; }
        ~DispatchScope() {
            if (--m_Lists.dispatching == 0) {
                m_Lists.retired.clear();
            }
        }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        Lists& m_Lists;
    };

    template <class T>
    static decltype(auto) AsPlain(const T& arg) {
        if constexpr (std::is_same_v<EventArg<T>, std::decay_t<T>>) {
            return (arg);
        } else {
            return EventArg<T>(arg);
        }
    }

    template <class... Plain>
    static void RunAs(Lists& lists, HandlerList& handlers, const Plain&... args) {
        const std::size_t count = handlers.size();
        DispatchScope scope(lists);
        for (std::size_t i = 0; i < count && i < handlers.size(); ++i) {
            Handler& handler = *handlers[i];
            if (handler.signature == &SignatureTag<Plain...>) {
                static_cast<TypedHandler<Plain...>&>(handler).call(args...);
            } else {
                LogSignatureMismatch(handler);
            }
        }
    }

    void Add(EBattleFieldPresenterFunc funcID, std::unique_ptr<Handler> handler);
    static void LogSignatureMismatch(const Handler& handler);

    std::shared_ptr<Lists> m_Lists = std::make_shared<Lists>();
    bool m_Enable = true;
};

}  // namespace game

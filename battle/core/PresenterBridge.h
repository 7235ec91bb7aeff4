#pragma once

// The one channel from the battle logic to its view. The view registers handlers per
// command id; the logic runs an id with that id's arguments. A disabled bridge delivers
// nothing, which turns a battle into a logic-only one; registering still works then.
//
// Run calls the id's handlers in registration order, at most as many as the id held
// when the call began, so a handler added meanwhile is first reached by the next Run.
// A handler whose argument types differ from those run is skipped with an error line.
// Arguments are matched by their plain types (see core/events/HandlerCall.h). Handlers
// removed by a Clear inside a Run stay alive until the outermost Run returns, and the
// handlers left in that Run are still called. The same holds when a handler destroys the
// bridge itself (a view handler that disposes the battle and with it the presenter that
// owns the bridge): the bridge then leaves its lists to the outermost Run, which frees
// them when it returns, and no Run touches the bridge once a handler was called.
//
// The lists of the named ids sit in a table indexed by the id, so a Run finds its list
// with one index; a value that names no id (a cast) has its list in a map beside it.
// A list of one handler called through its direct form is run without the guard: the
// call depends on nothing the bridge frees.
//
// Main thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "battle/core/EBattleFieldPresenterFunc.h"
#include "core/events/HandlerCall.h"
#include "platform/engine/Delegate.h"

namespace game {

class PresenterBridge {
public:
    template <std::size_t N>
    static constexpr bool SupportedArity = N >= 1 && N <= 8;

    PresenterBridge() = default;
    ~PresenterBridge();
    PresenterBridge(const PresenterBridge&) = delete;
    PresenterBridge& operator=(const PresenterBridge&) = delete;

    // A handler already registered for the id is logged and added once more.
    template <class... Args>
        requires SupportedArity<sizeof...(Args)>
    void Register(EBattleFieldPresenterFunc funcID, const engine::Delegate<void(Args...)>& handler) {
        Add(funcID, Handler{HandlerCall::Of(handler), handler.Key(), handler.Names()});
    }

    template <class... Args>
        requires SupportedArity<sizeof...(Args)>
    void Run(EBattleFieldPresenterFunc funcID, const Args&... args) {
        if (!m_Enable) {
            return;
        }
        HandlerList* handlers = m_Lists->eventDic->Find(funcID);
        if (handlers == nullptr || handlers->empty()) {
            return;
        }
        if (handlers->size() == 1 && handlers->front().call.IsDirect()) {
            RunOne<EventArg<Args>...>(handlers->front(), AsEventArg(args)...);
            return;
        }
        RunAs<EventArg<Args>...>(*m_Lists, *handlers, AsEventArg(args)...);
    }

    void SetEnable(bool enable) { m_Enable = enable; }
    // Removes every handler of every id.
    void Clear();

private:
    struct Handler {
        HandlerCall call;
        engine::DelegateKey key;
        engine::DelegateNamesRef names;
    };

    using HandlerList = std::vector<Handler>;

    class EventDic {
    public:
        // The id's list, or null while it has none.
        HandlerList* Find(EBattleFieldPresenterFunc funcID) {
            if (IsNamed(funcID)) {
                return &m_Named[static_cast<std::size_t>(funcID)];
            }
            auto other = m_Other.find(funcID);
            return other != m_Other.end() ? &other->second : nullptr;
        }

        HandlerList& ListOf(EBattleFieldPresenterFunc funcID) {
            return IsNamed(funcID) ? m_Named[static_cast<std::size_t>(funcID)] : m_Other[funcID];
        }

    private:
        static bool IsNamed(EBattleFieldPresenterFunc funcID) {
            return static_cast<std::uint32_t>(funcID) < static_cast<std::uint32_t>(EBattleFieldPresenterFuncCount);
        }

        std::array<HandlerList, EBattleFieldPresenterFuncCount> m_Named;
        std::unordered_map<EBattleFieldPresenterFunc, HandlerList> m_Other;
    };

    // A Run walks a list of the current EventDic; a Clear during a Run moves that EventDic
    // to `retired` (it stays where it is), and the outermost Run's end frees it. A bridge
    // destroyed during a Run hands its Lists to themselves (`orphaned`), and the outermost
    // Run's end frees them too.
    struct Lists {
        std::unique_ptr<EventDic> eventDic = std::make_unique<EventDic>();
        int dispatching = 0;
        std::vector<std::unique_ptr<EventDic>> retired;
        std::unique_ptr<Lists> orphaned;
    };

    class DispatchScope {
    public:
        explicit DispatchScope(Lists& lists) : m_Lists(lists) { ++m_Lists.dispatching; }
        ~DispatchScope() {
            if (--m_Lists.dispatching == 0 && (!m_Lists.retired.empty() || m_Lists.orphaned)) {
                FreeLeftLists(m_Lists);
            }
        }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        Lists& m_Lists;
    };

    // The one handler of a list, called through its direct form: the call reads its
    // function and target first and nothing of the bridge afterwards, so a Clear or the
    // bridge's destruction inside it frees nothing the Run still needs, and the walk's
    // guard is left out.
    template <class... Plain>
    static void RunOne(const Handler& handler, const Plain&... args) {
        if (handler.call.Takes<Plain...>()) {
            handler.call.Invoke(args...);
        } else {
            LogSignatureMismatch(handler);
        }
    }

    template <class... Plain>
    static void RunAs(Lists& lists, HandlerList& handlers, const Plain&... args) {
        const std::size_t count = handlers.size();
        DispatchScope scope(lists);
        // During a Run a list only grows (a Clear retires the lists whole), so its first
        // `count` stay.
        for (std::size_t i = 0; i < count; ++i) {
            const Handler& handler = handlers[i];
            if (handler.call.Takes<Plain...>()) {
                handler.call.Invoke(args...);
            } else {
                LogSignatureMismatch(handler);
            }
        }
    }

    void Add(EBattleFieldPresenterFunc funcID, Handler handler);
    static void LogSignatureMismatch(const Handler& handler);
    // Frees what a Clear or the bridge's destruction left to the Run that has just ended.
    static void FreeLeftLists(Lists& lists);

    std::unique_ptr<Lists> m_Lists = std::make_unique<Lists>();
    bool m_Enable = true;
};

}  // namespace game

/*
 * Runs delayed and repeating callbacks from one game object that outlives scene loads. In, Start
 * and ScheduleUpdate all end in Schedule, which takes an event from the pool or makes one, gives
 * it a new id and appends it to the active list. Update calls Sweep, which walks that list
 * backwards and passes due or cancelled events to Run; finished ones return to the pool through
 * Recycle. A Handle is active only while its id equals its event's id, so cancelling just zeroes
 * the event's id and leaves the removal to a later sweep.
 */
#include "core/events/Timer.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "core/util/Arithmetic.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/lua/Lua.h"

namespace game::Zarn::Utils {

namespace {

// 10 * 365 days of 86,400 seconds: 315,360,000.
constexpr float kTenYears = 3.1536e8f;

// Due times are set and compared on the unscaled clock, so changing the game's time scale does not
// slow or stop timers.
float Now() { return engine::Time::unscaledTime(); }

void LogFunctionIsNull(std::string_view typeName) {
    engine::Debug::LogError("Error: (" + std::string(typeName) + ") Aborted event because function is null.");
}

}  // namespace

// ---- Handle ----

bool Timer::Handle::Active() const { return m_Event != nullptr && m_Id != 0 && m_Id == m_Event->Id; }

// Setting 0 cancels the held event. Any other value binds the handle to the active event with that
// id and does not cancel the one held before, which is why Schedule calls Cancel first.
void Timer::Handle::SetId(int32_t value) {
    if (value == 0) {
        // Only the handle's own event: one recycled and reused under a new id is left alone.
        if (Active()) {
            m_Event->Id = 0;
            m_Event->DueTime = 0;
        }
        m_Id = 0;
        return;
    }
    m_Id = value;
    m_Event = FindActive(value);
    if (m_Event == nullptr) {
        engine::Debug::LogError("Error: (" + std::string(TypeName()) + ") Failed to assign event with Id '" +
                                std::to_string(value) + "'.");
    }
}

float Timer::Handle::TimeUntilNextIteration() const { return Active() ? m_Event->DueTime - Now() : 0.0f; }

float Timer::Handle::DurationLeft() const {
    if (!Active()) {
        return 0.0f;
    }
    // Iterations still includes the pending run, hence the - 1. A counted event due in 2 seconds,
    // with interval 5 and 3 runs left, has 2 + 5 * 2 = 12 seconds to go.
    return TimeUntilNextIteration() + m_Event->Interval * static_cast<float>(m_Event->Iterations - 1);
}

void Timer::Handle::Cancel() {
    if (Active()) {
        SetId(0);
    }
}

// ---- Scheduling ----

void Timer::In(float delay, Callback callback, Handle* timerHandle) {
    Schedule(delay, std::move(callback), {}, {}, timerHandle, 1, -1.0f);
}

void Timer::In(float delay, Callback callback, int32_t iterations, Handle* timerHandle) {
    Schedule(delay, std::move(callback), {}, {}, timerHandle, iterations, -1.0f);
}

void Timer::In(float delay, Callback callback, int32_t iterations, float interval, Handle* timerHandle) {
    Schedule(delay, std::move(callback), {}, {}, timerHandle, iterations, interval);
}

void Timer::In(float delay, ArgCallback callback, Boxed arguments, Handle* timerHandle) {
    Schedule(delay, {}, std::move(callback), std::move(arguments), timerHandle, 1, -1.0f);
}

void Timer::In(float delay, ArgCallback callback, Boxed arguments, int32_t iterations, Handle* timerHandle) {
    Schedule(delay, {}, std::move(callback), std::move(arguments), timerHandle, iterations, -1.0f);
}

void Timer::In(float delay, ArgCallback callback, Boxed arguments, int32_t iterations, float interval,
               Handle* timerHandle) {
    Schedule(delay, {}, std::move(callback), std::move(arguments), timerHandle, iterations, interval);
}

// The empty callback is there to pass Schedule's null check. The handle then stays active for ten
// years unless the event is cancelled.
void Timer::Start(Handle* timerHandle) {
    Schedule(kTenYears, Callback([] {}), {}, {}, timerHandle, 1, -1.0f);
}

// The -1 iterations become 0, which Run treats as endless, and the -1 interval becomes the delay,
// 0. The event is therefore due again each time the sweep reaches it, until it is cancelled.
void Timer::ScheduleUpdate(Callback func, Handle* timerHandle) {
    Schedule(0.0f, std::move(func), {}, {}, timerHandle, -1, -1.0f);
}

void Timer::UnscheduleUpdate(Handle* timerHandle) {
    if (timerHandle != nullptr) {
        timerHandle->Cancel();
    }
}

void Timer::Schedule(float time, Callback func, ArgCallback argFunc, Boxed args, Handle* timerHandle,
                     int32_t iterations, float interval) {
    if (!func && !argFunc) {
        LogFunctionIsNull(TypeName());
        return;
    }
    // The first scheduling creates the host. m_MainObject is set before the component is added
    // because Awake destroys a Timer that sits on any other object.
    if (!m_MainObject) {
        m_MainObject = engine::GameObject::Create("Timers");
        m_MainObject->AddComponent<Timer>();
        engine::Object::DontDestroyOnLoad(m_MainObject.get());
    }
    time = std::max(time, 0.0f);
    // Exactly -1 means "repeat at the delay", taken after the delay is clamped; other negative
    // intervals become 0.
    if (interval == -1.0f) {
        interval = time;
    } else if (interval < 0.0f) {
        interval = 0.0f;
    }

    std::shared_ptr<Event> event;
    if (!m_Pool.empty()) {
        event = std::move(m_Pool.front());
        m_Pool.pop_front();
    } else {
        event = std::make_shared<Event>();
    }
    m_EventCount = WrapAdd(m_EventCount, 1);
    event->Id = m_EventCount;
    // Only one callback is stored, and func wins if both are given. Recycle cleared both, so the
    // other one stays empty.
    if (func) {
        event->Function = std::move(func);
    } else {
        event->ArgFunction = std::move(argFunc);
        event->Arguments = std::move(args);
    }
    event->DueTime = Now() + time;
    event->Interval = interval;
    // 0 stands for endless, so a negative count and 0 both repeat until cancelled.
    event->Iterations = std::max(iterations, 0);
    // The event has to be in the active list before SetId below, which looks it up there by id.
    m_Active.push_back(event);

    if (timerHandle != nullptr) {
        // Ends the event the handle held before, so reusing a handle replaces its timer.
        timerHandle->Cancel();
        timerHandle->SetId(event->Id);
    }
}

// ---- Cancelling and inspection ----

void Timer::CancelAll() {
    // Only marks the events; the list keeps its length, so a callback may call this in the middle
    // of a sweep.
    for (auto it = m_Active.rbegin(); it != m_Active.rend(); ++it) {
        (*it)->Id = 0;
    }
}

void Timer::CancelAll(std::string_view methodName) {
    for (auto it = m_Active.rbegin(); it != m_Active.rend(); ++it) {
        if (MethodName(**it) == methodName) {
            (*it)->Id = 0;
        }
    }
}

void Timer::DestroyAll() {
    // Zeroing the ids first makes handles that still refer to these events inactive once the lists
    // are gone.
    CancelAll();
    m_Active.clear();
    m_Pool.clear();
}

void Timer::AddCallInfoLua2Compiled(int32_t id, std::string info) { m_CallInfoDic[id] = std::move(info); }

std::string Timer::GetCallInfo(int32_t id) {
    const std::string* info = m_CallInfoDic.Find(id);
    return info != nullptr && !info->empty() ? *info : "Timer Call Unkwon";
}

Timer::Stats Timer::EditorGetStats() {
    Stats stats;
    // Cancelled events count as active until the sweep recycles them.
    stats.Active = static_cast<int32_t>(m_Active.size());
    stats.Inactive = static_cast<int32_t>(m_Pool.size());
    stats.Created = stats.Active + stats.Inactive;
    return stats;
}

// The index is a position in the active list, not an event id, and it shifts when earlier events
// are removed.
std::string Timer::EditorGetMethodInfo(int32_t eventIndex) {
    if (eventIndex < 0 || eventIndex >= static_cast<int32_t>(m_Active.size())) {
        return "Argument out of range.";
    }
    const Event& event = *m_Active[static_cast<std::size_t>(eventIndex)];
    std::string name = MethodName(event);
    if (name.empty()) {
        return "(function = null)";
    }
    return name + "(" + event.Arguments.ToString() + ")";
}

int32_t Timer::EditorGetMethodId(int32_t eventIndex) {
    if (eventIndex < 0 || eventIndex >= static_cast<int32_t>(m_Active.size())) {
        return 0;
    }
    return m_Active[static_cast<std::size_t>(eventIndex)]->Id;
}

// "delegate" for anonymous functions, "" when the event has none.
std::string Timer::MethodName(const Event& event) {
    std::string name;
    if (event.Function) {
        name = event.Function.MethodName();
    } else if (event.ArgFunction) {
        name = event.ArgFunction.MethodName();
    }
    return !name.empty() && name.front() == '<' ? "delegate" : name;
}

// Must not be called with 0, which would match a cancelled event awaiting the sweep; SetId handles
// 0 before it gets here.
std::shared_ptr<Timer::Event> Timer::FindActive(int32_t id) {
    for (auto it = m_Active.rbegin(); it != m_Active.rend(); ++it) {
        if ((*it)->Id == id) {
            return *it;
        }
    }
    return nullptr;
}

// ---- The host component and the sweep ----

bool Timer::WasAddedCorrectly() const { return engine::Application::isPlaying() && gameObject() == m_MainObject.get(); }

void Timer::Awake() {
    if (!WasAddedCorrectly()) {
        engine::Object::Destroy(this);
    }
}

void Timer::Update() {
    if (WasAddedCorrectly()) {  // a stray Timer waits for its destruction without sweeping
        Sweep();
    }
}

// Makes at most one backward pass per call and stops early at MaxEventsPerFrame, resuming there
// next time. With a limit of 2 and five events, successive calls visit 4 and 3, then 2 and 1, then
// 0. Going backwards lets Recycle erase the current entry without skipping one, and events added
// by a callback land behind the iterator and wait for a later pass.
void Timer::Sweep() {
    m_EventBatch = 0;
    while (!m_Active.empty() && m_EventBatch < MaxEventsPerFrame) {
        if (m_EventIterator < 0) {
            m_EventIterator = static_cast<int32_t>(m_Active.size()) - 1;
            break;
        }
        // The list may have shrunk since the iterator was stored, for example through DestroyAll.
        if (m_EventIterator >= static_cast<int32_t>(m_Active.size())) {
            m_EventIterator = static_cast<int32_t>(m_Active.size()) - 1;
        }
        // Holds its own reference, because a callback may grow or clear m_Active while the event
        // runs.
        std::shared_ptr<Event> event = m_Active[static_cast<std::size_t>(m_EventIterator)];
        if (Now() >= event->DueTime || event->Id == 0) {
            Run(event);
        }
        ++m_EventBatch;
        --m_EventIterator;
    }
}

void Timer::Run(const std::shared_ptr<Event>& event) {
    if (event->Id == 0) {
        Recycle(event);
        return;
    }
    if (!event->Function && !event->ArgFunction) {
        LogFunctionIsNull(Event::TypeName());
        Recycle(event);
        return;
    }
    // A throwing callback is logged and still uses up its iteration, and the sweep goes on with
    // the other events.
    try {
        if (event->Function) {
            event->Function();
        } else {
            event->ArgFunction(event->Arguments);
        }
    } catch (...) {
        engine::Debug::LogException(std::current_exception());
    }
    if (event->Iterations > 0) {
        // With 3 iterations the count goes to 2, then 1, and the third run recycles the event.
        if (event->Iterations-- == 1) {
            Recycle(event);
            return;
        }
    }
    // Counted from the actual run, so delays are not caught up: due at 10.0, run at 10.3 with
    // interval 1, next due at 11.3.
    event->DueTime = Now() + event->Interval;
}

void Timer::Recycle(const std::shared_ptr<Event>& event) {
    std::shared_ptr<Event> keep = event;  // the caller's reference may be the list's own slot
    keep->Id = 0;
    keep->DueTime = 0;
    // Drops the callbacks and arguments now, so a pooled event does not keep what they captured
    // alive.
    keep->Function = {};
    keep->ArgFunction = {};
    keep->Arguments = {};
    // After a DestroyAll inside the callback the event is no longer listed, and it is not pooled
    // either.
    auto it = std::find(m_Active.begin(), m_Active.end(), keep);
    if (it != m_Active.end()) {
        m_Active.erase(it);
        m_Pool.push_back(std::move(keep));
    }
}

}  // namespace game::Zarn::Utils

namespace {

using game::Zarn::Utils::Timer;
using LuaCallback = std::function<void()>;

// A nil function stays absent, so scheduling refuses it as it refuses a null one.
Timer::Callback FromLua(LuaCallback function) {
    return function ? Timer::Callback(std::move(function)) : Timer::Callback();
}

}  // namespace

// The scripts keep their own timers here: the callback forms of In, with or without a handle.
LUA_BINDING(Timer) {
    using Handle = Timer::Handle;
    lua::Class<Timer, engine::Behaviour>(state, "Zarn.Utils.Timer")
        .StaticField("MaxEventsPerFrame", &Timer::MaxEventsPerFrame)
        .StaticFunction<
            [](float delay, LuaCallback f) { Timer::In(delay, FromLua(std::move(f))); },
            [](float delay, LuaCallback f, Handle* handle) { Timer::In(delay, FromLua(std::move(f)), handle); },
            [](float delay, LuaCallback f, int32_t iterations) { Timer::In(delay, FromLua(std::move(f)), iterations); },
            [](float delay, LuaCallback f, int32_t iterations, Handle* handle) {
                Timer::In(delay, FromLua(std::move(f)), iterations, handle);
            },
            [](float delay, LuaCallback f, int32_t iterations, float interval) {
                Timer::In(delay, FromLua(std::move(f)), iterations, interval);
            },
            [](float delay, LuaCallback f, int32_t iterations, float interval, Handle* handle) {
                Timer::In(delay, FromLua(std::move(f)), iterations, interval, handle);
            }>("In")
        .StaticFunction<&Timer::Start>("Start")
        .StaticFunction<[](LuaCallback f, Handle* handle) { Timer::ScheduleUpdate(FromLua(std::move(f)), handle); }>(
            "ScheduleUpdate")
        .StaticFunction<&Timer::UnscheduleUpdate>("UnscheduleUpdate")
        .StaticFunction<([](const std::optional<std::string>& methodName) {
            // Called without a name, it cancels every timer; with one, only those whose method
            // name matches.
            methodName ? Timer::CancelAll(*methodName) : Timer::CancelAll();
        })>("CancelAll")
        .StaticFunction<&Timer::DestroyAll>("DestroyAll")
        .StaticFunction<&Timer::AddCallInfoLua2Compiled>("AddCallInfoLua2Compiled")
        .StaticFunction<&Timer::GetCallInfo>("GetCallInfo")
        .StaticFunction<&Timer::EditorGetStats>("EditorGetStats")
        .StaticFunction<&Timer::EditorGetMethodInfo>("EditorGetMethodInfo")
        .StaticFunction<&Timer::EditorGetMethodId>("EditorGetMethodId")
        .Property("WasAddedCorrectly", &Timer::WasAddedCorrectly);
    // Scripts may assign Id, with the effects of SetId: 0 cancels the event.
    lua::Class<Handle>(state, "Zarn.Utils.Timer.Handle")
        .Constructor<>()
        .Property("Active", &Handle::Active)
        .Property("Id", &Handle::Id, &Handle::SetId)
        .Property("TimeUntilNextIteration", &Handle::TimeUntilNextIteration)
        .Property("DurationLeft", &Handle::DurationLeft)
        .Method<&Handle::Cancel>("Cancel");
    lua::Class<Timer::Stats>(state, "Zarn.Utils.Timer.Stats")
        .ReadOnlyField("Created", &Timer::Stats::Created)
        .ReadOnlyField("Inactive", &Timer::Stats::Inactive)
        .ReadOnlyField("Active", &Timer::Stats::Active);
}

#pragma once

// Callbacks after a delay in unscaled seconds, run once, a number of times or endlessly
// at an interval. All state is static; one Timer component on the persistent object
// "Timers" (created by the first scheduling) sweeps the scheduled events once a frame,
// from the end of the list toward its start, examining at most MaxEventsPerFrame of
// them per frame. Main thread only.
//
// An event counts as cancelled exactly when its Id is 0. A callback that throws is
// logged and its event goes on (or finishes) as if the call had returned.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Boxed.h"
#include "core/util/Dictionary.h"
#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"

namespace game::Zarn::Utils {

class Timer : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;
    using ArgCallback = engine::Delegate<void(const Boxed&)>;

    static std::string_view TypeName() { return "Zarn.Utils.Timer"; }

    class Event {
    public:
        static std::string_view TypeName() { return "Zarn.Utils.Timer+Event"; }

        int32_t Id = 0;
        Callback Function;
        ArgCallback ArgFunction;
        Boxed Arguments;
        int32_t Iterations = 1;
        float Interval = -1.0f;
        float DueTime = 0.0f;
    };

    // Made by the caller and passed to the scheduling operations; follows one event.
    class Handle {
    public:
        static std::string_view TypeName() { return "Zarn.Utils.Timer+Handle"; }

        bool Active() const;
        int32_t Id() const { return m_Id; }
        // 0 cancels the handle's event (when the handle is active); another value binds
        // the handle to the scheduled event of that id.
        void SetId(int32_t value);
        // 0 when inactive.
        float TimeUntilNextIteration() const;
        float DurationLeft() const;
        void Cancel();

    private:
        std::shared_ptr<Event> m_Event;
        int32_t m_Id = 0;
    };

    struct Stats {
        int32_t Created = 0;
        int32_t Inactive = 0;
        int32_t Active = 0;
    };

    static inline int32_t MaxEventsPerFrame = 500;

    static void In(float delay, Callback callback, Handle* timerHandle = nullptr);
    static void In(float delay, Callback callback, int32_t iterations, Handle* timerHandle = nullptr);
    static void In(float delay, Callback callback, int32_t iterations, float interval, Handle* timerHandle = nullptr);
    static void In(float delay, ArgCallback callback, Boxed arguments, Handle* timerHandle = nullptr);
    static void In(float delay, ArgCallback callback, Boxed arguments, int32_t iterations,
                   Handle* timerHandle = nullptr);
    static void In(float delay, ArgCallback callback, Boxed arguments, int32_t iterations, float interval,
                   Handle* timerHandle = nullptr);
    // Binds the handle to an event that does nothing for ten years.
    static void Start(Handle* timerHandle);
    // Calls `func` at every sweep until cancelled.
    static void ScheduleUpdate(Callback func, Handle* timerHandle);
    static void UnscheduleUpdate(Handle* timerHandle);

    static void CancelAll();
    static void CancelAll(std::string_view methodName);
    // Cancels everything and forgets every event, pooled ones included.
    static void DestroyAll();

    static void AddCallInfoLua2Compiled(int32_t id, std::string info);
    static std::string GetCallInfo(int32_t id);

    static Stats EditorGetStats();
    static std::string EditorGetMethodInfo(int32_t eventIndex);
    static int32_t EditorGetMethodId(int32_t eventIndex);

    bool WasAddedCorrectly() const;

    void Awake() override;
    void Update() override;

private:
    static void Schedule(float time, Callback func, ArgCallback argFunc, Boxed args, Handle* timerHandle,
                         int32_t iterations, float interval);
    static void Sweep();
    static void Run(const std::shared_ptr<Event>& event);
    static void Recycle(const std::shared_ptr<Event>& event);
    static std::shared_ptr<Event> FindActive(int32_t id);
    static std::string MethodName(const Event& event);

    static inline engine::Ref<engine::GameObject> m_MainObject;
    static inline std::vector<std::shared_ptr<Event>> m_Active;
    static inline std::deque<std::shared_ptr<Event>> m_Pool;
    static inline int32_t m_EventCount = 0;
    static inline int32_t m_EventBatch = 0;
    static inline int32_t m_EventIterator = 0;
    static inline Dictionary<int32_t, std::string> m_CallInfoDic;
};

}  // namespace game::Zarn::Utils

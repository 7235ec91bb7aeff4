#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/Timer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/core/EngineFixture.h"

namespace game {
namespace {

using Zarn::Utils::Timer;

class TimerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Timer::MaxEventsPerFrame = 500;
        // Leave the sweep between passes with nothing scheduled. From there the first frame
        // after scheduling only places the sweep at the end of the list, and every pass then
        // runs from the end to the start.
        Timer::DestroyAll();
        Timer::In(0.0f, Timer::Callback([] {}));
        Frames(2, 0.1f);
        Timer::DestroyAll();
        RestartEngine();
    }
    void TearDown() override {
        Timer::DestroyAll();
        EngineTest::TearDown();
    }

    // A callback that notes the unscaled time of each call.
    Timer::Callback Note() {
        return [this] { calls.push_back(engine::Time::unscaledTime()); };
    }

    std::vector<float> calls;
};

TEST_F(TimerTest, RunsTheGivenNumberOfTimesAtTheInterval) {
    Timer::Handle handle;
    Timer::In(2.0f, Note(), 3, &handle);
    EXPECT_TRUE(handle.Active());
    EXPECT_EQ(handle.DurationLeft(), 6.0f);

    Frames(20, 0.5f);
    EXPECT_EQ(calls, (std::vector<float>{2.0f, 4.0f, 6.0f}));
    EXPECT_FALSE(handle.Active());
    EXPECT_EQ(handle.TimeUntilNextIteration(), 0.0f);

    calls.clear();
    Timer::In(2.0f, Note(), 0, 0.5f, &handle);  // endless after the first delay
    Frames(8, 0.5f);
    EXPECT_EQ(calls, (std::vector<float>{12.0f, 12.5f, 13.0f, 13.5f, 14.0f}));
    handle.Cancel();
    Frames(4, 0.5f);
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(TimerTest, ZeroAndNegativeDelaysRunInTheNextPass) {
    Timer::In(0.0f, Note());  // due at exactly 0: a real time, not a cancellation
    Timer::In(-3.0f, Note());
    Frames(2, 0.25f);
    EXPECT_EQ(calls, (std::vector<float>{0.5f, 0.5f}));

    calls.clear();
    Timer::Handle every;
    Timer::In(1.0f, Note(), 0, -5.0f, &every);  // a negative interval other than -1: every pass
    Frames(6, 0.25f);
    EXPECT_EQ(calls, (std::vector<float>{1.5f, 1.75f, 2.0f}));
}

TEST_F(TimerTest, CancelledHandleNeverFiresAndReportsNothingLeft) {
    Timer::Handle handle;
    Timer::In(2.0f, Note(), 3, &handle);
    Frames(2, 0.5f);
    EXPECT_EQ(handle.TimeUntilNextIteration(), 1.0f);
    EXPECT_EQ(handle.DurationLeft(), 5.0f);

    handle.Cancel();
    EXPECT_FALSE(handle.Active());
    EXPECT_EQ(handle.TimeUntilNextIteration(), 0.0f);
    EXPECT_EQ(handle.DurationLeft(), 0.0f);
    Frames(20, 0.5f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Timer::EditorGetStats().Active, 0);  // the cancelled event was recycled
}

TEST_F(TimerTest, SchedulingWithAnActiveHandleReplacesItsEvent) {
    Timer::Handle handle;
    int first = 0;
    Timer::In(1.0f, Timer::Callback([&] { ++first; }), &handle);
    Timer::In(1.0f, Note(), &handle);
    Frames(4, 0.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(calls, std::vector<float>{1.0f});
}

TEST_F(TimerTest, StaleHandleLeavesTheEventThatReusedItsSlot) {
    Timer::Handle stale;
    Timer::In(0.5f, Timer::Callback([] {}), &stale);
    Frames(2, 0.5f);  // ran and went back to the pool
    ASSERT_EQ(Timer::EditorGetStats().Inactive, 1);

    Timer::In(1.0f, Note());  // reuses the pooled event under a new id
    EXPECT_EQ(Timer::EditorGetStats().Inactive, 0);
    stale.Cancel();
    stale.SetId(0);
    Frames(2, 0.5f);
    EXPECT_EQ(calls.size(), 1u);
}

// Each run is due an interval after the time it ran, not after the time it was due: with
// 0.1 s frames a 0.25 s interval runs at 0.3, 0.6 and 0.9 s (not 0.3, 0.5 and 0.8).
TEST_F(TimerTest, AnIntervalTheFrameStepDoesNotDivideReArmsFromTheTimeOfTheRun) {
    Timer::In(0.25f, Note(), 3);
    Frames(15, 0.1f);
    const std::vector<float> expected{0.3f, 0.6f, 0.9f};
    ASSERT_EQ(calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(calls[i], expected[i], 1e-4f) << i;
}

// Chosen over leaving the event as it was: a failing callback runs no more often than
// a sound one, and its iterations still run out.
TEST_F(TimerTest, ThrowingCallbackIsLoggedAndStillAdvances) {
    int runs = 0;
    Timer::In(1.0f, Timer::Callback([&] {
                  ++runs;
                  calls.push_back(engine::Time::unscaledTime());
                  throw std::runtime_error("tick failed");
              }),
              3);
    Frames(10, 0.5f);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(calls, (std::vector<float>{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(log->Messages(engine::LogType::Exception).size(), 3u);
    EXPECT_EQ(Timer::EditorGetStats().Active, 0);
}

TEST_F(TimerTest, SweepExaminesAtMostMaxEventsPerFrame) {
    constexpr int kEvents = 501;
    std::vector<int> ran;
    for (int i = 0; i < kEvents; ++i) {
        Timer::In(0.0f, Timer::Callback([&ran, i] { ran.push_back(i); }), 0);  // endless, every pass
    }
    // Run until a pass has reached the start of the list, so the next one starts at its end.
    for (int frame = 0; frame < 4; ++frame) {
        ran.clear();
        Frames(1, 0.1f);
        if (ran.size() < 500u) {
            break;
        }
    }
    ran.clear();
    Frames(1, 0.1f);
    ASSERT_EQ(ran.size(), 500u);
    EXPECT_EQ(ran.front(), 500);
    EXPECT_EQ(ran.back(), 1);

    ran.clear();
    Frames(1, 0.1f);
    EXPECT_EQ(ran, std::vector<int>{0});
}

struct Ticker {
    void Tick(const Boxed&) {}
    void Other() {}
};

TEST_F(TimerTest, InspectionTexts) {
    Ticker ticker;
    Timer::In(5.0f, ENGINE_DELEGATE(&ticker, &Ticker::Tick),
              Boxed(std::vector<Boxed>{Boxed(std::string("a")), Boxed(std::string("b")), Boxed(std::string("c"))}));
    Timer::In(5.0f, Timer::Callback([] {}));
    Timer::In(5.0f, ENGINE_DELEGATE(&ticker, &Ticker::Other));
    EXPECT_EQ(Timer::EditorGetMethodInfo(0), "Tick(a, b, c)");
    EXPECT_EQ(Timer::EditorGetMethodInfo(1), "delegate()");
    EXPECT_EQ(Timer::EditorGetMethodInfo(2), "Other()");
    EXPECT_EQ(Timer::EditorGetMethodInfo(-1), "Argument out of range.");
    EXPECT_EQ(Timer::EditorGetMethodInfo(3), "Argument out of range.");
    const int32_t firstId = Timer::EditorGetMethodId(0);
    EXPECT_EQ(Timer::EditorGetMethodId(2), firstId + 2);
    EXPECT_EQ(Timer::EditorGetMethodId(3), 0);

    Timer::AddCallInfoLua2Compiled(7, "boss countdown");
    Timer::AddCallInfoLua2Compiled(8, "");
    EXPECT_EQ(Timer::GetCallInfo(7), "boss countdown");
    EXPECT_EQ(Timer::GetCallInfo(8), "Timer Call Unkwon");
    EXPECT_EQ(Timer::GetCallInfo(9), "Timer Call Unkwon");

    Timer::CancelAll("Other");
    Frames(2, 0.1f);
    EXPECT_EQ(Timer::EditorGetStats().Active, 2);
    EXPECT_EQ(Timer::EditorGetStats().Inactive, 1);
    EXPECT_EQ(Timer::EditorGetStats().Created, 3);

    Timer::DestroyAll();
    EXPECT_EQ(Timer::EditorGetStats().Created, 0);
    Timer::In(1.0f, Note());
    EXPECT_EQ(Timer::EditorGetMethodId(0), firstId + 3);  // ids keep counting
}

TEST_F(TimerTest, RefusesEventsWithoutAFunction) {
    Timer::Handle handle;
    Timer::In(1.0f, Timer::Callback(), &handle);
    EXPECT_FALSE(handle.Active());
    EXPECT_EQ(Timer::EditorGetStats().Active, 0);
    EXPECT_EQ(log->Errors(),
              std::vector<std::string>{"Error: (Zarn.Utils.Timer) Aborted event because function is null."});

    handle.SetId(12345);
    EXPECT_FALSE(handle.Active());
    EXPECT_EQ(log->Errors().back(), "Error: (Zarn.Utils.Timer+Handle) Failed to assign event with Id '12345'.");
}

TEST_F(TimerTest, LivesOnOnePersistentHostObject) {
    Timer::Handle handle;
    Timer::Start(&handle);
    engine::GameObject* host = engine::GameObject::Find("Timers");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->scene()->name(), "DontDestroyOnLoad");
    EXPECT_NE(host->GetComponent<Timer>(), nullptr);
    EXPECT_GT(handle.TimeUntilNextIteration(), 3.0e8f);

    engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");
    elsewhere->AddComponent<Timer>();
    Frames(1, 0.1f);
    EXPECT_EQ(elsewhere->GetComponent<Timer>(), nullptr);

    Timer::ScheduleUpdate(Note(), &handle);  // replaces the long-lived event
    Frames(1, 0.1f);                         // recycles it and places the sweep
    calls.clear();
    Frames(3, 0.1f);
    EXPECT_EQ(calls.size(), 3u);  // one sweep a frame
    Timer::UnscheduleUpdate(&handle);
    Frames(2, 0.1f);
    EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
}  // namespace game

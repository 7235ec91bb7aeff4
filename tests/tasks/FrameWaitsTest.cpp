/*
 * Checks when Yield, Delay and WaitUntil resume relative to the frame in which they were made.
 * BeginFrame sets the frame's time and RunFrame resumes the waits that are due, so a wait made
 * between the two belongs to the frame already begun and is left for a later one. Most tests drive
 * frames through the fixture; those that depend on the gap between the two calls make them
 * directly. Cancellation and a scheduler reset are the other ways a wait ends here.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/tasks/TaskFixture.h"

using tasks::CancellationToken;
using tasks::CancellationTokenSource;
using tasks::Task;
using tasks::TaskStatus;

namespace {

// Counts once inside the call and once for each resume. The loop has no exit of its own: it ends
// when the awaited yield throws, through a cancelled token or a scheduler reset.
Task<> CountFrames(int& count, CancellationToken token = {}) {
    for (;;) {
        ++count;
        co_await tasks::Yield(token);
    }
}

// Steps in batches the way a fast-forward routine does: the first segment runs inside
// the start call, then one batch per frame.
Task<> StepInBatches(int& steps, int batch) {
    // The count that reaches batch yields before it steps, so the first segment makes batch - 1
    // steps and each later one makes batch. With 400, the totals are 399, 799 and 1199.
    int counter = 0;
    for (;;) {
        if (++counter == batch) {
            counter = 0;
            co_await tasks::Yield();
        }
        ++steps;
    }
}

}  // namespace

TEST_F(TaskTest, YieldResumesExactlyOnceInTheNextFrame) {
    int count = 0;
    CancellationTokenSource stop;
    Task<> routine = CountFrames(count, stop.Token());
    EXPECT_EQ(count, 1);  // the first segment runs inside the call
    Frame();
    EXPECT_EQ(count, 2);  // the yield made during this RunFrame waits for the next one
    Frames(3);
    EXPECT_EQ(count, 5);
    stop.Cancel();
    // Cancel() alone does not end the pending yield; this frame resumes it with the cancellation,
    // which leaves the endless loop.
    Frame();
    EXPECT_EQ(routine.Status(), TaskStatus::Canceled);
}

TEST_F(TaskTest, WaitsRegisteredAfterTheFrameBeganResumeInTheNextFrame) {
    // Frame 1, in Update: the routine starts and runs its first segment.
    tasks::BeginFrame(0.1f, 0.1f);
    int steps = 0;
    Task<> routine = StepInBatches(steps, 400);
    EXPECT_EQ(steps, 399);
    Task<> delay = tasks::Delay(200);  // counts from this frame's time, 0.1
    // The yield was made after this frame began, so its own RunFrame must not resume it; otherwise
    // a second batch would run in the same frame.
    tasks::RunFrame(0.1f, 0.1f);
    EXPECT_EQ(steps, 399);
    // Frame 1, in LateUpdate: a yield waits only for the next frame.
    bool late = false;
    auto lateUpdate = [&]() -> Task<> {
        co_await tasks::Yield();
        late = true;
    };
    Task<> lateWait = lateUpdate();

    tasks::BeginFrame(0.2f, 0.2f);
    // BeginFrame only moves the clock; continuations wait for RunFrame.
    EXPECT_FALSE(late);
    tasks::RunFrame(0.2f, 0.2f);
    EXPECT_EQ(steps, 799);
    EXPECT_TRUE(late);
    // Made at 0.1 with 0.2 s to wait, the delay is due at 0.3, so only half of it has passed here.
    EXPECT_FALSE(delay.IsCompleted());
    tasks::BeginFrame(0.3f, 0.3f);
    tasks::RunFrame(0.3f, 0.3f);
    EXPECT_EQ(steps, 1199);
    EXPECT_TRUE(delay.IsCompleted());
}

// The waits that stay keep their order, and a wait made by a continuation the frame
// resumed goes behind them, also when waits before and after it stayed.
TEST_F(TaskTest, WaitsKeptByAFrameStayInOrderAndOnesMadeWhileResumingGoBehindThem) {
    std::vector<std::string> resumed;
    auto wait = [&](std::string name, int milliseconds) -> Task<> {
        co_await tasks::Delay(milliseconds);
        resumed.push_back(name);
    };
    auto yieldTwice = [&]() -> Task<> {
        co_await tasks::Yield();
        resumed.push_back("first yield");
        co_await tasks::Yield();
        resumed.push_back("second yield");
    };
    tasks::BeginFrame(0.0f, 0.0f);
    Task<> a = wait("a", 150);
    Task<> twice = yieldTwice();
    Task<> b = wait("b", 150);
    Task<> c = wait("c", 50);
    // All four waits were made after this frame began, so nothing resumes yet.
    tasks::RunFrame(0.0f, 0.0f);
    tasks::BeginFrame(0.1f, 0.1f);
    tasks::RunFrame(0.1f, 0.1f);
    // At 0.1 the yield and the 50 ms delay are due, while a and b wait for 0.15. The second yield
    // is made during this step and queues behind b, although the first one stood between a and b.
    EXPECT_EQ(resumed, (std::vector<std::string>{"first yield", "c"}));
    tasks::BeginFrame(0.2f, 0.2f);
    tasks::RunFrame(0.2f, 0.2f);
    EXPECT_EQ(resumed, (std::vector<std::string>{"first yield", "c", "a", "b", "second yield"}));
}

TEST_F(TaskTest, DelayResumesAtTheFirstFrameItsTimeHasPassed) {
    struct Case {
        int milliseconds;
        bool ignoreTimeScale;
        float timeScale;
        int framesBeforeStart;
        int expectedFrames;  // frames of 0.25 s after the start until it resumes; -1: never
    };
    const Case cases[] = {
        {1000, false, 1.0f, 0, 4}, {1100, false, 1.0f, 0, 5}, {1000, false, 0.5f, 0, 8},
        {1000, true, 0.5f, 0, 4},  {500, false, 1.0f, 2, 2},  {0, false, 1.0f, 0, 1},
        {-5, false, 1.0f, 0, 1},   {250, true, 0.0f, 1, 1},   {250, false, 0.0f, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.milliseconds << " ms, unscaled " << c.ignoreTimeScale << ", scale "
                                        << c.timeScale << ", after " << c.framesBeforeStart << " frames");
        // The fixture's setup runs once per test, so each row resets the scheduler by hand. SetUp
        // leaves the two clocks alone, hence the assignment after it.
        TearDown();
        SetUp();
        time = unscaledTime = 0;
        for (int i = 0; i < c.framesBeforeStart; ++i) Frame(0.25f, c.timeScale);
        // The delay counts from the last frame's time: with two frames before the start it begins
        // at 0.5, is due at 1.0 and takes two more frames. For 1100 ms from 0, four frames reach
        // only 1.0, so the fifth resumes it.
        Task<> delay = tasks::Delay(c.milliseconds, c.ignoreTimeScale);
        int frames = 0;
        // The cap ends the row that never resumes: at scale 0 the game time stands still.
        while (!delay.IsCompleted() && frames < 20) {
            Frame(0.25f, c.timeScale);
            ++frames;
        }
        EXPECT_EQ(delay.IsCompleted(), c.expectedFrames >= 0);
        if (c.expectedFrames >= 0) {
            EXPECT_EQ(frames, c.expectedFrames);
        }
    }
}

TEST_F(TaskTest, CancelledTokenEndsEachKindOfWaitWithCancellation) {
    using MakeWait = std::function<Task<>(CancellationToken)>;
    // The delays are a minute long and the predicate is never true, so apart from the yield only
    // the cancellation can end these waits within one frame.
    const std::pair<const char*, MakeWait> waits[] = {
        {"Yield", [](CancellationToken t) { return tasks::Yield(t); }},
        {"Delay", [](CancellationToken t) { return tasks::Delay(60000, false, t); }},
        {"Delay unscaled", [](CancellationToken t) { return tasks::Delay(60000, true, t); }},
        {"WaitUntil", [](CancellationToken t) { return tasks::WaitUntil([] { return false; }, t); }},
    };
    for (const auto& [name, makeWait] : waits) {
        SCOPED_TRACE(name);
        CancellationTokenSource source;
        std::string outcome = "pending";
        auto awaiter = [&]() -> Task<> {
            try {
                co_await makeWait(source.Token());
                outcome = "resumed";
            } catch (const tasks::OperationCanceledException&) {
                outcome = "canceled";
            }
        };
        Task<> task = awaiter();
        source.Cancel();
        EXPECT_EQ(outcome, "pending");  // ends at the next frame, not inside Cancel()
        Frame();
        EXPECT_EQ(outcome, "canceled");

        Task<> already = makeWait(source.Token());
        EXPECT_EQ(already.Status(), TaskStatus::Canceled);  // a cancelled token ends it at once
    }
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(TaskTest, WaitUntilChecksAtOnceThenOncePerFrame) {
    EXPECT_TRUE(tasks::WaitUntil([] { return true; }).IsCompleted());

    int calls = 0;
    // The first check happens inside the call and the next two in one frame each, so the third
    // call comes in the second frame. The extra frame afterwards shows that a finished wait drops
    // its predicate.
    Task<> wait = tasks::WaitUntil([&] { return ++calls == 3; });
    EXPECT_EQ(calls, 1);
    Frame();
    EXPECT_FALSE(wait.IsCompleted());
    Frame();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
    Frame();
    EXPECT_EQ(calls, 3);

    int checks = 0;
    // The first check passes quietly inside the call; the second throws during the frame and
    // faults the task instead of escaping from RunFrame.
    Task<> failing = tasks::WaitUntil([&]() -> bool {
        if (++checks == 2) throw std::runtime_error("bad predicate");
        return false;
    });
    Frame();
    EXPECT_EQ(failing.Status(), TaskStatus::Faulted);
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_THROW(tasks::WaitUntil(nullptr), std::invalid_argument);
}

TEST_F(TaskTest, ResetEndsPendingWaitsWithCancellation) {
    int count = 0;
    Task<> routine = CountFrames(count);
    Task<> delay = tasks::Delay(1000);
    // No token and no frame is involved: the reset itself ends both waits, and the routine becomes
    // Canceled because its await throws inside the loop.
    tasks::ResetForTests();
    EXPECT_EQ(routine.Status(), TaskStatus::Canceled);
    EXPECT_EQ(delay.Status(), TaskStatus::Canceled);
}

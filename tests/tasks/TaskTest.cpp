/*
 * Checks the life of a task: its body runs inside the call up to the first pending await, then
 * resumes inside the completion that ends the wait. Results and exceptions travel up a chain of
 * awaits the same way, without a frame in between. A fault counts as observed once Result() or an
 * await has delivered it; otherwise it goes to the unhandled exception handler, which the fixture
 * records in a list. CompletionSource serves as the gate that holds a body at a chosen point.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/tasks/TaskFixture.h"

using tasks::CompletionSource;
using tasks::Task;
using tasks::TaskStatus;

namespace {

Task<int> Immediate(int value, std::vector<std::string>& log) {
    log.push_back("body");
    co_return value;
}

// Takes the task by value because a task is moved, not copied, into the one that awaits it.
Task<int> Twice(Task<int> inner) { co_return 2 * co_await std::move(inner); }

// The unreachable co_return is what makes this a coroutine. Without it the exception would leave
// the call directly instead of being stored in the returned task.
Task<> Fails(std::string message) {
    throw std::runtime_error(message);
    co_return;
}

// The gate is held by reference, so it must outlive the suspended body.
Task<std::unique_ptr<int>> MoveOnly(CompletionSource<int>& gate) {
    int value = co_await gate.Task();
    co_return std::make_unique<int>(value);
}

}  // namespace

TEST_F(TaskTest, TaskThatAwaitsNothingCompletesInsideTheCall) {
    std::vector<std::string> log;
    Task<int> task = Immediate(7, log);
    EXPECT_EQ(log, std::vector<std::string>{"body"});
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
    EXPECT_EQ(Twice(std::move(task)).Result(), 14);  // a completed await does not suspend
}

TEST_F(TaskTest, BodyRunsEagerlyUntilItsFirstPendingAwaitAndResumesInsideTheCompletion) {
    std::vector<std::string> log;
    auto gate = CompletionSource<int>::Rent();
    // Captures live in the lambda object, not in the coroutine's frame, so the lambda must stay
    // alive until the body has finished. Keeping it in a named local ensures that.
    auto body = [&]() -> Task<int> {
        log.push_back("before");
        int value = co_await gate.Task();
        log.push_back("after " + std::to_string(value));
        co_return value + 1;
    };
    Task<int> task = body();
    EXPECT_EQ(log, std::vector<std::string>{"before"});
    EXPECT_FALSE(task.IsCompleted());

    EXPECT_TRUE(gate.TrySetResult(41));
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after 41"}));
    EXPECT_EQ(task.Result(), 42);
    // A source completes once; a second result is refused and the first one stands.
    EXPECT_FALSE(gate.TrySetResult(0));
}

TEST_F(TaskTest, NestedAwaitsResumeInOrderAndCarryValuesAndExceptions) {
    std::vector<std::string> log;
    auto gate = CompletionSource<int>::Rent();
    auto inner = [&]() -> Task<int> {
        log.push_back("inner waits");
        int value = co_await gate.Task();
        log.push_back("inner resumes");
        if (value < 0) throw std::out_of_range("negative");
        co_return value * 10;
    };
    auto middle = [&]() -> Task<int> {
        int value = co_await inner();
        log.push_back("middle resumes");
        co_return value + 1;
    };
    auto outer = [&]() -> Task<std::string> {
        try {
            int value = co_await middle();
            log.push_back("outer resumes");
            co_return std::to_string(value);
        } catch (const std::out_of_range& e) {
            log.push_back("outer caught");
            co_return std::string(e.what());
        }
    };

    Task<std::string> ok = outer();
    gate.TrySetResult(4);
    // 4 becomes 40 in inner and 41 in middle, which outer turns into text.
    EXPECT_EQ(ok.Result(), "41");
    EXPECT_EQ(log, (std::vector<std::string>{"inner waits", "inner resumes", "middle resumes", "outer resumes"}));

    log.clear();
    // A completed source cannot be used again. The lambdas capture gate by reference, so the same
    // chain now waits on the new rent.
    gate = CompletionSource<int>::Rent();
    Task<std::string> failed = outer();
    gate.TrySetResult(-1);
    EXPECT_EQ(failed.Result(), "negative");
    // "middle resumes" is missing because the exception passes through its await before the line
    // that logs it.
    EXPECT_EQ(log, (std::vector<std::string>{"inner waits", "inner resumes", "outer caught"}));
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(TaskTest, StatusAndResultOfFaultedAndCanceledTasks) {
    Task<> faulted = Fails("boom");
    EXPECT_EQ(faulted.Status(), TaskStatus::Faulted);
    EXPECT_THROW(faulted.Result(), std::runtime_error);

    Task<int> canceled = tasks::FromCanceled<int>();
    EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);
    EXPECT_THROW(canceled.Result(), tasks::OperationCanceledException);

    auto pending = CompletionSource<int>::Rent();
    Task<int> task = pending.Task();
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    // Asking a pending task for its result throws; it does not block until there is one.
    EXPECT_THROW(task.Result(), std::logic_error);
    EXPECT_THROW(pending.Task(), std::logic_error);  // one task per rent

    Task<int> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_THROW(empty.IsCompleted(), std::logic_error);
    pending.TrySetResult(1);
    EXPECT_TRUE(unhandled.empty());  // observed through Result()
}

TEST_F(TaskTest, MoveOnlyResultsPassThroughAwaits) {
    auto gate = CompletionSource<int>::Rent();
    auto outer = [&]() -> Task<int> {
        // A unique_ptr cannot be copied, so this compiles only if the result is moved all the way
        // out of the awaited task.
        std::unique_ptr<int> value = co_await MoveOnly(gate);
        co_return *value;
    };
    Task<int> task = outer();
    gate.TrySetResult(5);
    EXPECT_EQ(task.Result(), 5);
}

TEST_F(TaskTest, SecondAwaiterOfAPendingTaskIsRefused) {
    auto gate = CompletionSource<>::Rent();
    Task<> shared = gate.Task();
    auto waiter = [&]() -> Task<> { co_await shared; };
    Task<> first = waiter();
    Task<> second = waiter();
    // The refusal is thrown at the await inside the second body and faults that task alone; the
    // first waiter keeps its place and completes with the gate.
    EXPECT_EQ(second.Status(), TaskStatus::Faulted);
    EXPECT_THROW(second.Result(), std::logic_error);
    gate.TrySetResult();
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);
}

TEST_F(TaskTest, ExceptionEscapingAForgottenTaskReachesTheHandlerOnce) {
    // The task has already faulted when it is forgotten, so the report comes inside this call.
    tasks::Forget(Fails("at once"));
    EXPECT_EQ(unhandled, std::vector<std::string>{"at once"});

    auto gate = CompletionSource<>::Rent();
    auto later = [&]() -> Task<> {
        co_await gate.Task();
        throw std::runtime_error("later");
    };
    tasks::Forget(later());
    EXPECT_EQ(unhandled.size(), 1u);
    // The body fails while this call resumes it, so the report needs no frame. The frame run
    // afterwards shows that it is not repeated.
    gate.TrySetResult();
    EXPECT_EQ(unhandled, (std::vector<std::string>{"at once", "later"}));
    tasks::RunFrame(1, 1);
    EXPECT_EQ(unhandled.size(), 2u);
}

TEST_F(TaskTest, UnobservedFaultOfADroppedTaskIsReportedButAnObservedOneIsNot) {
    { Task<> dropped = Fails("dropped"); }
    {
        Task<> seen = Fails("seen");
        EXPECT_THROW(seen.Result(), std::runtime_error);
    }
    auto awaited = []() -> Task<> {
        try {
            co_await Fails("awaited");
        } catch (const std::runtime_error&) {}
    };
    // Forget is found through its argument's namespace. The inner fault was delivered to the catch
    // block, so only "dropped" is left to report.
    Forget(awaited());
    EXPECT_EQ(unhandled, std::vector<std::string>{"dropped"});
}

TEST_F(TaskTest, CancellationEndingAForgottenTaskIsNotReported) {
    tasks::CancellationTokenSource source;
    auto body = [](tasks::CancellationToken token) -> Task<> { co_await tasks::Yield(token); };
    tasks::Forget(body(source.Token()));
    source.Cancel();
    // The cancelled yield ends in this frame, not in Cancel(); without it the body would still be
    // waiting when the list is checked.
    Frame();
    tasks::Forget(tasks::FromCanceled());
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(TaskTest, DroppedPendingTaskRunsOnAndFreesItself) {
    auto gate = CompletionSource<int>::Rent();
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> watch = alive;
    // The argument is moved into the coroutine's frame and becomes the only owner, so watch
    // expires exactly when that frame is destroyed.
    auto body = [&gate](std::shared_ptr<int> keep) -> Task<int> {
        int value = co_await gate.Task();
        *keep = value;
        co_return value;
    };
    { Task<int> dropped = body(std::move(alive)); }
    EXPECT_FALSE(watch.expired());  // the frame still waits, holding its argument
    gate.TrySetResult(3);
    EXPECT_TRUE(watch.expired());  // it ran to the end and freed its frame
}

/*
 * Drives tasks::WhenAll and tasks::WhenAny with sources the tests complete by hand, so that the
 * order of completions is exact. A combined task is checked while its inputs are pending and again
 * once they have settled, and Frame() from the fixture runs what waits for the next frame, such as
 * Delay(0) and Yield(). Faults that no combined task passes on land in the fixture's `unhandled`
 * list, so the tests can also tell which failures were taken over and which were not.
 */
#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "tests/tasks/TaskFixture.h"

using tasks::CompletionSource;
using tasks::Task;
using tasks::TaskStatus;

namespace {

std::exception_ptr Fault(const char* what) { return std::make_exception_ptr(std::runtime_error(what)); }
std::exception_ptr Cancellation() { return std::make_exception_ptr(tasks::OperationCanceledException()); }

}  // namespace

TEST_F(TaskTest, WhenAllOfACompletedAndAPendingTaskCompletesWhenTheSecondDoes) {
    auto pending = CompletionSource<int>::Rent();
    std::vector<Task<int>> list;
    list.push_back(tasks::FromResult(1));
    list.push_back(pending.Task());
    Task<std::vector<int>> all = tasks::WhenAll(std::move(list));

    // The tuple form keeps one slot per argument, and a task without a result fills its slot with
    // std::monostate.
    auto late = CompletionSource<>::Rent();
    Task<std::tuple<std::string, std::monostate>> mixed =
        tasks::WhenAll(tasks::FromResult(std::string("a")), late.Task());
    // Delay(0) still needs a frame, which keeps `voids` pending until Frame() below.
    Task<> voids = tasks::WhenAll(tasks::CompletedTask(), tasks::Delay(0));

    EXPECT_FALSE(all.IsCompleted());
    EXPECT_FALSE(mixed.IsCompleted());
    EXPECT_FALSE(voids.IsCompleted());
    pending.TrySetResult(2);
    late.TrySetResult();
    Frame();
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));
    EXPECT_EQ(std::get<0>(mixed.Result()), "a");
    EXPECT_EQ(voids.Status(), TaskStatus::Succeeded);
    // An empty list has nothing to wait for, so the task is complete at once, without a frame.
    EXPECT_EQ(tasks::WhenAll(std::vector<Task<>>{}).Status(), TaskStatus::Succeeded);
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskThenRethrowsTheFirstFault) {
    struct Case {
        const char* name;
        std::vector<std::exception_ptr> outcomes;  // null: success
        TaskStatus expected;
        std::string message;
    };
    const Case cases[] = {
        {"faults in order", {Fault("first"), nullptr, Fault("second")}, TaskStatus::Faulted, "first"},
        {"a fault beats an earlier cancellation", {Cancellation(), Fault("fault")}, TaskStatus::Faulted, "fault"},
        {"only cancellations", {nullptr, Cancellation(), Cancellation()}, TaskStatus::Canceled, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CompletionSource<>> sources;
        std::vector<Task<>> list;
        for (size_t i = 0; i < c.outcomes.size(); ++i) {
            sources.push_back(CompletionSource<>::Rent());
            list.push_back(sources.back().Task());
        }
        Task<> all = tasks::WhenAll(std::move(list));
        // Complete from last to first: the first failure in argument order wins, not in time.
        for (size_t i = c.outcomes.size(); i-- > 0;) {
            // Checked before each completion: a failure that has already happened must not finish
            // `all` while another task is still running.
            EXPECT_FALSE(all.IsCompleted());
            if (c.outcomes[i]) {
                sources[i].TrySetException(c.outcomes[i]);
            } else {
                sources[i].TrySetResult();
            }
        }
        ASSERT_EQ(all.Status(), c.expected);
        if (c.expected == TaskStatus::Faulted) {
            try {
                all.Result();
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(std::string(e.what()), c.message);
            }
        }
    }
    // `all` takes over the failures that lost to another one too, such as "second" behind "first",
    // so none of them reaches the unhandled handler.
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(TaskTest, WhenAnyCompletesWithTheIndexOfTheFirstAndLeavesTheOthersRunning) {
    auto slow = CompletionSource<std::string>::Rent();
    auto fast = CompletionSource<int>::Rent();
    // The inputs have different result types, so the result is the winner's position: slow is 0,
    // fast is 1, the delay is 2.
    Task<int> any = tasks::WhenAny(slow.Task(), fast.Task(), tasks::Delay(60000));
    EXPECT_FALSE(any.IsCompleted());
    fast.TrySetResult(1);
    EXPECT_EQ(any.Result(), 1);

    slow.TrySetException(Fault("loser"));  // nobody observes a loser's fault but the handler
    EXPECT_EQ(unhandled, std::vector<std::string>{"loser"});

    std::vector<Task<>> list;
    // Yield() needs a frame, so the completed task wins from the second place, with index 1.
    list.push_back(tasks::Yield());
    list.push_back(tasks::CompletedTask());
    EXPECT_EQ(tasks::WhenAny(std::move(list)).Result(), 1);

    // A winner that fails passes its fault on in place of an index.
    auto failing = CompletionSource<>::Rent();
    Task<int> failed = tasks::WhenAny(failing.Task(), tasks::Yield());
    failing.TrySetException(Fault("winner"));
    EXPECT_EQ(failed.Status(), TaskStatus::Faulted);
    EXPECT_THROW(failed.Result(), std::runtime_error);
    Frame();  // the losing Yield ends quietly
    // Still only "loser" from above: the winner's fault went to `failed`.
    EXPECT_EQ(unhandled.size(), 1u);

    // Without tasks there can be no first one, so the call itself throws, where WhenAll succeeds
    // on an empty list.
    EXPECT_THROW(tasks::WhenAny(std::vector<Task<>>{}), std::invalid_argument);
}

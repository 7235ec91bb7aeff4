/*
 * Checks how work reaches the main thread and how completion sources are reused. A result set or a
 * callback posted on a worker thread waits for the next RunFrame, while a completion on the main
 * thread resumes its awaiter at once. Sources are rented from a pool, so old handles must be told
 * apart from the current rent.
 */
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/tasks/TaskFixture.h"

using tasks::CompletionSource;
using tasks::Task;

TEST_F(TaskTest, CompletionFromAnotherThreadResumesOnTheMainThreadAtRunFrame) {
    auto source = CompletionSource<int>::Rent();
    std::thread::id resumedOn;
    auto awaiter = [&]() -> Task<int> {
        int value = co_await source.Task();
        resumedOn = std::this_thread::get_id();
        co_return value;
    };
    Task<int> task = awaiter();
    bool accepted = false;
    std::thread worker([&] { accepted = source.TrySetResult(8); });
    // After the join the result is surely set, so a task still pending proves that the resume
    // waits for RunFrame. The join also makes reading accepted here free of a race.
    worker.join();
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(task.IsCompleted());
    Frame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 8);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, PostedWorkRunsInTheNextRunFrameAndAFailureIsReported) {
    std::vector<int> ran;
    std::thread worker([&] {
        tasks::Post([&] { ran.push_back(1); });
        tasks::Post([] { throw std::runtime_error("posted"); });
        tasks::Post([&] {
            ran.push_back(3);
            tasks::Post([&] { ran.push_back(4); });  // posted while running: next frame
        });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    Frame();
    // The throwing item goes to the handler and does not stop the one posted behind it.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(unhandled, std::vector<std::string>{"posted"});
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
}

TEST_F(TaskTest, StaleSourceHandleCannotTouchTheRecycledState) {
    auto first = CompletionSource<int>::Rent();
    CompletionSource<int> copy = first;
    { Task<int> consumed = first.Task(); }
    EXPECT_TRUE(copy.TrySetResult(1));  // completes and, its task gone, goes back to the pool

    // This rent may get the very state just returned. The old handles belong to the earlier rent,
    // so their attempts return false and leave the new task pending.
    auto second = CompletionSource<int>::Rent();
    Task<int> task = second.Task();
    EXPECT_FALSE(copy.TrySetResult(2));
    EXPECT_FALSE(first.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_FALSE(task.IsCompleted());
    second.TrySetResult(3);
    EXPECT_EQ(task.Result(), 3);
    EXPECT_THROW(CompletionSource<int>().Task(), std::logic_error);
}

TEST_F(TaskTest, HandlerThatThrowsDoesNotBreakTheCompletion) {
    // Replaces the fixture's recording handler for this test, so unhandled stays empty.
    tasks::SetUnhandledExceptionHandler([](std::exception_ptr) { throw std::runtime_error("handler"); });
    auto gate = CompletionSource<>::Rent();
    auto body = [&]() -> Task<> {
        co_await gate.Task();
        throw std::runtime_error("body");
    };
    tasks::Forget(body());
    // The body resumes inside this call, its exception reaches the handler and the handler throws
    // too; none of that may come out at whoever completes the source.
    EXPECT_NO_THROW(EXPECT_TRUE(gate.TrySetResult()));
}

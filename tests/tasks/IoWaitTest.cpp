#include <gtest/gtest.h>

#include <chrono>
#include <utility>

#include "platform/tasks/IoWait.h"

namespace {

using namespace std::chrono;

// A source that arms its wait when the loop is about to sleep, and finds its input
// already there: the wait ends at once. Moving the source keeps one arm function; a
// dropped source arms nothing.
TEST(IoWaitTest, HeldSourcesArmTheirWaitsWhenTheLoopIsAboutToSleep) {
    int armed = 0;
    {
        tasks::AwaitedIo source([&armed] {
            ++armed;
            tasks::WakeForIo();
        });
        EXPECT_TRUE(tasks::AnyAwaitedIo());
        const auto start = steady_clock::now();
        tasks::WaitForIo(seconds(10));
        EXPECT_LT(steady_clock::now() - start, seconds(5));
        EXPECT_EQ(armed, 1);

        tasks::AwaitedIo moved = std::move(source);
        tasks::WaitForIo(seconds(10));
        EXPECT_EQ(armed, 2);
    }
    EXPECT_FALSE(tasks::AnyAwaitedIo());
    tasks::WakeForIo();
    tasks::WaitForIo(seconds(10));
    EXPECT_EQ(armed, 2);
}

}  // namespace

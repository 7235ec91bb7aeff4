/*
 * Checks a timer that runs its function once per expired arming on the network I/O thread, and not
 * at all after disarming, rearming or destruction. The counters are atomic because that function
 * runs on another thread than the test. The tests wait for an expected run with WaitUntil, then
 * sleep for several delays to show that no further run follows.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "network/DisarmableTimer.h"
#include "network/NetIoService.h"
#include "tests/support/WaitUntil.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testsupport::WaitUntil;

TEST(DisarmableTimer, RunsOnTheIoThreadOnceForEveryArmingThatExpires) {
    DisarmableTimer timer(NetIoService::Context(), 500us);
    std::atomic<int> runs{0};
    std::atomic<bool> onMainThread{false};
    const std::thread::id main = std::this_thread::get_id();
    for (int arming = 1; arming <= 3; ++arming) {
        timer.Arm([&] {
            onMainThread = onMainThread || std::this_thread::get_id() == main;
            ++runs;
        });
        // Waiting here before the next arming matters: arming again while one is pending would
        // replace its function and lose a run.
        ASSERT_TRUE(WaitUntil([&] { return runs == arming; }));
    }
    std::this_thread::sleep_for(5ms);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(onMainThread);
}

// Disarmed, the function never runs and what it holds is let go at once; armed again,
// only the new function runs.
TEST(DisarmableTimer, ADisarmedFunctionIsDroppedUnrunAndArmingAgainReplacesIt) {
    DisarmableTimer timer(NetIoService::Context(), 2ms);
    auto held = std::make_shared<int>(0);
    std::atomic<int> dropped{0};
    std::atomic<int> replacing{0};
    timer.Arm([held, &dropped] { ++dropped; });
    timer.Disarm();
    // One owner means that the closure, with its copy of the pointer, is already destroyed when
    // Disarm returns.
    EXPECT_EQ(held.use_count(), 1);
    timer.Arm([held, &dropped] { ++dropped; });
    timer.Arm([&replacing] { ++replacing; });
    EXPECT_EQ(held.use_count(), 1);
    ASSERT_TRUE(WaitUntil([&] { return replacing == 1; }));
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(replacing, 1);
}

TEST(DisarmableTimer, AnArmedTimerDestroyedNeverRuns) {
    std::atomic<int> runs{0};
    {
        DisarmableTimer timer(NetIoService::Context(), 1ms);
        timer.Arm([&runs] { ++runs; });
    }
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace game

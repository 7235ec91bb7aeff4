// One heartbeat against a host that records what it is asked, on the frame
// counter and the server clock that the test moves.
#include <gmock/gmock.h>

#include "network/PingServer.h"
#include "tests/netmgr/NetFixture.h"

namespace game::nettest {
namespace {

using KestaPing::PingServer;
using ::testing::ElementsAre;

// The server type is dropped from each call, so two heartbeats that share a host add to the same
// counters.
struct RecordingHost : KestaPing::IPingHost {
    void QueuePing(EServerType) override { ++queued; }
    void SendPingNow(EServerType) override { ++sentNow; }
    void OnPingTimeout() override { ++timeouts; }
    void CtrlNetWorkTip(bool show, EServerType) override { tips.push_back(show); }
    int queued = 0;
    int sentNow = 0;
    int timeouts = 0;
    std::vector<bool> tips;
};

class PingServerTest : public NetTest {
protected:
    // A reply after `frames` rendered frames and `ms` of server time.
    void ReplyAfter(PingServer& ping, int frames, int64_t ms) {
        // The send marks the start and the reply the end of both measurements, so the frames and
        // the clock have to move between the two calls.
        ping.SendPing();
        Frames(frames);
        localTime += ms;
        ping.ReceivePing();
    }

    // Declared before the heartbeat, which is built with a reference to it; members are
    // constructed in declaration order and destroyed in reverse.
    RecordingHost host;
    PingServer logic{5, 3, EServerType::LogicServer, host};
};

TEST_F(PingServerTest, SlowRepliesRaiseTheDelayCountToFiveAndFastOnesLowerIt) {
    logic.SetIsActive(true);
    std::vector<int32_t> counts;
    std::vector<size_t> tipCalls;
    for (int i = 0; i < 5; ++i) {
        // Three frames and 200 ms is the smallest reply that still counts as slow: one frame or
        // one millisecond less would make it fast.
        ReplyAfter(logic, 3, 200);
        counts.push_back(logic.PingDelayCount());
        tipCalls.push_back(host.tips.size());
    }
    for (int i = 0; i < 3; ++i) {
        ReplyAfter(logic, 0, 0);
        counts.push_back(logic.PingDelayCount());
        tipCalls.push_back(host.tips.size());
    }
    EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4, 5, 4, 3, 2));
    // Shown with the fourth slow reply, hidden with the second fast one.
    EXPECT_THAT(tipCalls, ElementsAre(0, 0, 0, 1, 1, 1, 2, 2));
    // The tip appears when the count climbs to 4 and goes when it falls back to 3. Reaching 5 and
    // coming back to 4 cause no call, which is why eight replies give only two entries.
    EXPECT_THAT(host.tips, ElementsAre(true, false));
    EXPECT_EQ(logic.PingLoseCount(), 0);
}

TEST_F(PingServerTest, AReplyIsFastWithinThreeFramesOrWithin200Milliseconds) {
    struct Case {
        int frames;
        int64_t ms;
        int32_t countAfter;  // starting from 1
    };
    // One limit met is enough to be fast: {2, 5000} passes on frames and {3, 199} on time, so the
    // count drops from 1 to 0. {3, 200} misses both and raises it to 2.
    const Case cases[] = {{2, 5000, 0}, {3, 199, 0}, {3, 200, 2}, {10, 5000, 2}};
    for (const Case& c : cases) {
        // Activating again clears the delay count. Without that the last case would start from the
        // 2 left by the case before it, and the check for 1 would fail.
        logic.SetIsActive(true);
        ReplyAfter(logic, 3, 200);
        ASSERT_EQ(logic.PingDelayCount(), 1);
        ReplyAfter(logic, c.frames, c.ms);
        EXPECT_EQ(logic.PingDelayCount(), c.countAfter) << c.frames << " frames, " << c.ms << " ms";
    }
}

TEST_F(PingServerTest, AReplyJustAfterAPauseOnlyRestartsTheTiming) {
    logic.SetIsActive(true);
    ReplyAfter(logic, 3, 200);
    logic.SetIsThreadBack(true);
    // Slow by both limits, so without the mark set above the count would rise to 2.
    ReplyAfter(logic, 10, 5000);
    EXPECT_EQ(logic.PingDelayCount(), 1);
    EXPECT_EQ(logic.PingLoseCount(), 0);
}

TEST_F(PingServerTest, TheThirdUnansweredSendTimesOutButChatNeverDoes) {
    PingServer chat{5, 3, EServerType::ChatServer, host};
    chat.SetIsActive(true);
    for (int i = 0; i < 10; ++i) chat.SendPing();
    // Activation sends once by itself, so ten more sends make eleven. The logic heartbeat shares
    // this host but is not active yet.
    EXPECT_EQ(host.queued, 11);
    EXPECT_EQ(host.timeouts, 0);
    EXPECT_EQ(chat.PingLoseCount(), 0);

    logic.SetIsActive(true);  // the first send
    logic.SendPing();
    EXPECT_EQ(logic.PingLoseCount(), 2);
    EXPECT_EQ(host.timeouts, 0);
    logic.SendPing();
    EXPECT_EQ(host.timeouts, 1);
    // The send that times out does not raise the count, which stays at 2 instead of reaching the
    // limit of 3.
    EXPECT_EQ(logic.PingLoseCount(), 2);
}

TEST_F(PingServerTest, OnlyAnActiveHeartbeatCountsSecondsAndAThreadSendTouchesNoCount) {
    logic.AddSecond();
    EXPECT_EQ(logic.TickTime(), 0);
    logic.SetIsActive(true);
    for (int i = 0; i < 5; ++i) logic.AddSecond();
    EXPECT_TRUE(logic.IsCanSend());
    // Goes out through SendPingNow instead of the queue and restarts the seconds. The lose count
    // stays at the 1 that activation left.
    logic.ThreadSendPing();
    EXPECT_EQ(logic.TickTime(), 0);
    EXPECT_EQ(host.sentNow, 1);
    EXPECT_EQ(logic.PingLoseCount(), 1);

    logic.SetIsActive(false);
    EXPECT_FALSE(logic.IsCanSend());
    EXPECT_THAT(host.tips, ElementsAre(false));  // stopping withdraws the tip request
}

}  // namespace
}  // namespace game::nettest

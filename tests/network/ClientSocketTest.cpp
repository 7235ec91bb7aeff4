/*
 * Drives CSClientSocket against loopback servers and checks what its owner, its stubs and the
 * server each see. A test starts the socket, registers stubs after that, and then pumps Update
 * until a condition holds: the greeting brings the success event, later frames go to the stubs,
 * and a fault ends in a close event with a code. The fixture shares one manual clock, owner log
 * and stub log, so rounds inside one test have to clear them or count on from the earlier totals.
 * The connect deadline and the pacing gap follow the manual clock, while bytes on the wire take
 * real time and have to be waited for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <asio/read.hpp>
#include <asio/write.hpp>

#include "network/CSClientSocket.h"
#include "platform/tasks/IoWait.h"
#include "tests/core/LogCapture.h"
#include "tools/loopback/LoopbackGameServer.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RefusingPort.h"
#include "tests/support/UnresponsiveListener.h"
#include "tests/support/WaitUntil.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using testsupport::LoopbackGameServer;
using testsupport::ManualClock;
using testsupport::PumpUntil;
using testsupport::ReceivedFrame;
using testsupport::ServerSession;
using Bytes = std::vector<uint8_t>;

// Tests add small offsets to this id to tell frames apart, so the order of arrival can be read
// from the command ids alone.
constexpr int32_t kRequest = 100001;
constexpr int32_t kReply = 200001;

// Fills the body with bytes counting up from start, which makes lost, shifted or swapped bytes
// visible. The count wraps at 256: Message(300) runs 1 to 255, then 0, and ends at 44.
Bytes Message(size_t size, uint8_t start = 1) {
    Bytes bytes(size);
    std::iota(bytes.begin(), bytes.end(), start);
    return bytes;
}

// A handler given here takes the place of the default greeting, so it has to write s.Greeting()
// itself if the client is to connect. An empty function keeps the default.
LoopbackGameServer::Options AcceptWith(std::function<void(ServerSession&)> onAccept) {
    LoopbackGameServer::Options options;
    options.onAccept = std::move(onAccept);
    return options;
}

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What the owner hears, in order.
struct OwnerLog : IClientSocketCallback {
    std::vector<std::string> events;
    void OnConnectSuccess() override { events.push_back("success"); }
    void OnConnectError() override { events.push_back("error"); }
    void OnClose(int32_t code) override { events.push_back("close " + std::to_string(code)); }
    // Looks at the last event alone: a success that follows a close makes this false again, and so
    // does clearing the log.
    bool Closed() const { return !events.empty() && events.back().starts_with("close"); }
};

// A stub that takes the command ids it is given and writes what it read into a shared log.
struct RecordingStub : IStub {
    // The initialisers read the parameters, which hide the members of the same name. The log is
    // held by reference and has to outlive the stub.
    RecordingStub(std::string name, std::set<int32_t> accepted, std::vector<std::string>& log)
        : name(std::move(name)), accepted(std::move(accepted)), log(log) {}
    bool CanProcessPacket(int32_t code) override { return accepted.count(code) != 0; }
    void ProcessPacket(IInPacket& packet) override {
        // The command id has to be read first; what DecodeToStream then returns is the body
        // without it.
        const int32_t code = packet.DecodeINT();
        const std::span<const uint8_t> body = packet.DecodeToStream();
        log.push_back(name + " " + std::to_string(code) + " " + std::to_string(body.size()));
        // A span does not own its bytes, so they are copied to stay readable after the packet is
        // gone.
        bodies.emplace_back(body.begin(), body.end());
    }
    std::string name;
    std::set<int32_t> accepted;
    std::vector<std::string>& log;
    std::vector<Bytes> bodies;
};

// Records the hook the socket calls for a broken frame.
class ObservedSocket : public CSClientSocket {
public:
    using CSClientSocket::CSClientSocket;
    // Replaces the base class hook rather than extending it, so a broken frame leaves just its
    // code here.
    void OnErrorPacketBroken(int32_t code) override { brokenFrames.push_back(code); }
    std::vector<int32_t> brokenFrames;
};

// Gives each test one socket, wired to a manual clock and an owner log. Members are destroyed in
// reverse order, so the socket goes before the stub, the logs and the clock it was given pointers
// to; keep it declared last.
class ClientSocketTest : public ::testing::Test {
protected:
    // The clock and the owner are passed by address, so a socket made here must not be used after
    // the fixture is gone.
    std::shared_ptr<ObservedSocket> NewSocket() {
        SocketOptions options;
        options.clock = &clock;
        auto created = std::make_shared<ObservedSocket>(EServerType::LogicServer, options);
        created->SetCallback(&owner);
        return created;
    }

    // Starts `socket` towards `server` and registers the stub.
    void Connect(LoopbackGameServer& server) {
        socket->Start("127.0.0.1", server.Port());
        // Tests call Connect repeatedly with this same stub and expect each frame once per
        // connection, so a new start must not leave the stub registered twice.
        socket->AddStub(&stub);
    }

    // ConnectSuccess is reached once the greeting has been accepted, which is later than the bare
    // TCP connection. The result is false if the wait gives up, so callers assert it.
    bool PumpUntilConnected() {
        return PumpUntil(*socket, [&] { return socket->State() == CSClientSocket::ClientState_ConnectSuccess; });
    }

    // One pump with the clock past the pacing gap, so that a queued packet may leave.
    void PumpAfterGap() {
        // The clock stands still unless a test moves it, so without this step the pump would hold
        // the queued packet back.
        clock.AdvanceMilliseconds(1);
        socket->Update();
    }

    ManualClock clock;
    OwnerLog owner;
    std::vector<std::string> stubLog;
    // Accepts 200001 and 200002; a frame with another command passes it by.
    RecordingStub stub{"stub", {kReply, kReply + 1}, stubLog};
    std::shared_ptr<ObservedSocket> socket = NewSocket();
};

TEST_F(ClientSocketTest, GreetingInTwoWritesConnects) {
    // The greeting is 13 bytes: a flag byte, a four-byte length and 8 bytes of content. Cutting at
    // 5 sends the content in a write of its own, so the client has to keep a partial greeting
    // between reads.
    LoopbackGameServer server(AcceptWith([](ServerSession& s) { s.Write(s.Greeting(), {5}); }));
    Connect(server);
    ASSERT_TRUE(PumpUntilConnected());
    EXPECT_THAT(owner.events, ElementsAre("success"));
    EXPECT_TRUE(socket->IsValid());
}

TEST_F(ClientSocketTest, BadGreetingClosesWith10093AndNeverConnects) {
    LoopbackGameServer::Options badGreeting;
    // The length field should read 8, so 7 makes the greeting invalid although the connection
    // itself works.
    badGreeting.greetingLength = 7;
    LoopbackGameServer server(badGreeting);
    Connect(server);
    ASSERT_TRUE(PumpUntil(*socket, [&] { return owner.Closed(); }));
    // Extra pumps would bring out a second close or a late success.
    for (int i = 0; i < 10; ++i) socket->Update();
    EXPECT_THAT(owner.events, ElementsAre("close 10093"));
    EXPECT_FALSE(socket->IsValid());
}

TEST_F(ClientSocketTest, FramesThatArriveWithTheGreetingAreKept) {
    const Bytes message = Message(300);
    // Cuts of the one write: none, inside the greeting (so its tail comes with the
    // frame), and inside the frame header.
    for (const std::vector<size_t>& splits : {std::vector<size_t>{}, {5}, {13 + 3}}) {
        // A cut at 13 + 3 = 16 sends the whole greeting with three bytes of the frame header, and
        // the remainder of the frame follows.
        LoopbackGameServer server(AcceptWith([&](ServerSession& s) {
            s.Write(Concat(s.Greeting(), s.EncodeFrame(ServerSession::Body(kReply, message))), splits);
        }));
        SCOPED_TRACE(splits.empty() ? 0 : splits[0]);
        // The stub is shared by all three rounds. With an old body left in it, the wait below
        // would end at once and the round would prove nothing.
        stubLog.clear();
        stub.bodies.clear();
        Connect(server);
        ASSERT_TRUE(PumpUntil(*socket, [&] { return !stub.bodies.empty(); }));
        EXPECT_THAT(stub.bodies, ElementsAre(message));
    }
}

// The pump that reads a frame leaves it for the next pump, and says so.
TEST_F(ClientSocketTest, AFrameReadByAPumpIsReportedUntilTheNextPumpDeliversIt) {
    LoopbackGameServer server(AcceptWith([](ServerSession& s) {
        s.Write(s.Greeting());
        s.Send(kReply, Message(4));
    }));
    Connect(server);
    ASSERT_TRUE(PumpUntil(*socket, [&] { return socket->HasFramesToDeliver(); }));
    // The pump that set the flag has already returned, so an empty stub shows that it read the
    // frame without handing it out.
    EXPECT_TRUE(stub.bodies.empty());
    socket->Update();
    EXPECT_FALSE(socket->HasFramesToDeliver());
    EXPECT_THAT(stub.bodies, ElementsAre(Message(4)));
}

TEST_F(ClientSocketTest, ALargeMessageQueuedBeforeTheGreetingLeavesWhole) {
    LoopbackGameServer server;
    const Bytes message = Message(2000);
    Connect(server);
    // No greeting has arrived yet, so the packet can only be queued: encoding it needs the seeds
    // the greeting brings.
    socket->Send(kRequest, message);
    ASSERT_TRUE(PumpUntilConnected());
    // The test does not pump again after connecting, and the clock has not moved; the packet has
    // to leave without either.
    ASSERT_TRUE(server.WaitForFrames(1));
    const std::vector<ReceivedFrame> frames = server.Received();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].flag, 0);
    EXPECT_EQ(frames[0].command, kRequest);
    EXPECT_EQ(frames[0].body, message);
}

TEST_F(ClientSocketTest, QueuedPacketsLeaveOnePerPumpAndDirectSendsTakeTheNextKey) {
    LoopbackGameServer server;
    Connect(server);
    ASSERT_TRUE(PumpUntilConnected());

    socket->Send(kRequest, Message(10, 1));
    socket->Send(kRequest + 1, Message(20, 2));
    // Releases kRequest, the head of the queue, and leaves kRequest + 1 waiting for the next gap.
    PumpAfterGap();
    // Bypasses the queue, overtaking kRequest + 1. Keys follow the order of leaving, not the order
    // of the calls, or the server could not decode this body.
    socket->DirectlySend(kRequest + 2, Message(30, 3));
    socket->Update();  // the pacing gap has not passed: nothing leaves
    // Writes keep their order, so a packet let out by either pump above would arrive
    // ahead of this one.
    socket->DirectlySend(kRequest + 3, Message(40, 4));
    // Three frames are awaited before the clock moves again, so kRequest + 1 cannot be what makes
    // up the count unless it left too early, which the order below would show.
    ASSERT_TRUE(server.WaitForFrames(3));
    PumpAfterGap();
    ASSERT_TRUE(server.WaitForFrames(4));

    const std::vector<ReceivedFrame> frames = server.Received();
    ASSERT_EQ(frames.size(), 4u);
    // The order of leaving: kRequest + 1 was queued second and arrives last.
    const std::pair<int32_t, Bytes> expected[] = {
        {kRequest, Message(10, 1)},
        {kRequest + 2, Message(30, 3)},
        {kRequest + 3, Message(40, 4)},
        {kRequest + 1, Message(20, 2)},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].command, expected[i].first) << i;
        EXPECT_EQ(frames[i].body, expected[i].second) << i;
    }
}

// Frames sent back to back without a pump: the first leaves at once, the others are
// held for the pump and leave with the hold timer instead; megabytes of them fill the
// socket, so that writes come back short and the rest leaves from their completions.
TEST_F(ClientSocketTest, FramesSentBackToBackLeaveWholeAndInOrderWithoutAPump) {
    LoopbackGameServer server;
    Connect(server);
    ASSERT_TRUE(PumpUntilConnected());
    // Nine bodies of 400000 bytes make about 3.6 MB, with tiny ones before, between and after
    // them. Each stays below the 524288-byte limit for one frame.
    const size_t sizes[] = {8, 3000, 1, 400000, 12, 400000, 400000, 400000, 400000, 400000, 400000, 400000, 400000, 7};
    std::vector<Bytes> sent;
    for (size_t size : sizes) {
        // The size is read before the push, so the first body starts at byte 0. On the next line
        // it has grown by one, so the first command is kRequest + 1, which the check below repeats
        // with i + 1.
        sent.push_back(Message(size, static_cast<uint8_t>(sent.size())));
        socket->DirectlySend(kRequest + static_cast<int32_t>(sent.size()), sent.back());
    }
    ASSERT_TRUE(server.WaitForFrames(sent.size()));
    const std::vector<ReceivedFrame> frames = server.Received();
    ASSERT_EQ(frames.size(), sent.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].command, kRequest + static_cast<int32_t>(i + 1)) << i;
        EXPECT_EQ(frames[i].body, sent[i]) << i;
    }
    // A wrong key or a torn frame could also stop the server's reading, so its error state is
    // checked as well.
    EXPECT_EQ(server.ReceiveError(), 0);
}

// A pump writes the frames held since the last one and ends their hold; a burst held
// after that pump, with no pump to follow, still leaves by the hold timer, and so does the
// burst after it, held once that timer has run.
TEST_F(ClientSocketTest, HeldFramesLeaveWithoutAPumpAfterAPumpEndedTheHoldBefore) {
    LoopbackGameServer server;
    Connect(server);
    ASSERT_TRUE(PumpUntilConnected());
    int32_t sent = 0;
    // The counter runs on across bursts, so frame i of the whole test carries kRequest + i and one
    // loop at the end can check the order of them all.
    auto burst = [&] {
        for (int i = 0; i < 3; ++i, ++sent) {
            socket->DirectlySend(kRequest + sent, Message(5, static_cast<uint8_t>(sent)));
        }
    };
    burst();
    // The last pump in this test. Frames of the two later bursts have just the hold timer to send
    // them.
    socket->Update();
    ASSERT_TRUE(server.WaitForFrames(3));
    for (int round = 0; round < 2; ++round) {
        burst();
        // The totals to wait for are 6 and then 9, since the server keeps the frames of earlier
        // bursts.
        ASSERT_TRUE(server.WaitForFrames(static_cast<size_t>(sent))) << round;
    }
    const std::vector<ReceivedFrame> frames = server.Received();
    ASSERT_EQ(frames.size(), static_cast<size_t>(sent));
    for (int32_t i = 0; i < sent; ++i) EXPECT_EQ(frames[static_cast<size_t>(i)].command, kRequest + i) << i;
}

TEST_F(ClientSocketTest, AFrameReachesEveryAcceptingStubInRegistrationOrder) {
    LoopbackGameServer server;
    // One request yields two replies, the first accepted by two stubs and the second by one.
    server.On(kRequest, [](ServerSession& s, const ReceivedFrame& f) {
        s.Send(kReply, f.body);
        s.Send(kReply + 1, f.body);
    });
    Connect(server);
    RecordingStub second("second", {kReply}, stubLog);
    RecordingStub none("none", {}, stubLog);
    // Registered between the two accepting stubs, so that a refusal is shown not to end the search
    // for further stubs.
    socket->AddStub(&none);
    socket->AddStub(&second);
    ASSERT_TRUE(PumpUntilConnected());
    socket->DirectlySend(kRequest, Message(6));
    ASSERT_TRUE(PumpUntil(*socket, [&] { return stubLog.size() == 3; }));
    // A frame goes to all its stubs before the next frame is handed out, which is why "second"
    // comes ahead of 200002.
    EXPECT_THAT(stubLog, ElementsAre("stub 200001 6", "second 200001 6", "stub 200002 6"));
}

TEST_F(ClientSocketTest, FramesWithoutACommandIdAreDroppedAndKeepTheKeys) {
    LoopbackGameServer server(AcceptWith([](ServerSession& s) {
        // Bodies of zero and two bytes are too short for the four-byte command id. Each still uses
        // up a step of the key sequence, so a client that skipped the step would fail to decode
        // the third frame.
        Bytes stream = Concat(s.Greeting(), s.EncodeFrame(Bytes{}));
        stream = Concat(stream, s.EncodeFrame(Bytes{1, 2}));
        s.Write(Concat(stream, s.EncodeFrame(ServerSession::Body(kReply, Message(3)), 0x7F)));
    }));
    Connect(server);
    ASSERT_TRUE(PumpUntil(*socket, [&] { return !stub.bodies.empty(); }));
    EXPECT_THAT(stub.bodies, ElementsAre(Message(3)));
    // The empty frame reaches the hook; the two-byte one is dropped without a call to it. Neither
    // closes the connection.
    EXPECT_THAT(socket->brokenFrames, ElementsAre(CSInPacket::PacketErr_Empty_Packet));
    EXPECT_THAT(owner.events, ElementsAre("success"));
}

// Three frames come in one read and reach the stubs in one pump. A handler of the
// first that closes the connection leaves the other two to be delivered; one that
// starts the connection again drops them (they came from the connection it ended),
// and the new connection's frames arrive as usual.
TEST_F(ClientSocketTest, AHandlerThatRestartsDropsTheRestOfThePumpsFramesOneThatClosesDoesNot) {
    struct Case {
        const char* name;
        bool restart;
        std::vector<Bytes> delivered;
        std::vector<std::string> events;
    };
    // Closing gives the three frames of the one connection. Restarting gives frame 1 of the old
    // connection and all three of the new one, four in total, and the owner hears no close for the
    // connection that was replaced.
    const Case cases[] = {
        {"close", false, {Message(1, 1), Message(1, 2), Message(1, 3)}, {"success", "close 10101"}},
        {"restart", true, {Message(1, 1), Message(1, 1), Message(1, 2), Message(1, 3)}, {"success", "success"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackGameServer server(AcceptWith([](ServerSession& s) {
            Bytes stream = s.Greeting();
            for (uint8_t i = 1; i <= 3; ++i)
                stream = Concat(stream, s.EncodeFrame(ServerSession::Body(kReply, Message(1, i))));
            s.Write(stream);
        }));
        std::vector<Bytes> delivered;
        bool acted = false;
        struct ActingStub : IStub {
            std::function<void(std::span<const uint8_t>)> onFrame;
            bool CanProcessPacket(int32_t code) override { return code == kReply; }
            void ProcessPacket(IInPacket& packet) override {
                // The id is read and discarded to move past it, leaving just the body for the call
                // below.
                packet.DecodeINT();
                onFrame(packet.DecodeToStream());
            }
        } acting;
        acting.onFrame = [&](std::span<const uint8_t> body) {
            delivered.emplace_back(body.begin(), body.end());
            // The handler acts on the first frame alone. Without this, the first frame of the new
            // connection would restart it again, and so on without end.
            if (std::exchange(acted, true)) return;
            if (!c.restart) {
                socket->Close(10101);
                return;
            }
            socket->Start("127.0.0.1", server.Port());
            // The stub has to be registered again after a restart, as after any Start, for the new
            // connection's frames to reach it.
            socket->AddStub(&acting);
        };
        owner.events.clear();
        socket->Start("127.0.0.1", server.Port());
        socket->AddStub(&acting);
        ASSERT_TRUE(PumpUntil(*socket, [&] { return delivered.size() == c.delivered.size(); }));
        // The wait ends as soon as the expected count is reached; these pumps let a surplus frame
        // or event show itself.
        for (int i = 0; i < 5; ++i) socket->Update();
        EXPECT_EQ(delivered, c.delivered);
        EXPECT_EQ(owner.events, c.events);
        // The stub lives for one round and the socket for the whole test, so the socket must let
        // go of it before the round ends.
        socket->ClearStubs();
    }
}

TEST_F(ClientSocketTest, AFrameWhoseHandlerThrowsIsDroppedAndTheConnectionStays) {
    // Stands for a handler that cannot decode its packet. The exception must not leave Update, or
    // the test itself would fail.
    struct ThrowingStub : IStub {
        bool CanProcessPacket(int32_t code) override { return code == kReply; }
        void ProcessPacket(IInPacket&) override { throw std::runtime_error("cannot decode"); }
    } throwing;
    LoopbackGameServer server(AcceptWith([](ServerSession& s) {
        s.Write(s.Greeting());
        s.Send(kReply, Message(4));
        s.Send(kReply + 1, Message(5));
    }));
    socket->Start("127.0.0.1", server.Port());
    socket->AddStub(&throwing);
    socket->AddStub(&stub);
    ASSERT_TRUE(PumpUntil(*socket, [&] { return !stub.bodies.empty(); }));
    // The second stub accepts 200001 too but does not see it: the exception ends the frame for the
    // stubs registered later. The frame after it is delivered normally.
    EXPECT_THAT(stubLog, ElementsAre("stub 200002 5"));
    EXPECT_THAT(owner.events, ElementsAre("success"));
}

TEST_F(ClientSocketTest, AnOversizedAnnouncementClosesWith20006) {
    LoopbackGameServer server(AcceptWith([](ServerSession& s) {
        // Only 100 bytes follow an announcement of 524289, so the refusal has to come from the
        // header, without waiting for the body.
        s.Write(Concat(Concat(s.Greeting(), ServerSession::Header(LFPacket::s_MaxBuffSize + 1)), Message(100)));
    }));
    Connect(server);
    ASSERT_TRUE(PumpUntil(*socket, [&] { return owner.Closed(); }));
    EXPECT_THAT(owner.events, ElementsAre("success", "close 20006"));
    EXPECT_TRUE(stub.bodies.empty());
}

TEST_F(ClientSocketTest, NoConnectionWithin15000MillisecondsClosesWith10060) {
    testsupport::UnresponsiveListener listener;
    socket->Start("127.0.0.1", listener.Port());
    for (int i = 0; i < 20; ++i) socket->Update();
    // At 14999 ms nothing may be reported; the 2 ms added below bring the clock to 15001, past the
    // deadline.
    clock.AdvanceMilliseconds(CSClientSocket::CONNNET_TIME_OUT - 1);
    socket->Update();
    EXPECT_TRUE(owner.events.empty());
    clock.AdvanceMilliseconds(2);
    socket->Update();
    // Another two timeouts' worth of time shows that the deadline fires once and not again after
    // the close.
    clock.AdvanceMilliseconds(CSClientSocket::CONNNET_TIME_OUT * 2);
    for (int i = 0; i < 20; ++i) socket->Update();
    EXPECT_THAT(owner.events, ElementsAre("close 10060"));
}

TEST_F(ClientSocketTest, ARefusedConnectClosesWith10049) {
    const testsupport::RefusingPort refusing;
    socket->Start("127.0.0.1", refusing.Port());
    ASSERT_TRUE(PumpUntil(*socket, [&] { return owner.Closed(); }));
    EXPECT_THAT(owner.events, ElementsAre("close 10049"));
}

TEST_F(ClientSocketTest, CloseReportsEveryTimeAlsoWithoutASocket) {
    // No Start has happened yet, and the owner is still told.
    socket->Close(10101);
    LoopbackGameServer server;
    Connect(server);
    ASSERT_TRUE(PumpUntilConnected());
    socket->Close(10101);
    socket->Close(10101);
    socket->Update();
    EXPECT_THAT(owner.events, ElementsAre("close 10101", "success", "close 10101", "close 10101"));
    EXPECT_FALSE(socket->IsValid());
}

TEST_F(ClientSocketTest, ASendIntoAClosedPeerClosesWithTheSocketError) {
    LoopbackGameServer server;
    Connect(server);
    ASSERT_TRUE(PumpUntilConnected());
    const std::shared_ptr<ServerSession> session = server.WaitForSession(0);
    ASSERT_TRUE(session);
    session->Close();
    // A first write to a closed peer can still succeed, so the condition sends again on each pass
    // until the failure is seen.
    ASSERT_TRUE(PumpUntil(*socket, [&] {
        socket->DirectlySend(kRequest, Message(8));
        return owner.Closed();
    }));
    ASSERT_EQ(owner.events.size(), 2u);
    // The code depends on whether a read or a write notices the end first, and on the error the
    // system gives for it.
    EXPECT_THAT(owner.events.back(), ::testing::AnyOf("close 10057", "close 10053", "close 10054", "close 10058"));
}

// A frame loop that waits for input between its pumps (the headless client's) wakes
// for a frame as it arrives and for the server's end of the connection, and does not
// sleep while a frame read by the pump waits for delivery: the socket arms its wait
// when the loop is about to sleep. Each wait would otherwise last 10 s.
TEST_F(ClientSocketTest, AWaitingFrameLoopWakesForAFrameAndForTheServersEnd) {
    LoopbackGameServer server;
    server.On(kRequest, [](ServerSession& s, const ReceivedFrame& f) { s.Send(kReply, f.body); });
    Connect(server);
    ASSERT_TRUE(PumpUntilConnected());
    // A sleep that nothing wakes lasts longer than the 5 s deadline. The deadline is therefore
    // checked again at the end: a condition that came true only after such a sleep counts as a
    // failure.
    const auto waitingUntil = [&](const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            tasks::WaitForIo(testsupport::kLoopbackWait);
            socket->Update();
        }
        return condition() && std::chrono::steady_clock::now() < deadline;
    };
    socket->DirectlySend(kRequest, Message(5));
    ASSERT_TRUE(waitingUntil([&] { return !stub.bodies.empty(); }));
    EXPECT_THAT(stub.bodies, ElementsAre(Message(5)));

    const std::shared_ptr<ServerSession> session = server.WaitForSession(0);
    ASSERT_TRUE(session);
    session->Close();
    ASSERT_TRUE(waitingUntil([&] { return owner.Closed(); }));
    EXPECT_THAT(owner.events, ElementsAre("success", "close 10057"));
}

// How a server fails a connection: what it does on accept, and what it does once
// the client has reached `thenAt`.
struct ServerFault {
    const char* name;
    std::function<void(ServerSession&)> onAccept;  // empty: the greeting
    // Used only together with `then`; rows without a second step ignore it.
    CSClientSocket::ClientState thenAt;
    std::function<void(ServerSession&)> then;
    std::vector<std::string> events;  // what the owner hears
    size_t framesDelivered;
    // Matched as a substring, so a row can name the reason without repeating the whole line.
    const char* logged;  // part of the one error line
};

TEST_F(ClientSocketTest, EveryServerFaultReachesTheOwnerAsOneCloseAndAnErrorNamingIt) {
    // The length field starts at offset 1, behind the flag byte. Only that field changes; the
    // greeting keeps its real size.
    const auto greetingWithLength = [](ServerSession& s, int32_t length) {
        Bytes greeting = s.Greeting();
        LFPacket::EncodeINT(greeting, 1, length);
        return greeting;
    };
    // The bytes are captured by value because the returned handler runs after this call has ended.
    const auto greetingThen = [](Bytes bytes) {
        return [bytes](ServerSession& s) { s.Write(Concat(s.Greeting(), bytes)); };
    };
    // Not the same as nullptr: this handler is set and writes nothing, so the client stays
    // ungreeted, while nullptr leaves the default greeting in place.
    const auto nothing = [](ServerSession&) {};
    constexpr auto connected = CSClientSocket::ClientState_Connected;
    constexpr auto ready = CSClientSocket::ClientState_ConnectSuccess;
    // The two size limits differ by one byte: 524288 announced bytes are read and then refused
    // with 20000, while 524289 are refused from the header with 20006.
    const ServerFault faults[] = {
        {"closed on accept",
         [](ServerSession& s) { s.Close(); },
         connected,
         nullptr,
         {"close 10057"},
         0,
         "ended the connection before its greeting"},
        {"half a greeting, then closed",
         [](ServerSession& s) {
             // Six of 13 bytes hold the flag, the length and one byte of content, so the client
             // knows how much is missing when the end comes.
             Bytes half = s.Greeting();
             half.resize(6);
             s.Write(half);
             s.Close();
         },
         connected,
         nullptr,
         {"close 10057"},
         0,
         "ended the connection before its greeting"},
        {"reset before the greeting",
         nothing,
         connected,
         [](ServerSession& s) { s.Reset(); },
         {"close 10054"},
         0,
         "reading the greeting failed"},
        {"greeted, then closed",
         nullptr,
         ready,
         [](ServerSession& s) { s.Close(); },
         {"success", "close 10057"},
         0,
         "the server ended the connection"},
        {"a frame, then closed",
         [](ServerSession& s) {
             // The frame is sent just ahead of the close and still has to be delivered before the
             // owner hears of the end.
             s.Write(Concat(s.Greeting(), s.EncodeFrame(ServerSession::Body(kReply, Message(3)))));
             s.Close();
         },
         connected,
         nullptr,
         {"success", "close 10057"},
         1,
         "the server ended the connection"},
        {"greeted, then reset",
         nullptr,
         ready,
         [](ServerSession& s) { s.Reset(); },
         {"success", "close 10054"},
         0,
         "reading frames failed"},
        {"bad greeting",
         [&](ServerSession& s) { s.Write(greetingWithLength(s, 7)); },
         connected,
         nullptr,
         {"close 10093"},
         0,
         "bad greeting: its length field reads 7, not 8"},
        {"negative length",
         greetingThen(ServerSession::Header(-5)),
         connected,
         nullptr,
         {"success", "close 20004"},
         0,
         "negative length: a frame announces -5 body bytes"},
        {"frame past the limit",
         greetingThen(Concat(ServerSession::Header(LFPacket::s_MaxBuffSize), Bytes(LFPacket::s_MaxBuffSize))),
         connected,
         nullptr,
         {"success", "close 20000"},
         0,
         "oversized frame: 524288 body bytes pass the limit"},
        {"announcement past the limit",
         greetingThen(ServerSession::Header(LFPacket::s_MaxBuffSize + 1)),
         connected,
         nullptr,
         {"success", "close 20006"},
         0,
         "oversized frame: 524289 body bytes announced"},
    };
    for (const ServerFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // A capture per round keeps the error lines of earlier faults out of the count below.
        game::testing::LogCapture log;
        owner.events.clear();
        stub.bodies.clear();
        // A new socket begins in its initial state, so the wait for `thenAt` cannot be met by what
        // the previous fault left behind.
        socket = NewSocket();
        LoopbackGameServer server(AcceptWith(fault.onAccept));
        Connect(server);
        if (fault.then) {
            // Compared with >= because one pump may carry the state past the awaited one. This
            // relies on the enumerators being declared in the order a connection goes through
            // them.
            ASSERT_TRUE(PumpUntil(*socket, [&] { return socket->State() >= fault.thenAt; }));
            const std::shared_ptr<ServerSession> session = server.WaitForSession(0);
            ASSERT_TRUE(session);
            fault.then(*session);
        }
        ASSERT_TRUE(PumpUntil(*socket, [&] { return owner.Closed(); }));
        for (int i = 0; i < 10; ++i) socket->Update();
        EXPECT_EQ(owner.events, fault.events);
        EXPECT_EQ(stub.bodies.size(), fault.framesDelivered);
        const std::vector<std::string> errors = log.Errors();
        // Exactly one line may match: none would hide the cause, and two would mean the close was
        // reported twice.
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [&](const std::string& line) {
                                    return line.starts_with("LogicServer connection closed with") &&
                                           line.find(fault.logged) != std::string::npos;
                                }),
                  1)
            << ::testing::PrintToString(errors);
    }
}

TEST_F(ClientSocketTest, AServerThatAcceptsAndNeverGreetsClosesWith10060AtTheDeadline) {
    // The empty handler body suppresses the greeting, so the client stops at Connected.
    LoopbackGameServer server(AcceptWith([](ServerSession&) {}));
    game::testing::LogCapture log;
    Connect(server);
    ASSERT_TRUE(PumpUntil(*socket, [&] { return socket->State() == CSClientSocket::ClientState_Connected; }));
    // The clock has stood still since Start, so the deadline is counted from there and not from
    // the accepted connection: 14999 ms is quiet, 15001 ms closes.
    clock.AdvanceMilliseconds(CSClientSocket::CONNNET_TIME_OUT - 1);
    for (int i = 0; i < 10; ++i) socket->Update();
    EXPECT_TRUE(owner.events.empty());
    clock.AdvanceMilliseconds(2);
    socket->Update();
    clock.AdvanceMilliseconds(CSClientSocket::CONNNET_TIME_OUT * 2);
    for (int i = 0; i < 10; ++i) socket->Update();
    EXPECT_THAT(owner.events, ElementsAre("close 10060"));
    EXPECT_THAT(log.Errors(), ElementsAre(::testing::HasSubstr("no greeting within 15000 ms")));
}

TEST_F(ClientSocketTest, AGreetedConnectionOutlivesTheConnectDeadline) {
    LoopbackGameServer server;
    Connect(server);
    ASSERT_TRUE(PumpUntilConnected());
    // At twice the limit the connection must stay up, because the greeting has ended the deadline.
    clock.AdvanceMilliseconds(CSClientSocket::CONNNET_TIME_OUT * 2);
    for (int i = 0; i < 10; ++i) socket->Update();
    EXPECT_THAT(owner.events, ElementsAre("success"));
}

// Checks the loopback server itself over a plain asio socket, since the other tests rely on it to
// report and end a broken connection.
TEST(LoopbackGameServerTest, AFrameErrorClosesTheConnection) {
    LoopbackGameServer server;
    asio::io_context io;
    asio::ip::tcp::socket raw(io);
    raw.connect({asio::ip::address_v4::loopback(), server.Port()});
    Bytes greeting(CSVerifyPacket::s_nVerifyDataLen);
    // Takes the whole greeting off the stream, so that what the later recv sees can only come
    // after it.
    asio::read(raw, asio::buffer(greeting));
    asio::write(raw, asio::buffer(ServerSession::Header(-5)));
    // Bounded: a server that kept the connection open fails the wait instead of hanging it.
    pollfd readable{raw.native_handle(), POLLIN, 0};
    ASSERT_EQ(::poll(&readable, 1, static_cast<int>(testsupport::kLoopbackWait.count())), 1);
    uint8_t rest[16];
    // A return of 0 is an orderly end. Leftover data would give a positive count and a reset would
    // give -1, and both fail here.
    EXPECT_EQ(::recv(raw.native_handle(), rest, sizeof rest, 0), 0) << "end of stream";
    EXPECT_EQ(server.ReceiveError(), CSInPacket::PacketErr_Invalid_DataLen);
}

TEST_F(ClientSocketTest, AReconnectStartsBothKeySequencesFromTheNewSeeds) {
    LoopbackGameServer::Options twoSeeds;
    // One pair for each connection in turn: the first gets {11, 22}, the second {-33, 44}. Keys
    // carried over from the first would garble the bodies of the second.
    twoSeeds.seeds = {{11, 22}, {-33, 44}};
    LoopbackGameServer server(twoSeeds);
    server.On(kRequest, [](ServerSession& s, const ReceivedFrame& f) { s.Send(kReply, f.body); });
    for (size_t session = 0; session < 2; ++session) {
        // The second round starts while the first connection is still up, and the owner hears a
        // second success with no close between them.
        Connect(server);
        ASSERT_TRUE(PumpUntilConnected());
        // Three frames in each direction take both key sequences beyond their first step.
        for (uint8_t round = 0; round < 3; ++round) socket->DirectlySend(kRequest, Message(4, round));
        // The stub keeps its bodies across rounds, so the totals are 3 and then 6.
        ASSERT_TRUE(PumpUntil(*socket, [&] { return stub.bodies.size() == 3 * (session + 1); }));
    }
    const std::vector<ReceivedFrame> frames = server.Received();
    ASSERT_EQ(frames.size(), 6u);
    for (size_t i = 0; i < frames.size(); ++i) {
        // Frames 0 to 2 belong to session 0 and 3 to 5 to session 1; frame 4, for example, is
        // session 1 with a body starting at 1.
        EXPECT_EQ(frames[i].session, i / 3);
        EXPECT_EQ(frames[i].body, Message(4, static_cast<uint8_t>(i % 3)));
        EXPECT_EQ(stub.bodies[i], frames[i].body);
    }
    EXPECT_THAT(owner.events, ElementsAre("success", "success"));
}

TEST_F(ClientSocketTest, StartResolvesHostNamesAndRefusesBadAddresses) {
    EXPECT_THAT([&] { socket->Start("", 1); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::StrEq("IP Address Error")));
    // A port has to fit 16 bits, so 70000 is refused with an exception and not cut down to another
    // port.
    EXPECT_THROW(socket->Start("127.0.0.1", 70000), std::out_of_range);
    // Both refusals come before any state changes: the socket is still in None, and a pump reports
    // nothing to the owner.
    EXPECT_EQ(socket->State(), CSClientSocket::ClientState_None);
    socket->Update();
    EXPECT_TRUE(owner.events.empty());

    LoopbackGameServer server;
    // The same socket is used on purpose, to show that failed starts do not keep a later one from
    // connecting.
    socket->Start("localhost", server.Port());
    ASSERT_TRUE(PumpUntilConnected());
    EXPECT_THAT(owner.events, ElementsAre("success"));
}

}  // namespace
}  // namespace game

// Frames through a loopback connection, the client socket against a bare asio
// client doing the same work: both frame and encipher their frames, and talk to
// the same echo server, which deciphers each frame and sends it back enciphered.
// Round trips of one frame (64 B, 1 KiB and 64 KiB bodies), and pipelined
// batches of 100 frames sent back to back before the echoes are read. Target:
// the client socket within 1.5x of the bare client at every size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/network/FramedEcho.h"
#include "bench/support/FigureReport.h"
#include "network/CSClientSocket.h"
#include "network/LFPacket.h"
#include "platform/engine/Debug.h"
#include "tests/support/WaitUntil.h"

namespace {

using game::CSClientSocket;

constexpr int32_t kCommand = 100001;
constexpr int64_t kPipelined = 100;
const std::vector<int64_t> kRoundTripSizes = {64, 1024, 65536};
const std::vector<int64_t> kPipelinedSizes = {64, 1024};

struct CountingStub : game::IStub {
    bool CanProcessPacket(int32_t code) override { return code == kCommand; }
    void ProcessPacket(game::IInPacket& packet) override {
        packet.DecodeINT();
        bytes += static_cast<int64_t>(packet.DecodeToStream().size());
        ++frames;
    }
    int64_t frames = 0;
    int64_t bytes = 0;
};

// `frames` frames of `bodyBytes` (command id included) per iteration.
void ClientSocketExchange(benchmark::State& state, int64_t frames) {
    const auto bodyBytes = static_cast<size_t>(state.range(0));
    bench::FramedEchoServer server;
    auto socket = std::make_shared<CSClientSocket>(game::EServerType::LogicServer);
    CountingStub stub;
    socket->Start("127.0.0.1", server.Port());
    socket->AddStub(&stub);
    if (!game::testsupport::PumpUntil(*socket,
                                      [&] { return socket->State() == CSClientSocket::ClientState_ConnectSuccess; })) {
        state.SkipWithError("no connection");
        return;
    }
    const std::vector<uint8_t> message(bodyBytes - game::LFPacket::s_nCommandLen, 0x5A);
    for (auto _ : state) {
        const int64_t target = stub.frames + frames;
        for (int64_t i = 0; i < frames; ++i) socket->DirectlySend(kCommand, message);
        while (stub.frames < target && socket->State() == CSClientSocket::ClientState_ConnectSuccess) {
            const int64_t delivered = stub.frames;
            socket->Update();
            // As the bare client, the processor is given up only when nothing has come:
            // frames a pump has read reach the stubs in the next pump.
            if (stub.frames == delivered && !socket->HasFramesToDeliver()) std::this_thread::yield();
        }
    }
    if (stub.bytes != static_cast<int64_t>(state.iterations()) * frames * static_cast<int64_t>(message.size()))
        state.SkipWithError("echoes went missing");
    state.SetBytesProcessed(state.iterations() * frames * static_cast<int64_t>(bodyBytes));
}

void BareClientExchange(benchmark::State& state, int64_t frames) {
    const auto bodyBytes = static_cast<size_t>(state.range(0));
    bench::FramedEchoServer server;
    bench::BareFramedClient client(server.Port());
    std::vector<uint8_t> body(bodyBytes, 0x5A);
    game::LFPacket::EncodeINT(body, 0, kCommand);
    const std::vector<std::vector<uint8_t>> bodies(static_cast<size_t>(frames), body);
    for (auto _ : state) benchmark::DoNotOptimize(client.Exchange(bodies));
    state.SetBytesProcessed(state.iterations() * frames * static_cast<int64_t>(bodyBytes));
}

void BM_ClientSocketRoundTrip(benchmark::State& state) { ClientSocketExchange(state, 1); }
void BM_BareClientRoundTrip(benchmark::State& state) { BareClientExchange(state, 1); }
void BM_ClientSocketPipelined(benchmark::State& state) { ClientSocketExchange(state, kPipelined); }
void BM_BareClientPipelined(benchmark::State& state) { BareClientExchange(state, kPipelined); }

void Sizes(benchmark::internal::Benchmark* benchmark, const std::vector<int64_t>& sizes) {
    for (int64_t size : sizes) benchmark->Arg(size);
    benchmark->Unit(benchmark::kMicrosecond)->UseRealTime();
}

BENCHMARK(BM_ClientSocketRoundTrip)->Apply([](auto* b) { Sizes(b, kRoundTripSizes); });
BENCHMARK(BM_BareClientRoundTrip)->Apply([](auto* b) { Sizes(b, kRoundTripSizes); });
BENCHMARK(BM_ClientSocketPipelined)->Apply([](auto* b) { Sizes(b, kPipelinedSizes); });
BENCHMARK(BM_BareClientPipelined)->Apply([](auto* b) { Sizes(b, kPipelinedSizes); });

std::vector<bench::Pairing> Pairings() {
    std::vector<bench::Pairing> pairings;
    auto add = [&](const std::string& what, const std::string& ours, const std::string& bare, int64_t size) {
        const std::string suffix = "/" + std::to_string(size) + "/real_time";
        pairings.push_back({what + " " + std::to_string(size) + " B", ours + suffix, bare + suffix});
    };
    for (int64_t size : kRoundTripSizes) add("round trip,", "BM_ClientSocketRoundTrip", "BM_BareClientRoundTrip", size);
    for (int64_t size : kPipelinedSizes)
        add("100 frames pipelined,", "BM_ClientSocketPipelined", "BM_BareClientPipelined", size);
    return pairings;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetConsoleOutput(false);  // connection log lines would split the table
    return bench::RunPaired(argc, argv, bench::RealTime, "us", Pairings());
}

// Frames per second through a loopback connection: the client socket enciphers
// and writes, the loopback game server deciphers and echoes each frame
// enciphered again, the client assembles and deciphers it. Beside it, a bare asio
// echo of the same bytes in the same chunks gives the yardstick.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "bench/support/FigureReport.h"
#include "network/CSClientSocket.h"
#include "platform/engine/Debug.h"
#include "tools/loopback/LoopbackGameServer.h"
#include "tests/support/WaitUntil.h"

namespace {

using game::CSClientSocket;
using game::testsupport::LoopbackGameServer;
using game::testsupport::ServerSession;

constexpr int32_t kBodyBytes = 200;  // command id and message
constexpr int32_t kFramesPerBatch = 1000;
constexpr int32_t kRequest = 100001;
constexpr int32_t kReply = 200001;

struct CountingStub : game::IStub {
  bool CanProcessPacket(int32_t code) override { return code == kReply; }
  void ProcessPacket(game::IInPacket& packet) override {
    packet.DecodeINT();
    bytes += static_cast<int64_t>(packet.DecodeToStream().size());
    ++frames;
  }
  int64_t frames = 0;
  int64_t bytes = 0;
};

void BM_ClientSocketEcho(benchmark::State& state) {
  LoopbackGameServer server;
  server.On(kRequest, [](ServerSession& session, const game::testsupport::ReceivedFrame& frame) {
    session.Send(kReply, frame.body);
  });
  auto socket = std::make_shared<CSClientSocket>(game::EServerType::LogicServer);
  CountingStub stub;
  socket->Start("127.0.0.1", server.Port());
  socket->AddStub(&stub);
  if (!game::testsupport::PumpUntil(*socket, [&] { return socket->State() == CSClientSocket::ClientState_ConnectSuccess; })) {
    state.SkipWithError("no connection");
    return;
  }
  const std::vector<uint8_t> message(kBodyBytes - 4, 0x5A);
  for (auto _ : state) {
    const int64_t target = stub.frames + kFramesPerBatch;
    for (int32_t i = 0; i < kFramesPerBatch; ++i) socket->DirectlySend(kRequest, message);
    while (stub.frames < target) socket->Update();
  }
  state.SetItemsProcessed(state.iterations() * kFramesPerBatch);
  state.SetBytesProcessed(state.iterations() * kFramesPerBatch * (kBodyBytes + 5));
}
BENCHMARK(BM_ClientSocketEcho)->Unit(benchmark::kMillisecond)->UseRealTime();

// An echo server that writes back whatever it reads.
class BareEchoServer {
 public:
  BareEchoServer() : m_Acceptor(m_Context, {asio::ip::address_v4::loopback(), 0}), m_Peer(m_Context) {
    m_Acceptor.async_accept(m_Peer, [this](const std::error_code& error) {
      if (!error) {
        m_Peer.set_option(asio::ip::tcp::no_delay(true));
        Read();
      }
    });
    m_Thread = std::thread([this] { m_Context.run(); });
  }
  ~BareEchoServer() {
    m_Context.stop();
    m_Thread.join();
  }
  uint16_t Port() const { return m_Acceptor.local_endpoint().port(); }

 private:
  void Read() {
    m_Peer.async_read_some(asio::buffer(m_Buffer), [this](const std::error_code& error, size_t bytes) {
      if (error) return;
      asio::async_write(m_Peer, asio::buffer(m_Buffer.data(), bytes), [this](const std::error_code& e, size_t) {
        if (!e) Read();
      });
    });
  }

  asio::io_context m_Context;
  asio::ip::tcp::acceptor m_Acceptor;
  asio::ip::tcp::socket m_Peer;
  std::vector<uint8_t> m_Buffer = std::vector<uint8_t>(65536);
  std::thread m_Thread;
};

void BM_BareAsioEcho(benchmark::State& state) {
  BareEchoServer server;
  asio::io_context context;
  asio::ip::tcp::socket client(context);
  client.connect({asio::ip::address_v4::loopback(), server.Port()});
  client.set_option(asio::ip::tcp::no_delay(true));
  const std::vector<uint8_t> frame(kBodyBytes + 5, 0x5A);
  std::vector<uint8_t> received(65536);
  for (auto _ : state) {
    int32_t written = 0;
    size_t echoed = 0;
    const size_t total = static_cast<size_t>(kFramesPerBatch) * frame.size();
    std::function<void()> writeNext = [&] {
      if (written++ == kFramesPerBatch) return;
      asio::async_write(client, asio::buffer(frame), [&](const std::error_code& e, size_t) {
        if (!e) writeNext();
      });
    };
    std::function<void()> readNext = [&] {
      client.async_read_some(asio::buffer(received), [&](const std::error_code& e, size_t bytes) {
        echoed += bytes;
        if (!e && echoed < total) readNext();
      });
    };
    writeNext();
    readNext();
    context.run();
    context.restart();
  }
  state.SetItemsProcessed(state.iterations() * kFramesPerBatch);
  state.SetBytesProcessed(state.iterations() * kFramesPerBatch * (kBodyBytes + 5));
}
BENCHMARK(BM_BareAsioEcho)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The client socket's rate as a share of the bare echo's.
int main(int argc, char** argv) {
  engine::Debug::SetConsoleOutput(false);  // connection log lines would split the table
  return bench::RunWithSummary(argc, argv, bench::Counter("items_per_second"), [](const bench::Figures& rates) {
    if (const auto socket = bench::Compare(rates, "BM_ClientSocketEcho/real_time", "BM_BareAsioEcho/real_time")) {
      std::printf("client socket frames/s : bare asio echo frames/s = %.3f\n", socket->ratio);
    }
  });
}

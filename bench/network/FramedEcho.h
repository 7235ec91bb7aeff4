#pragma once

// The two ends the client socket is measured against: an echo server that
// deciphers every frame and sends it back enciphered (the same work whichever
// client talks to it), and a bare asio client that frames and enciphers the
// same bytes itself: one write of its frames, then reads that spin (yielding
// the processor each turn) until the echoes are in, as the benchmark's pump of
// the client socket does.

#include <cstdint>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "network/PacketCipher.h"

namespace bench {

// The seeds the echo server's greeting hands every client.
inline constexpr int32_t kClientSendSeed = 0x13572468;
inline constexpr int32_t kClientRecvSeed = 0x2468ACE0;

// Appends a whole frame around `body`: the clear header, then the body
// enciphered with the key got by stepping `sequence` once.
void AppendFrame(std::vector<uint8_t>& out, std::span<const uint8_t> body, int32_t& sequence,
                 const game::PacketCipher& cipher);

class FramedEchoServer {
public:
    FramedEchoServer();
    ~FramedEchoServer();
    FramedEchoServer(const FramedEchoServer&) = delete;
    FramedEchoServer& operator=(const FramedEchoServer&) = delete;

    uint16_t Port() const { return m_Acceptor.local_endpoint().port(); }

private:
    void Accept();

    asio::io_context m_Context;
    asio::ip::tcp::acceptor m_Acceptor;
    std::thread m_Thread;
};

class BareFramedClient {
public:
    explicit BareFramedClient(uint16_t port);

    // Sends one frame per body, all in one write, then reads as many frames back.
    // Returns the body bytes received.
    size_t Exchange(std::span<const std::vector<uint8_t>> bodies);

private:
    static constexpr size_t kReadChunk = 1 << 16;

    asio::io_context m_Context;
    asio::ip::tcp::socket m_Socket;
    int32_t m_SendSequence = 0;
    int32_t m_RecvSequence = 0;
    std::vector<uint8_t> m_Out;
    std::vector<uint8_t> m_In;
};

}  // namespace bench

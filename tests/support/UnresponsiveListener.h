#pragma once

#include <cstdint>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace game::testsupport {

// A loopback port whose accept queue is full: a connect to it neither succeeds
// nor fails, it stays pending (the kernel drops the handshake).
class UnresponsiveListener {
public:
    UnresponsiveListener();
    uint16_t Port() const { return m_Port; }

private:
    asio::io_context m_Context;
    asio::ip::tcp::acceptor m_Acceptor;
    asio::ip::tcp::socket m_Filler;
    uint16_t m_Port = 0;
};

}  // namespace game::testsupport

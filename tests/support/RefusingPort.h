#pragma once

#include <cstdint>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

namespace game::testsupport {

// A loopback port that refuses every connect for as long as this object lives:
// it is bound but never listens. A port merely freed is no such thing: any
// process on the machine (a test running beside this one) may listen on it
// next, or use it as the local end of a connect.
class RefusingPort {
public:
    RefusingPort();
    uint16_t Port() const { return m_Port; }

private:
    asio::io_context m_Context;
    asio::ip::tcp::socket m_Holder;
    uint16_t m_Port = 0;
};

}  // namespace game::testsupport

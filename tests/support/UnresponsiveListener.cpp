#include "tests/support/UnresponsiveListener.h"

namespace game::testsupport {

UnresponsiveListener::UnresponsiveListener() : m_Acceptor(m_Context), m_Filler(m_Context) {
    const asio::ip::tcp::endpoint any(asio::ip::address_v4::loopback(), 0);
    m_Acceptor.open(any.protocol());
    m_Acceptor.bind(any);
    m_Acceptor.listen(0);
    m_Port = m_Acceptor.local_endpoint().port();
    // A backlog of 0 holds one connection that is never accepted; later ones wait.
    m_Filler.connect(asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), m_Port));
}

}  // namespace game::testsupport

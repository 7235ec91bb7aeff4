#include "tests/support/RefusingPort.h"

namespace game::testsupport {

RefusingPort::RefusingPort() : m_Holder(m_Context) {
    // No address reuse: nobody else may bind the port while it is held.
    m_Holder.open(asio::ip::tcp::v4());
    m_Holder.bind({asio::ip::address_v4::loopback(), 0});
    m_Port = m_Holder.local_endpoint().port();
}

}  // namespace game::testsupport

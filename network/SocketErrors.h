#pragma once

#include <cstdint>
#include <system_error>

namespace game {

// Close codes a connection reports for socket faults: Windows Sockets numbers.
namespace SocketError {
constexpr int32_t Interrupted = 10004;
constexpr int32_t AddressNotAvailable = 10049;
constexpr int32_t NotConnected = 10057;
constexpr int32_t TimedOut = 10060;
constexpr int32_t BadGreeting = 10093;
constexpr int32_t ClosedByClient = 10101;
// A fault with no Windows Sockets number of its own.
constexpr int32_t Unknown = -1;
}  // namespace SocketError

// The close code of a socket fault reported by the system (an errno value);
// docs/network.md lists the table.
int32_t SocketErrorCode(const std::error_code& error);

}  // namespace game

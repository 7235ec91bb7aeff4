/*
 * Checks that system socket errors are translated to Windows Sockets numbers, and that everything
 * else becomes Unknown.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include <asio/error.hpp>

#include "network/SocketErrors.h"

namespace game {
namespace {

TEST(SocketErrors, SystemErrorsMapToWindowsSocketsNumbers) {
    const std::pair<int, int32_t> cases[] = {
        {EINTR, 10004},
        {EADDRNOTAVAIL, 10049},
        {ECONNABORTED, 10053},
        {ECONNRESET, 10054},
        {ENOTCONN, 10057},
        {EPIPE, 10058},
        {ETIMEDOUT, 10060},
        {ECONNREFUSED, 10061},
        {EHOSTUNREACH, 10065},
        {ENETUNREACH, 10051},
        {ENOENT, SocketError::Unknown},
    };
    for (const auto& [number, code] : cases) {
        EXPECT_EQ(SocketErrorCode(std::error_code(number, asio::error::get_system_category())), code) << number;
        // Error categories compare by identity, so the same number is tried under asio's system
        // category and the standard one.
        EXPECT_EQ(SocketErrorCode(std::error_code(number, std::system_category())), code) << number;
    }
}

TEST(SocketErrors, ErrorsOutsideTheSystemCategoryAreUnknown) {
    // asio's own categories number their errors independently of errno; reading such a value as a
    // system error could yield an unrelated code.
    EXPECT_EQ(SocketErrorCode(asio::error::eof), SocketError::Unknown);
    EXPECT_EQ(SocketErrorCode(asio::error::host_not_found), SocketError::Unknown);
}

}  // namespace
}  // namespace game

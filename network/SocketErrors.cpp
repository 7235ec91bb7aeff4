/*
 * Translates errno values into Windows Sockets numbers through a fixed table, so that close codes
 * read the same whatever the platform's errno numbering.
 */
#include "network/SocketErrors.h"

#include <cerrno>
#include <utility>

#include <asio/error.hpp>

namespace game {

namespace {
// Searched from the front by errno value. EPIPE and ESHUTDOWN share the code 10058, so the table
// cannot be read backwards without ambiguity.
constexpr std::pair<int, int32_t> kErrnoToCode[] = {
    {EINTR, 10004},         {EBADF, 10009},        {EACCES, 10013},          {EFAULT, 10014},
    {EINVAL, 10022},        {EMFILE, 10024},       {EWOULDBLOCK, 10035},     {EINPROGRESS, 10036},
    {EALREADY, 10037},      {ENOTSOCK, 10038},     {EDESTADDRREQ, 10039},    {EMSGSIZE, 10040},
    {EPROTOTYPE, 10041},    {ENOPROTOOPT, 10042},  {EPROTONOSUPPORT, 10043}, {ESOCKTNOSUPPORT, 10044},
    {EOPNOTSUPP, 10045},    {EPFNOSUPPORT, 10046}, {EAFNOSUPPORT, 10047},    {EADDRINUSE, 10048},
    {EADDRNOTAVAIL, 10049}, {ENETDOWN, 10050},     {ENETUNREACH, 10051},     {ENETRESET, 10052},
    {ECONNABORTED, 10053},  {ECONNRESET, 10054},   {ENOBUFS, 10055},         {EISCONN, 10056},
    {ENOTCONN, 10057},      {EPIPE, 10058},        {ESHUTDOWN, 10058},       {ETIMEDOUT, 10060},
    {ECONNREFUSED, 10061},  {EHOSTDOWN, 10064},    {EHOSTUNREACH, 10065},
};
}  // namespace

int32_t SocketErrorCode(const std::error_code& error) {
    const std::error_category& category = error.category();
    // A number is an errno only in these categories. An equal number from another one, such as
    // asio's own misc errors, means something else and must fall through to Unknown, as does an
    // errno the table lacks.
    if (category == asio::error::get_system_category() || category == std::system_category() ||
        category == std::generic_category()) {
        for (const auto& [number, code] : kErrnoToCode) {
            if (error.value() == number) return code;
        }
    }
    return SocketError::Unknown;
}

}  // namespace game

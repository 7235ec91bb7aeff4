#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A transfer that moves fewer than `bytesPerSecond` bytes per second for `seconds` in a
// row has stalled and fails. 0 seconds: no limit. This bounds a silent peer, never the
// length of a transfer that keeps moving.
struct StallLimit {
    int32_t bytesPerSecond = 1;
    int32_t seconds = 0;
};

struct HttpRequest {
    std::string method = "GET";  // GET, HEAD, PUT, POST, DELETE, ...
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    // Sent for methods that carry a body; "application/octet-stream" unless a
    // Content-Type header is given.
    std::optional<std::string> body;
    int32_t timeoutSeconds = 0;  // 0: no limit
    StallLimit stallLimit;
};

// Why a transfer brought no complete answer, for a reader who must tell a person.
enum class TransferFailure {
    None,         // an answer came (its status may still be 400 or above)
    Refused,      // nobody listens at the address
    Silent,       // the stall limit or the timeout ended it
    NotHttp,      // the peer answered something that is no HTTP answer, or closed at once
    BadAddress,   // the address cannot be used as it is written
    UnknownHost,  // the host name does not resolve
    Other,        // anything else (a cut, a refused TLS peer, a missing local file, ...)
};

struct HttpResponse {
    int32_t status = 0;  // 0 when no answer came
    // Empty for a completed exchange with a status below 400. Otherwise the failure:
    // the status line ("HTTP/1.1 404 Not Found"), or the transfer's failure in words
    // that name neither host nor address, so it may be logged.
    std::string error;
    bool transferFailed = false;                               // no complete answer (connection refused, cut, aborted)
    TransferFailure failure = TransferFailure::None;           // why, when transferFailed
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case, in order
    std::string body;                                          // empty when the body went to a sink

    bool ok() const { return error.empty(); }
    std::optional<std::string> Header(std::string_view name) const;
};

// Blocking HTTP over libcurl on the caller's thread. TLS peers are verified.
class HttpClient {
public:
    // Receives the body as it arrives instead of collecting it; false aborts the
    // transfer. Called only for answers below 400 (an error's body is collected).
    using BodySink = std::function<bool(std::string_view chunk)>;

    static HttpResponse Send(const HttpRequest& request, const BodySink& sink = {});
};

}  // namespace engine

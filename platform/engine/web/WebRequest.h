#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/web/HttpClient.h"

namespace engine {

namespace detail {
struct WebTransfer;
}

// A GET of an address to memory or to a file. The transfer runs on the download
// worker; progress and completion reach the main thread through tasks::Post, so
// isDone, the result and the callbacks change only inside a frame. http and https
// go through libcurl (TLS verified); "file://" addresses and plain paths are read
// from the disk.
//
//     WebRequest request(url);
//     co_await request.SendWebRequest();
//     if (request.result() == WebRequest::Result::Success) Use(request.text());
class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    // Bytes of the transfer so far, the announced total (0 when unknown) and the
    // bytes since the last report.
    struct Progress {
        uint64_t received = 0;
        uint64_t total = 0;
        uint64_t step = 0;
    };

    explicit WebRequest(std::string url);
    // A request still running is aborted; its completion is dropped.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const;

    // Before SendWebRequest.
    void SetRequestHeader(std::string name, std::string value);
    void SetTimeout(int32_t seconds);
    // A transfer that stalls under the limit fails with a ConnectionError.
    void SetStallLimit(StallLimit limit);
    // The body goes to this file (its folder must exist) instead of memory. With
    // `resume`, an existing file is continued: the request asks for the bytes from
    // its length on; an answer with the whole body starts the file over. The body of
    // an answer of 400 or above never reaches the file. A resume refused with 416
    // succeeds with the file as it is when the answer's Content-Range gives the
    // object's length as the file's; otherwise the file is dropped and the request
    // sent once more from byte 0.
    void SetDownloadFile(std::string path, bool resume = false);
    // Called on the main thread as bytes arrive, at most once per frame.
    void SetProgressHandler(std::function<void(const Progress&)> handler);
    // Called on the main thread once the request is done; at once when it is.
    void OnCompleted(std::function<void(WebRequest&)> handler);

    // Starts the transfer (once); `co_await` the result to wait for completion.
    WebRequest& SendWebRequest();
    void Abort();

    bool isDone() const;
    Result result() const;
    bool isSuccess() const { return result() == Result::Success; }
    // "" on success; the status line of an HTTP failure; the failure in words otherwise.
    const std::string& error() const;
    int64_t responseCode() const;
    // Why no complete answer came (None while running and for any answer).
    TransferFailure failure() const;
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    // The body received (memory downloads).
    const std::string& text() const;
    std::span<const uint8_t> data() const;
    uint64_t downloadedBytes() const;
    // 0 to 1; 1 once done.
    float downloadProgress() const;

    struct Awaiter {
        WebRequest* request;
        bool await_ready() const { return request->isDone(); }
        void await_suspend(std::coroutine_handle<> awaiter) const;
        void await_resume() const {}
    };
    Awaiter operator co_await() & { return {this}; }

private:
    std::shared_ptr<detail::WebTransfer> m_Transfer;
};

}  // namespace engine

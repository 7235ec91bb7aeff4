#pragma once

#include <atomic>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/web/HttpClient.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/tasks/IoWait.h"

namespace engine::detail {

// The state a WebRequest shares with the download worker. The worker writes the
// outcome under `mutex` and posts the delivery; everything after "main thread
// only" is touched by the main thread alone.
struct WebTransfer : std::enable_shared_from_this<WebTransfer> {
    HttpRequest request;
    std::string filePath;  // empty: the body stays in memory
    bool resume = false;
    bool reportsProgress = false;
    std::atomic<bool> aborted{false};

    std::mutex mutex;
    uint64_t received = 0;
    uint64_t total = 0;
    uint64_t pendingStep = 0;
    bool progressPosted = false;
    HttpResponse response;
    WebRequest::Result outcome = WebRequest::Result::InProgress;

    // main thread only
    WebRequest* owner = nullptr;  // null once the request is gone
    bool started = false;
    bool done = false;
    // From submission to delivery: a headless frame loop waits for the completion.
    std::optional<tasks::AwaitedIo> awaitedIo;
    std::function<void(const WebRequest::Progress&)> progressHandler;
    std::vector<std::function<void(WebRequest&)>> completed;
    std::vector<std::coroutine_handle<>> awaiters;

    // Worker side: records bytes received and posts a progress delivery unless one
    // is pending.
    void ReportProgress(uint64_t receivedNow, uint64_t totalNow);
    // Worker side: records the outcome and posts the completion.
    void Complete(HttpResponse result, WebRequest::Result kind);

private:
    void DeliverProgress();
    void DeliverCompletion();
};

// The download worker: one thread running every http transfer through a curl multi
// handle, and reading local files.
class WebWorker {
public:
    static WebWorker& Instance();
    void Submit(std::shared_ptr<WebTransfer> transfer);
    // Makes the worker look at its transfers again (an abort).
    void Wake();

private:
    WebWorker();
    void Run();
    struct Impl;
    Impl* m_Impl;
};

}  // namespace engine::detail

/*
 * Forwards each call on a request to a WebTransfer that it shares with the download worker.
 * Settings go into the transfer, SendWebRequest queues it, and the main thread later sets `done`
 * when the completion is delivered. Until then the result accessors answer neutral values, because
 * the worker may still be writing the response. The byte counters change while the transfer runs,
 * so they are read under its mutex.
 */
#include "platform/engine/web/WebRequest.h"

#include "platform/engine/web/WebTransfer.h"

namespace engine {

WebRequest::WebRequest(std::string url) : m_Transfer(std::make_shared<detail::WebTransfer>()) {
    m_Transfer->request.url = std::move(url);
    m_Transfer->owner = this;
}

WebRequest::~WebRequest() {
    // Cleared first, so a delivery already posted finds no owner and calls no handler. The
    // worker's shared pointer keeps the transfer itself alive.
    m_Transfer->owner = nullptr;
    Abort();
}

const std::string& WebRequest::url() const { return m_Transfer->request.url; }

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    m_Transfer->request.headers.emplace_back(std::move(name), std::move(value));
}

void WebRequest::SetTimeout(int32_t seconds) { m_Transfer->request.timeoutSeconds = seconds; }

void WebRequest::SetStallLimit(StallLimit limit) { m_Transfer->request.stallLimit = limit; }

void WebRequest::SetDownloadFile(std::string path, bool resume) {
    m_Transfer->filePath = std::move(path);
    m_Transfer->resume = resume;
}

void WebRequest::SetProgressHandler(std::function<void(const Progress&)> handler) {
    m_Transfer->progressHandler = std::move(handler);
}

void WebRequest::OnCompleted(std::function<void(WebRequest&)> handler) {
    // Once done, the stored handlers have already been taken and run, so a late one must be called
    // here.
    if (m_Transfer->done) {
        handler(*this);
        return;
    }
    m_Transfer->completed.push_back(std::move(handler));
}

WebRequest& WebRequest::SendWebRequest() {
    if (!m_Transfer->started) {
        m_Transfer->started = true;
        // Fixed before the worker sees the transfer: it reads this flag and leaves the handler to
        // the main thread.
        m_Transfer->reportsProgress = static_cast<bool>(m_Transfer->progressHandler);
        detail::WebWorker::Instance().Submit(m_Transfer);
    }
    return *this;
}

void WebRequest::Abort() {
    // The exchange lets only the first abort wake the worker. `done` stays false until the
    // completion is delivered.
    if (m_Transfer->started && !m_Transfer->done && !m_Transfer->aborted.exchange(true)) {
        detail::WebWorker::Instance().Wake();
    }
}

bool WebRequest::isDone() const { return m_Transfer->done; }

WebRequest::Result WebRequest::result() const { return m_Transfer->done ? m_Transfer->outcome : Result::InProgress; }

const std::string& WebRequest::error() const {
    static const std::string none;
    return m_Transfer->done ? m_Transfer->response.error : none;
}

TransferFailure WebRequest::failure() const {
    return m_Transfer->done ? m_Transfer->response.failure : TransferFailure::None;
}

int64_t WebRequest::responseCode() const { return m_Transfer->done ? m_Transfer->response.status : 0; }

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    if (!m_Transfer->done) return std::nullopt;
    return m_Transfer->response.Header(name);
}

const std::string& WebRequest::text() const {
    static const std::string none;
    return m_Transfer->done ? m_Transfer->response.body : none;
}

std::span<const uint8_t> WebRequest::data() const {
    const std::string& body = text();
    return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
}

uint64_t WebRequest::downloadedBytes() const {
    std::lock_guard lock(m_Transfer->mutex);
    return m_Transfer->received;
}

float WebRequest::downloadProgress() const {
    if (m_Transfer->done) return 1.0f;
    std::lock_guard lock(m_Transfer->mutex);
    // With 512 of 2048 bytes this gives 0.25; an unknown total gives 0 instead of a division by
    // zero.
    return m_Transfer->total > 0
               ? static_cast<float>(static_cast<double>(m_Transfer->received) / static_cast<double>(m_Transfer->total))
               : 0.0f;
}

void WebRequest::Awaiter::await_suspend(std::coroutine_handle<> awaiter) const {
    request->m_Transfer->awaiters.push_back(awaiter);
}

}  // namespace engine

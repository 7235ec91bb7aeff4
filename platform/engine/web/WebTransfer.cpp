/*
 * Runs downloads on one background thread and hands their outcomes back to the main thread. Submit
 * queues a transfer; Run takes it over, reads a local file at once or gives an http request to the
 * curl multi handle, and calls Finish when curl reports the end. Complete then stores the response
 * and posts DeliverCompletion, which runs the handlers and resumes the waiting coroutines. Posted
 * tasks hold a shared pointer, so a transfer can outlive its WebRequest. The counters and response
 * are written under the transfer's mutex, while `owner` and `done` belong to the main thread.
 */
#include "platform/engine/web/WebTransfer.h"

#include <charconv>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <iterator>
#include <optional>
#include <thread>

#include "platform/engine/web/CurlTransfer.h"
#include "platform/tasks/Scheduler.h"

namespace engine::detail {
namespace {

bool IsLocal(const std::string& url) { return url.starts_with("file://") || url.find("://") == std::string::npos; }

std::string LocalPath(const std::string& url) { return url.starts_with("file://") ? url.substr(7) : url; }

// What the worker keeps of an http transfer in flight.
struct Active {
    // The curl callbacks capture the address of this object, so it must stay in place on the heap
    // until its handle has left the multi handle.
    std::shared_ptr<WebTransfer> transfer;
    std::unique_ptr<CurlTransfer> curl;
    std::FILE* file = nullptr;
    bool fileFailed = false;
    uint64_t resumeFrom = 0;  // the length of the file continued, 0 when none

    ~Active() {
        if (file != nullptr) std::fclose(file);
    }
};

uint64_t FileLength(const std::string& path) {
    // Opening at the end makes the read position the length. A file that can't be opened counts as
    // 0, which makes a resume an ordinary download.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    return file ? static_cast<uint64_t>(file.tellg()) : 0;
}

// The object's whole length from a Content-Range header ("bytes */N", or the
// "bytes a-b/N" some servers send with 416); nothing when it is not given.
std::optional<uint64_t> CompleteLength(const HttpResponse& response) {
    const std::optional<std::string> range = response.Header("content-range");
    if (!range) return std::nullopt;
    const size_t slash = range->rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    const std::string_view digits = std::string_view(*range).substr(slash + 1);
    uint64_t length = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return length;
}

}  // namespace

void WebTransfer::ReportProgress(uint64_t receivedNow, uint64_t totalNow) {
    std::lock_guard lock(mutex);
    // A report that brings neither new bytes nor a new total is dropped. `received` never falls,
    // even when a restarted download counts from the beginning again.
    if (receivedNow <= received && totalNow == total) return;
    if (receivedNow > received) pendingStep += receivedNow - received;
    received = std::max(received, receivedNow);
    total = totalNow;
    // One delivery at a time is pending. Reports of 300 and then 500 bytes before it runs add up
    // to a single step of 500.
    if (reportsProgress && !progressPosted) {
        progressPosted = true;
        tasks::Post([self = shared_from_this()] { self->DeliverProgress(); });
    }
}

void WebTransfer::Complete(HttpResponse result, WebRequest::Result kind) {
    {
        std::lock_guard lock(mutex);
        response = std::move(result);
        outcome = kind;
    }
    tasks::Post([self = shared_from_this()] { self->DeliverCompletion(); });
}

void WebTransfer::DeliverProgress() {
    WebRequest::Progress progress;
    {
        std::lock_guard lock(mutex);
        progress = {received, total, pendingStep};
        pendingStep = 0;
        progressPosted = false;
    }
    // Called after the lock is released, since a handler may call downloadedBytes, which takes the
    // same mutex. A change of the total alone leaves the step at 0 and calls nothing.
    if (owner != nullptr && progressHandler && progress.step > 0) progressHandler(progress);
}

void WebTransfer::DeliverCompletion() {
    // Released before the owner check, so a request that was dropped doesn't keep the frame loop
    // waiting.
    awaitedIo.reset();
    if (owner == nullptr) return;
    done = true;
    // The lists are moved out because a handler may destroy the request, hence the owner check
    // before each call. A handler added meanwhile sees `done` and runs at once.
    auto handlers = std::move(completed);
    auto resumes = std::move(awaiters);
    for (auto& handler : handlers) {
        if (owner == nullptr) return;
        handler(*owner);
    }
    for (auto resume : resumes) resume.resume();
}

struct WebWorker::Impl {
    // Guards `incoming` only; `active` is used by the worker thread alone.
    std::mutex mutex;
    std::deque<std::shared_ptr<WebTransfer>> incoming;
    CURLM* multi = nullptr;
    // Keyed by easy handle, since that is what curl's completion messages carry.
    std::map<CURL*, std::unique_ptr<Active>> active;
};

WebWorker& WebWorker::Instance() {
    static auto* worker = new WebWorker;  // never destroyed: the thread runs for the process
    return *worker;
}

WebWorker::WebWorker() : m_Impl(new Impl) {
    EnsureCurlInitialised();
    // Must exist before the thread starts, because Run and Wake use it without a check.
    m_Impl->multi = curl_multi_init();
    std::thread([this] { Run(); }).detach();
}

void WebWorker::Submit(std::shared_ptr<WebTransfer> transfer) {
    // Set before the move below, which leaves `transfer` empty.
    transfer->awaitedIo.emplace();
    {
        std::lock_guard lock(m_Impl->mutex);
        m_Impl->incoming.push_back(std::move(transfer));
    }
    Wake();
}

// curl allows this call from another thread. It ends the current poll, or the next one if none is
// running, so work queued just before the poll isn't left waiting.
void WebWorker::Wake() { curl_multi_wakeup(m_Impl->multi); }

namespace {

// Reads the whole file in one go on the worker thread, so http transfers make no progress
// meanwhile. A download file is written from the start, whatever `resume` says.
void ReadLocal(WebTransfer& transfer) {
    HttpResponse response;
    const std::string path = LocalPath(transfer.request.url);
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!std::filesystem::is_regular_file(path, ignored) || !file) {
        response.transferFailed = true;
        response.failure = TransferFailure::Other;
        response.error = "Cannot read the file";
        transfer.Complete(std::move(response), WebRequest::Result::ConnectionError);
        return;
    }
    // Gives a local read the same status as a successful http answer.
    response.status = 200;
    response.body.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    transfer.ReportProgress(response.body.size(), response.body.size());
    if (!transfer.filePath.empty()) {
        std::ofstream target(transfer.filePath, std::ios::binary | std::ios::trunc);
        if (!target.write(response.body.data(), static_cast<std::streamsize>(response.body.size()))) {
            response.error = "Cannot write the download file";
            transfer.Complete(std::move(response), WebRequest::Result::DataProcessingError);
            return;
        }
        response.body.clear();
    }
    transfer.Complete(std::move(response), WebRequest::Result::Success);
}

std::unique_ptr<Active> StartHttp(const std::shared_ptr<WebTransfer>& transfer, bool resume) {
    auto active = std::make_unique<Active>();
    active->transfer = transfer;
    // A copy, so the Range header belongs to this attempt only and a restart goes out without it.
    HttpRequest request = transfer->request;
    const uint64_t resumeFrom = resume ? FileLength(transfer->filePath) : 0;
    active->resumeFrom = resumeFrom;
    if (resumeFrom > 0) request.headers.emplace_back("Range", "bytes=" + std::to_string(resumeFrom) + "-");
    active->curl = std::make_unique<CurlTransfer>(request);
    Active* raw = active.get();
    if (!transfer->filePath.empty()) {
        raw->curl->onHeaders = [raw, resumeFrom](int32_t status) {
            if (status >= 400) return true;
            // With 1000 bytes on disk the request asks for "bytes=1000-". Only a 206 continues the
            // file; a 200 carries the whole body, so "wb" empties the file first. For 400 and
            // above the file isn't opened and keeps its bytes.
            const bool append = resumeFrom > 0 && status == 206;
            raw->file = std::fopen(raw->transfer->filePath.c_str(), append ? "ab" : "wb");
            raw->fileFailed = raw->file == nullptr;
            return !raw->fileFailed;
        };
        raw->curl->onBody = [raw](std::string_view chunk) {
            raw->fileFailed = std::fwrite(chunk.data(), 1, chunk.size(), raw->file) != chunk.size();
            return !raw->fileFailed;
        };
    }
    raw->curl->onProgress = [raw](uint64_t received, uint64_t total) {
        raw->transfer->ReportProgress(received, total);
        return !raw->transfer->aborted.load();
    };
    return active;
}

// A resume the server refused as beyond the object's end: the file is complete when
// the object is exactly as long; otherwise it is not a prefix of the object.
enum class RefusedResume { No, Complete, Restart };

RefusedResume CheckRefusedResume(const Active& active, const HttpResponse& response) {
    if (active.resumeFrom == 0 || response.status != 416 || response.transferFailed) return RefusedResume::No;
    // With 5000 bytes on disk, a stated length of 5000 means complete. Another length, or none at
    // all, means restart.
    return CompleteLength(response) == active.resumeFrom ? RefusedResume::Complete : RefusedResume::Restart;
}

// Completes the transfer, or answers the transfer that takes its place: a resume of a
// file that is no prefix of the object starts over once from byte 0.
std::unique_ptr<Active> Finish(Active& active, CURLcode code) {
    HttpResponse response = active.curl->Finish(code);
    if (active.file != nullptr) {
        // Closing flushes buffered bytes, so a failure here is a failed write too. The pointer is
        // cleared to keep the destructor from closing the file again.
        active.fileFailed = std::fclose(active.file) != 0 || active.fileFailed;
        active.file = nullptr;
    }
    const RefusedResume refused = active.transfer->aborted ? RefusedResume::No : CheckRefusedResume(active, response);
    if (refused == RefusedResume::Restart) {
        std::error_code ignored;
        std::filesystem::remove(active.transfer->filePath, ignored);
        // Without `resume` the new attempt has a resumeFrom of 0, which CheckRefusedResume answers
        // with No, so this can't repeat.
        return StartHttp(active.transfer, false);
    }
    if (refused == RefusedResume::Complete) {
        // The error text must go, because a remaining one would turn the 416 into a ProtocolError
        // below.
        response.error.clear();
        response.body.clear();
    }
    WebRequest::Result kind = WebRequest::Result::Success;
    // The order decides which cause is reported: a failed write comes before an abort, and an
    // abort before a failed transfer.
    if (active.fileFailed) {
        response.error = "Cannot write the download file";
        kind = WebRequest::Result::DataProcessingError;
    } else if (active.transfer->aborted) {
        response.error = "Request aborted";
        response.failure = TransferFailure::Other;
        kind = WebRequest::Result::ConnectionError;
    } else if (response.transferFailed) {
        kind = WebRequest::Result::ConnectionError;
    } else if (!response.error.empty()) {
        kind = WebRequest::Result::ProtocolError;
    }
    active.transfer->Complete(std::move(response), kind);
    return nullptr;
}

}  // namespace

void WebWorker::Run() {
    Impl& impl = *m_Impl;
    const auto add = [&impl](std::unique_ptr<Active> active) {
        // Taken before the move into the map empties `active`.
        CURL* handle = active->curl->handle();
        curl_multi_add_handle(impl.multi, handle);
        impl.active.emplace(handle, std::move(active));
    };
    for (;;) {
        std::deque<std::shared_ptr<WebTransfer>> fresh;
        {
            std::lock_guard lock(impl.mutex);
            // Swapping keeps the lock short; files are read and transfers started without blocking
            // Submit.
            fresh.swap(impl.incoming);
        }
        for (auto& transfer : fresh) {
            if (IsLocal(transfer->request.url)) {
                ReadLocal(*transfer);
                continue;
            }
            add(StartHttp(transfer, transfer->resume));
        }
        for (auto it = impl.active.begin(); it != impl.active.end();) {
            if (!it->second->transfer->aborted) {
                ++it;
                continue;
            }
            curl_multi_remove_handle(impl.multi, it->first);
            // The result can be ignored: an aborted transfer is never restarted. The handle leaves
            // the multi handle first, since erasing the entry destroys its CurlTransfer.
            Finish(*it->second, CURLE_ABORTED_BY_CALLBACK);
            it = impl.active.erase(it);
        }
        int running = 0;
        curl_multi_perform(impl.multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(impl.multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            // Handle and code are copied first, because removing the handle invalidates the
            // message.
            CURL* handle = message->easy_handle;
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(impl.multi, handle);
            auto found = impl.active.find(handle);
            if (found == impl.active.end()) continue;
            std::unique_ptr<Active> replacement = Finish(*found->second, code);
            impl.active.erase(found);
            if (replacement) add(std::move(replacement));
        }
        // Sleeps until there is network activity, a Wake or one second has passed.
        curl_multi_poll(impl.multi, nullptr, 0, 1000, nullptr);
    }
}

}  // namespace engine::detail
